// The level files.
import { file } from '#assets';
import { designLevel } from './design/design.js';
import { levelCount } from './design/progression.js';
import { faultOfSeries } from './design/rules.js';
import { tmxOf } from './design/tmx.js';
import { steps } from './shapes/place.js';

const pathOf = (number) => `scene/levels/level${String(number).padStart(3, '0')}.tmx`;

export default function levelFiles() {
  const levels = steps(levelCount).map((i) => designLevel(i + 1));
  const fault = faultOfSeries(levels);
  if (fault) throw new Error(fault);
  return levels.map((level) => file(pathOf(level.number), tmxOf(level)));
}
