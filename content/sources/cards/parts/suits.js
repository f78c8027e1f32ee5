// The four suits, each about 100 units across, around the origin.
import { at, ellipse, path, vertical } from '#art';

export const inks = {
  red: { light: '#f4503f', base: '#dd2a2a', dark: '#b8141f', edge: '#7d0c16' },
  black: { light: '#454e6b', base: '#282e45', dark: '#161a2a', edge: '#0b0d17' },
};

const stem = 'M-4 12C-5 32-11 42-20 47Q-21 50-17 50H17Q21 50 20 47C11 42 5 32 4 12Z';
const leaf = (x, y) => `M${x - 23} ${y}a23 23 0 0 1 46 0a23 23 0 0 1-46 0Z`;

const spadeBlade = 'M0-52C12-32 46-18 46 9C46 35 12 40 0 17C-12 40-46 35-46 9C-46-18-12-32 0-52Z';
const heartShape = 'M0 48C-12 30-49 10-49-19C-49-50-10-55 0-25C10-55 49-50 49-19C49 10 12 30 0 48Z';
const diamondShape = 'M0-53Q17-23 43 0Q17 23 0 53Q-17 23-43 0Q-17-23 0-53Z';
const clubLeaves = leaf(0, -27) + leaf(-26, 11) + leaf(26, 11) + leaf(0, 0);

export const spade = { ink: inks.black, outline: spadeBlade, hasStem: true, glint: [-22, -4] };
export const heart = { ink: inks.red, outline: heartShape, glint: [-29, -25] };
export const club = { ink: inks.black, outline: clubLeaves, hasStem: true, glint: [-8, -36] };
export const diamond = { ink: inks.red, outline: diamondShape, glint: [-10, -14] };

/** In the order of their picture numbers, 1 to 4. */
export const suits = [spade, heart, club, diamond];

export function pip({ ink, outline, hasStem, glint }, x, y, size, options = {}) {
  const body = path(outline, vertical(ink.light, ink.base, ink.dark));
  const shine = at(...glint, ellipse(0, 0, 11, 5.5, '#ffffff59'), { rotate: -48 });
  return at(x, y, [hasStem && path(stem, ink.dark), body, shine], { scale: size / 100, ...options });
}

/** Both suits of a colour side by side, about 100 units across. */
export function suitPair(colour, x, y, size) {
  const [left, right] = colour === 'red' ? [heart, diamond] : [spade, club];
  return at(x, y, [pip(left, -23, -12, 52, { rotate: -10 }), pip(right, 23, 13, 54, { rotate: 10 })],
    { scale: size / 100 });
}
