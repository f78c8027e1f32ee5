// The lock, the bubbles that name what opens its slots, and the clouds that leave with it.
import {
  at, blurred, circle, ellipse, group, horizontal, lit, palette, path, picture, radial, rect, shadowed, stroke, times,
  vertical,
} from '#art';
import { sheet } from '#assets';
import { series } from './parts/frames.js';
import { plainRank, rankNames } from './parts/ranks.js';
import { pip, suitPair, suits } from './parts/suits.js';

const { gold, grey, sky, blue, wood } = palette;
const [endHeight, rowHeight, lockWidth] = [60, 118, 156];
const mostSlots = 6;

function lock(slots) {
  const height = 2 * endHeight + slots * rowHeight;
  const shackle = 'M-34 56V42A34 31 0 0 1 34 42V56';
  const rivet = (x, y) => circle(x, y, 4.5, stroke(gold.edge, 1.5, gold.light));
  const socket = (row) => circle(0, endHeight + (row + 0.5) * rowHeight, 54, stroke(gold.light, 3, lit({
    light: wood.edge, base: wood.dark, dark: wood.base })));
  return picture(lockWidth, height, at(lockWidth / 2, 0, [
    path(shackle, stroke(grey.edge, 20)), path(shackle, stroke(grey.light, 14)),
    path('M-36 40A36 31 0 0 1-4 9', stroke('#ffffff', 3.5)),
    rect(-72, 54, 144, height - 56, 28, '#2d140555'),
    rect(-71, 50, 142, height - 59, 28, stroke(gold.edge, 4, horizontal('#ffe066', gold.base, gold.dark))),
    rect(-65, 56, 130, height - 71, 23, stroke('#fff7c299', 2.5)),
    [-53, 53].map((x) => [rivet(x, 69), rivet(x, height - 29)]),
    times(slots, socket),
    at(0, height - 44, [circle(0, 0, 9, wood.edge), path('M-4 3L-7 22H7L4 3Z', wood.edge)]),
  ]));
}

/** Drawn around a 100-unit square, then brought to `size`. */
function bubble(size, content) {
  return picture(size, size, at(size / 2, size / 2, [
    circle(0, 0, 48, stroke(sky.edge, 2.5, radial('#ffffff', [0.72, '#f6fcff'], sky.base))),
    content,
    path('M-38-14A40 40 0 0 1-16-37', stroke('#ffffff', 4)),
  ], { scale: size / 100 }));
}

function suitBubble(number) {
  if (number <= suits.length) return bubble(100, pip(suits[number - 1], 0, number === 2 ? 3 : -1, 62));
  return bubble(100, suitPair(number === 5 ? 'red' : 'black', 0, 0, 74));
}

// Blue, because a rank opens its slot in either colour.
const anyColour = { ...blue, light: blue.dark, base: '#1558ab', dark: blue.edge };
const rankBubble = (number) => bubble(144, at(0, 0, plainRank(rankNames[number - 1], anyColour), { scale: 0.58 }));

const puffs = [[82, 168, 66], [128, 96, 66], [208, 82, 62], [262, 142, 66], [244, 214, 60], [156, 222, 64],
  [176, 156, 80]];

/** Thin enough for the cards beneath to show through. */
function cloud(side) {
  const body = (grow, style) => puffs.map(([x, y, radius]) => circle(x, y, radius + grow, style));
  const drawing = [
    body(3, '#8fb8e0'), body(0, '#d3e6f8'),
    blurred(puffs.map(([x, y, radius]) => ellipse(x - 3, y - 9, radius - 9, radius - 13, '#ffffff')), 5),
    path('M92 130Q112 116 132 128M196 186Q220 176 236 194', stroke(vertical('#c4dcf4', '#b0cfee'), 4)),
  ];
  const misty = group({ opacity: 0.74 }, shadowed(drawing, { dy: 4, blur: 3, colour: sky.edge }));
  return picture(340, 304, at(170, 0, at(-172, 0, misty), { scale: [side, 1] }));
}

export default [
  sheet('ui/card/cloud', {
    ...series('bubble_#.png', 1, mostSlots, lock),
    'cloud_1.png': cloud(1),
    'cloud_2.png': cloud(-1),
  }),
  sheet('ui/card/cloud_value', {
    ...series('bubble_a_#.png', 1, 13, rankBubble),
    ...series('bubble_c_#.png', 1, 6, suitBubble),
  }),
];
