// A family draws a figure: `(size, random) => shape`, where `size` is 0, 1 or 2, for about 20, 30 or 40 cards.
// Narrow figures get ornaments at their sides. A figure that breaks a rule is drawn again, or passed over.
import { peaks } from './peaks.js';

const described = (group, upright) => Object.entries(group).map(([name, draw]) => [name, { draw, upright }]);

/** Patterns may be turned upside down; pictures stay `upright`. */
export const families = Object.fromEntries([
  ...[peaks].flatMap((group) => described(group, false)),
]);
