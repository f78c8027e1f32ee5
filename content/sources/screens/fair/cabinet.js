// The slot machine's body, a red barn. x runs from its middle and y down from the top of its panel, 1536 units tall.
import {
  alpha, at, circle, clipped, horizontal, icon, lit, outlined, palette, path, picture, place, radial, rect, shadowed,
  star, stroke, times, vertical,
} from '#art';
import { plankArt } from '#kit';
import { boarding, bulb, cream } from './trimmings.js';

const { blue, gold, red, teal, wood } = palette;

export const HEIGHT = 1536;
export const reelWindow = { width: 960, height: 690, y: 790 };
/** The colours of the rows, from the bottom up. */
export const rowColours = [gold, blue, red];
export const starPost = { x: 632, step: 138, count: 5 };

const [halfWidth, halfHeight] = [reelWindow.width / 2, reelWindow.height / 2];
const BAND = 64;
const ROOF = 'M-748 404L-430 176L0 66L430 176L748 404';

const aroundWindow = (margin, radius, style) => rect(-halfWidth - margin, -halfHeight - margin,
  reelWindow.width + 2 * margin, reelWindow.height + 2 * margin, radius, style);
const bothSides = (drawing) => [drawing, at(0, 0, drawing, { scale: [-1, 1] })];

/** Clockwise round the window, from its middle. */
export function bulbPlaces() {
  const [x, y] = [halfWidth + BAND / 2, halfHeight + BAND / 2];
  const half = [...times(12, (i) => [-x + i * x / 6, -y]), ...times(8, (i) => [x, -y + i * y / 4])];
  return [...half, ...half.map(([across, down]) => [-across, -down])];
}

/** From the bottom up, from the middle of the post. */
export const starHeight = (index) => ((starPost.count - 1) / 2 - index) * starPost.step;
export const postStar = (y, style) => star(0, y, 46, 23, style);

function walls() {
  const shape = (style) => path(`${ROOF}H706V1400H-706V404Z`, style);
  return [
    boarding(shape, [-735, 60, 1470, 1340], red),
    clipped(shape(), at(0, 26, path(ROOF, stroke(alpha(red.edge, 0.4), 70)))),
  ];
}

function roof() {
  const beam = (colour, width, y = 0) => at(0, y, path(ROOF, stroke(colour, width)));
  return [beam(teal.edge, 62, -22), beam(teal.dark, 50, -22), beam(teal.base, 16, -34),
    beam(cream.edge, 44, 8), beam(cream.base, 34, 8), beam(cream.light, 10, 0)];
}

function crest() {
  const sticker = (...where) => outlined(icon(...where), palette.ink, 3);
  const rays = times(12, (i) => at(0, 0, path('M0 0L-18-140H18Z', '#ffffff40'), { rotate: i * 30 }));
  return at(0, 236, shadowed([
    bothSides([
      sticker('sheaf-of-rice', 330, 70, 150, { rotate: 40 }), sticker('four-leaf-clover', 290, 74, 116, { rotate: 20 }),
      sticker('sunflower', 186, 50, 180, { rotate: 24 }),
    ]),
    circle(0, 0, 150, stroke(gold.edge, 6, lit(gold))),
    circle(0, 0, 122, stroke(gold.edge, 5, radial(blue.light, blue.dark))),
    clipped(circle(0, 0, 120), rays),
    times(16, (i) => at(0, 0, circle(0, 136, 6, stroke(gold.edge, 1.5, cream.light)), { rotate: i * 22.5 })),
    sticker('rooster', 0, -2, 190),
  ], { dy: 8, blur: 6 }));
}

function post() {
  const board = rect(-62, -halfHeight - 26, 124, reelWindow.height + 52, 40,
    stroke(cream.base, 10, vertical('#24508e', '#182f66')));
  const unlit = stroke(gold.edge, 4, vertical('#d99a3c', '#a85f1c'));
  return at(starPost.x, 0, [shadowed(board), times(starPost.count, (i) => postStar(starHeight(i), unlit))]);
}

function drums() {
  const width = reelWindow.width / 3;
  const paper = vertical('#e2b878', [0.14, cream.base], [0.5, '#ffffff'], [0.86, cream.base], '#d9a866');
  const sides = horizontal('#8a542640', [0.08, '#8a542600'], [0.92, '#8a542600'], '#8a542640');
  return times(3, (i) => [paper, sides].map((fill) => (
    rect(-halfWidth + i * width + 6, -halfHeight, width - 12, reelWindow.height, 0, fill))));
}

function lightFrame() {
  return [
    shadowed(aroundWindow(BAND, 50, stroke(gold.edge, 8, vertical(gold.base, gold.dark))), { dy: 10, blur: 8 }),
    aroundWindow(BAND / 2, 22, stroke('#8c1c1c', 42)),
    aroundWindow(0, 4, '#4a220c'),
    bulbPlaces().map(([x, y]) => bulb(x, y, 14)),
  ];
}

function counter() {
  const front = (style) => rect(-730, 1250, 1460, 300, 20, style);
  return [boarding(front, [-730, 1250, 1460, 300], wood, 122), place(plankArt(1580, 84), 0, 1250)];
}

export function cabinetArt() {
  return picture(1640, HEIGHT, at(820, 0, [
    walls(), roof(), at(0, reelWindow.y, [bothSides(post()), lightFrame(), drums()]), crest(), counter(),
  ]));
}

/** What lies over the reels: their shade at the top and bottom, the window's rim, and a pointer to each row. */
export function glassArt() {
  const shade = vertical('#3a1a0880', [0.07, '#3a1a0800'], [0.93, '#3a1a0800'], '#3a1a0870');
  const pointer = (colour, row) => at(-halfWidth, (1 - row) * reelWindow.height / 3,
    path('M-2-24L34 0L-2 24Z', stroke(colour.edge, 4, lit(colour))));
  return picture(reelWindow.width + 20, reelWindow.height + 20, at(halfWidth + 10, halfHeight + 10, [
    aroundWindow(0, 4, shade), bothSides(rowColours.map(pointer)),
    aroundWindow(0, 10, stroke(gold.edge, 14)), aroundWindow(1, 10, stroke(gold.base, 7)),
  ]));
}
