// Small sounds that the effects are assembled from. Everything pitched is in C major.
import { seededRandom } from '../art/random.js';
import { bell, metal, pitchOf, woodblock } from './instruments.js';
import { after, gain, glide, noise, repeated, swelling, together } from './signal.js';

const pentatonic = ['C', 'D', 'E', 'G', 'A'];

/** The note `steps` above `first` in the pentatonic scale, whose notes all agree with the music. */
export function noteAbove(first, steps) {
  const degree = pentatonic.indexOf(first[0]) + steps;
  return `${pentatonic[degree % 5]}${Number(first[1]) + Math.floor(degree / 5)}`;
}

/** Notes such as 'C5 E5 G5', `step` apart; the last is held for `hold`. */
export function notes(instrument, names, step = 0, hold = step) {
  const pitches = names.split(' ').map(pitchOf);
  const lengthOf = (i) => (step > 0 && i < pitches.length - 1 ? step * 0.8 : hold);
  return repeated(pitches.length, step, (i) => instrument(pitches[i], lengthOf(i)));
}

export function scale(instrument, first, count, step) {
  return repeated(count, step, (i) => instrument(pitchOf(noteAbove(first, i)), step));
}

export const whoosh = (from, to, seconds, envelope = swelling) => noise(from, to, seconds, { envelope, width: 0.6 });
export const pop = (note) => glide(pitchOf(note) / 1.5, pitchOf(note) * 2.2, 0.11);
export const thud = (seconds = 0.22) => together(glide(190, 55, seconds), gain(0.5, noise(700, 150, seconds * 0.6)));
export const knock = (note) => together(woodblock(pitchOf(note)), gain(0.3, noise(2500, 1500, 0.02)));
export const chirp = (from, to) => glide(pitchOf(from), pitchOf(to), 0.09, { envelope: swelling });

/** A card snapped onto the table. */
export function flick(seed = 1) {
  const slide = noise(1500, 3400, 0.05, { envelope: swelling, seed });
  const snap = together(noise(2400, 900, 0.05, { seed }), gain(0.3, glide(300, 170, 0.05)));
  return together(gain(0.45, slide), after(0.04, snap));
}

/** `make(random)` sounded `count` times at uneven moments within `seconds`, fading as it goes. */
export function scattered(count, seconds, make) {
  const random = seededRandom(count);
  return repeated(count, seconds / count, (i, progress) => (
    after(i && random() * seconds / count, gain(random.between(0.6, 1) * (1 - 0.6 * progress), make(random)))));
}

const highNote = (random, first, range) => pitchOf(noteAbove(first, Math.floor(random() * range)));

export const clinks = (count, seconds) => scattered(count, seconds, (random) => metal(highNote(random, 'G6', 5)));
export const twinkle = (count, seconds) => scattered(count, seconds, (random) => bell(highNote(random, 'C6', 7)));

export function rustle(seconds) {
  const leaf = (random) => noise(random.between(1500, 4200), 1800, 0.09, { envelope: swelling, seed: random() * 1e6 });
  return scattered(Math.round(seconds * 34), seconds, leaf);
}
