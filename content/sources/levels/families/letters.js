// Words of three letters.
import { at, flat, offsets, stencil } from '../shapes/index.js';

const alphabet = {
  A: '..#.. .#.#. #...# #.#.# #...#',
  C: '.#.#. #.... #.... #.... .#.#.',
  E: '#.#.# #.... #.#.. #.... #.#.#',
  H: '#...# #...# #.#.# #...# #...#',
  I: '.#.#. ..#.. ..#.. ..#.. .#.#.',
  L: '#.... #.... #.... #.... #.#.#',
  O: '.#.#. #...# #...# #...# .#.#.',
  T: '#.#.# ..#.. ..#.. ..#.. ..#..',
  U: '#...# #...# #...# #...# .#.#.',
  V: '#...# #...# #...# .#.#. ..#..',
  X: '#...# .#.#. ..#.. .#.#. #...#',
  Y: '#...# .#.#. ..#.. ..#.. ..#..',
};

/** `layers` has a digit for each of a letter's five rows. */
export function word(letters, layers) {
  const draw = (letter) => alphabet[letter].split(' ').map((marks, i) => marks.replaceAll('#', layers[i])).join(' ');
  return flat(offsets(letters.length).map((place, i) => at(place * 620, 0, stencil(draw(letters[i]), 128))));
}

const layersFor = (size, random) => random.pick([['32123', '12321'], ['32123', '12345'], ['12345', '54321']][size]);
const oneOf = (...words) => (size, random) => word(random.pick(words), layersFor(size, random));

export const letters = {
  farmWords: oneOf('HAY', 'OAT', 'HUT', 'IVY', 'HOE', 'OIL', 'TEA', 'ICE', 'CAT'),
  palindromes: oneOf('TOT', 'AHA', 'OXO', 'YAY', 'XOX', 'TUT', 'OHO'),
};
