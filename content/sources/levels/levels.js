// The level files.
import { file } from '#assets';
import { designLevel } from './design/design.js';
import { levelCount } from './design/progression.js';
import { tmxOf } from './design/tmx.js';
import { steps } from './shapes/place.js';

const pathOf = (number) => `scene/levels/level${String(number).padStart(3, '0')}.tmx`;

export default () => steps(levelCount).map((i) => file(pathOf(i + 1), tmxOf(designLevel(i + 1))));
