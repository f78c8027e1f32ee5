// The tortoise, seen from above, with a socket in its shell for each of the seven gems that it collects.
import { at, circle, ellipse, lit, palette, path, picture, polygon, rounded, shadowed, stroke } from '#art';
import { sheet } from '#assets';
import { gem, hexagon } from './parts/garden.js';

const { grass, teal, gold, ink } = palette;
const [width, height] = [220, 262];
const tilt = -15;

// Where the game puts the gems, with y up.
const sockets = [[97, 168], [64, 134], [142, 156], [109, 122], [77, 89], [155, 110], [121, 77]];

const skin = stroke(grass.edge, 3.5, lit(grass));
const foot = (turn) => at(0, 0, [ellipse(0, -85, 19, 22, skin), path('M-6-104V-97M6-104V-97', stroke(grass.edge, 2.4))],
  { rotate: turn });

const head = [
  ellipse(0, -107, 33, 29, skin),
  [-1, 1].map((side) => [
    circle(side * 14, -114, 8.5, stroke(grass.edge, 1.5, '#ffffff')), circle(side * 13, -113, 5, ink),
    circle(side * 13 - 1.6, -115, 1.7, '#ffffff'), ellipse(side * 22, -101, 5.5, 3.6, '#ff8f8099')]),
  path('M-9-100Q0-92 9-100', stroke(grass.edge, 2.8)),
];

const body = [
  [-54, 54, -130, 130].map(foot), path('M-11 78Q-4 102 8 108Q8 92 12 78Z', skin), head,
  circle(0, 0, 84, stroke(gold.edge, 3.5, lit(gold))), circle(0, 0, 77, stroke(teal.edge, 2.5, rounded(teal))),
];

const socket = ([x, y]) => at(x, height - y,
  polygon(hexagon(23, tilt), stroke(teal.light, 2.4, lit({ light: '#073f42', base: teal.edge, dark: teal.dark }))));

export default sheet('ui/card/butterfly', {
  'tortoise.png': picture(width, height,
    shadowed(at(109, height - 122, body, { rotate: tilt }), { dy: 3, blur: 2 }), sockets.map(socket)),
  'gem_x.png': picture(48, 48, at(24, 24, gem(20, tilt))),
});
