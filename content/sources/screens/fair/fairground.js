// The fair at sunset, behind the slot machine. Only its sides show, and on a wide window only their middle.
import { at, circle, ellipse, lit, palette, path, picture, radial, rect, star, stroke, times } from '#art';
import { image } from '#assets';
import { HEIGHT, paintBackdrop, paintGrass } from '#sources/scenery/parts/backdrop.js';
import { Canvas } from '#sources/scenery/parts/Canvas.js';
import { plant } from '#sources/scenery/parts/crops.js';
import { standProp } from '#sources/scenery/parts/props.js';
import { seasons } from '#sources/scenery/seasons.js';
import { awning, balloons, bunting, cream, fairyLights, halo } from './trimmings.js';

const { blue, gold, green, pink, purple, red, teal } = palette;
const WIDTH = 2048;
const HORIZON = 860;
const sunset = { ...seasons[8], ground: seasons[0].ground };

const VISITORS = [
  ['hayBales', 330, 1110, 1.4], ['pumpkinPile', 110, 1215, 1.7], ['pig', 320, 1215, 1.4], ['flowers', 300, 1290, 1.5],
  ['ewe', 1720, 1205, 1.5], ['hayBales', 1960, 1150, 1.4], ['rooster', 1860, 1225, 1.4], ['flowers', 1730, 1300, 1.5],
  ['pumpkinPile', 1880, 1370, 1.9],
];

function gondola(x, y, paint) {
  return at(x, y, [
    path('M-22 14V44M22 14V44', stroke(paint.edge, 3)),
    path('M-31 18Q0-22 31 18Z', stroke(paint.edge, 3, lit(paint))),
    path('M-30 40H30Q30 70 0 70T-30 40Z', stroke(paint.edge, 3, lit(paint))),
  ]);
}

/** Its hub is at the origin. */
function bigWheel(radius) {
  const around = (count, reach, draw) => times(count, (i) => {
    const angle = (i + 0.3) / count * 2 * Math.PI;
    return draw(Math.sin(angle) * reach, Math.cos(angle) * reach, i);
  });
  const girder = (width, draw) => [draw(stroke(purple.edge, width + 5)), draw(stroke(cream.base, width))];
  const spokes = around(12, radius, (x, y) => `M0 0L${x} ${y}`).join('');
  const legs = `M${-radius * 0.5} ${radius * 1.45}L0 0L${radius * 0.5} ${radius * 1.45}`;
  return [
    girder(4, (style) => path(spokes, style)),
    girder(9, (style) => [circle(0, 0, radius, style), circle(0, 0, radius * 0.6, style)]),
    around(36, radius, (x, y) => halo(x, y, 20)), around(12, radius * 0.6, (x, y) => halo(x, y, 22)),
    around(12, radius, (x, y, i) => gondola(x, y, [red, gold, teal, pink, blue, green][i % 6])),
    girder(16, (style) => path(legs, style)),
    rect(-radius * 0.68, radius * 1.42, radius * 1.36, 26, 8, stroke(red.edge, 4, lit(red))),
    circle(0, 0, 40, stroke(red.edge, 4, lit(red))), star(0, 0, 30, 14, gold.base),
  ];
}

/** It stands on the origin. */
function tent(colour) {
  return [
    ellipse(10, 14, 240, 34, radial('#12382a90', '#12382a00')),
    at(0, -170, awning({ top: 340, bottom: 370, height: 164, stripes: 11, colour })),
    path('M0-150Q-14-50-66 8H66Q14-50 0-150Z', stroke(colour.edge, 3, radial('#fff0a0', '#e8842c'))),
    path('M0-330V-400', stroke(cream.edge, 5)),
    path('M0-400q34-8 70 16q-36 4-70 24Z', stroke(gold.edge, 3, lit(gold))),
    at(0, -340, awning({ top: 4, bottom: 400, height: 160, stripes: 9, colour })),
    times(9, (i) => halo((i - 4) * 44.4, -176, 20)),
  ];
}

function landscape() {
  const canvas = new Canvas(sunset, WIDTH, 38);
  paintBackdrop(canvas, HORIZON);
  paintGrass(canvas, HORIZON, 8);
  VISITORS.forEach((prop) => standProp(canvas, ...prop));
  for (const x of [30, 150, 270, 1790, 1910, 2030]) {
    canvas.stand(x, 1560 + canvas.roll.around(20), 80, plant('sunflower', 3, canvas.roll), 2);
  }
  return canvas.cut(0, WIDTH, HEIGHT).body;
}

function fairground() {
  const sides = (draw) => [draw, at(WIDTH, 0, draw, { scale: [-1, 1] })];
  return picture(WIDTH, HEIGHT,
    landscape(),
    at(250, 690, bigWheel(205)),
    at(1610, 940, tent(blue), { scale: 0.6 }), at(1850, 1020, tent(red), { scale: 1.02 }),
    at(70, 1090, tent(teal), { scale: 0.42 }),
    at(1655, 1045, [path('M0 0V34', stroke(cream.edge, 9)), balloons()], { scale: 0.6 }),
    sides([fairyLights([-20, 230], [1024, 340], 70, 13), bunting([-20, 350], [760, 420], 50, 13, 0.75)]),
    rect(0, 0, WIDTH, HEIGHT, 0, radial([0.6, '#2a104000'], '#2a104040')));
}

export default () => image('ui/UI/changj.jpg', fairground());
