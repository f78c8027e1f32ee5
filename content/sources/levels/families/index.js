// A family draws a figure: `(size, random) => shape`, where `size` is 0, 1 or 2, for about 20, 30 or 40 cards.
// Narrow figures get ornaments at their sides. A figure that breaks a rule is drawn again, or passed over.
import { animals } from './animals.js';
import { arches, bridges } from './arches.js';
import { buildings } from './buildings.js';
import { fanPictures, fans } from './fans.js';
import { letters } from './letters.js';
import { peaks } from './peaks.js';
import { rings } from './rings.js';

const allOf = (groups, freedom) => (
  groups.flatMap((group) => Object.entries(group)).map(([name, draw]) => [name, { draw, ...freedom }]));

/** Patterns look as good upside down, pictures may face either way, and words must stay as they are. */
export const families = Object.fromEntries([
  ...allOf([peaks, fans, rings, arches], { upends: true, flips: true }),
  ...allOf([fanPictures, bridges, buildings, animals], { flips: true }),
  ...allOf([letters], {}),
]);
