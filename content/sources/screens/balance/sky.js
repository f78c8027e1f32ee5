// What passes behind the balance map's islands at half their speed: the farmland far below, then clouds without end.
// Wherever these pictures are clear, the game's own blue shows.
import { image } from '#assets';
import { HEIGHT, paintBackdrop, paintGrass } from '../../scenery/parts/backdrop.js';
import { dice, dot, downward, glow, oval, painting, put, scalloped, shape } from '../../scenery/parts/brush.js';
import { balloon } from '../../scenery/parts/buildings.js';
import { Canvas } from '../../scenery/parts/Canvas.js';
import { standProp } from '../../scenery/parts/props.js';
import { seasons } from '../../scenery/seasons.js';
import { islet } from './islands.js';

const WIDTH = 3840;
const BLUE = '#2da1fb';
const HORIZON = 1180;

function cloud([x, y, scale], index) {
  const roll = dice(index + 1);
  const fill = downward('#ffffff', '#ffffff', '#d4eafd');
  const puffs = [[-150, -14, 52], [150, -18, 58], [70, -62, 84], [-56, -76, 98]]
    .map(([u, v, radius]) => dot(u + roll.around(16), v, radius + roll.around(8), fill)).join('');
  const body = puffs + shape(scalloped(roll, 0, 4, 240, 40, 13), downward('#f4faff', '#c4e0fb'));
  return `<g opacity="${Math.min(0.95, 0.2 + scale * 0.55)}">${put(x, y, body, scale)}</g>`;
}

const clouds = [
  [240, 300, 1.3], [760, 760, 0.7], [1130, 200, 0.9], [1560, 900, 0.6], [1960, 430, 0.7], [2420, 1180, 1.1],
  [2760, 260, 1.4], [3130, 860, 0.8], [3600, 520, 1.1], [330, 1180, 1], [1080, 1420, 1.4], [1850, 1400, 0.55],
  [3380, 1400, 1.3], [2480, 660, 0.5], [640, 90, 0.5], [3330, 130, 0.55],
];

const farAway = (x, y, scale, art) => `<g opacity="0.85">${put(x, y, art, scale)}</g>`;

function highSky() {
  const haze = [[900, 560], [2900, 980], [1920, 768]].map(([x, y]) => oval(x, y, 1000, 550, glow('#b4e6ff'), 0.6));
  return painting(WIDTH, HEIGHT, haze.join('') + clouds.map(cloud).join('')
    + farAway(600, 560, 0.7, islet(21, 0, 0, 200, [['barn', 10, 10, 0.8]]))
    + farAway(3260, 1080, 0.62, islet(22, 0, 0, 190, [['blossomTree', -60, 0], ['oak', 70, 10, 0.8]]))
    + put(3220, 520, balloon('#f0564c'), 1.9) + put(700, 1120, balloon('#f8a830'), 1.5));
}

function farmland() {
  const canvas = new Canvas({ ...seasons[0], sky: [BLUE, '#7fd0fb', '#e4f8ff'] }, WIDTH, 34);
  const { roll, season } = canvas;
  paintBackdrop(canvas, HORIZON);
  paintGrass(canvas, HORIZON, 14);
  canvas.along(70, (x) => {
    const y = roll.between(HORIZON + 40, HEIGHT);
    standProp(canvas, roll.pick(roll.chance(0.15) ? season.landmarks : season.trees), x, y, 0.2 + (y - HORIZON) / 1100);
  });
  return canvas.cut(0, WIDTH, HEIGHT);
}

export default () => [
  image('ui/UI/bg1.png', farmland(), { density: 1 }),
  image('ui/UI/bg2.png', highSky(), { density: 1 }),
];
