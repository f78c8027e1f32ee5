// What the player owns and wins. Each drawing is about the origin, in a box of 100 units.
import {
  alpha, at, circle, clipped, ellipse, icon, linear, lit, outlined, palette, path, picture, polygon, rect, rounded,
  shadowed, sparkle, star, stroke, times, vertical,
} from '#art';
import { symbols } from './symbols.js';

const { gold, blue, red, green, purple, orange, grey } = palette;
const diagonal = (...stops) => linear({ x1: 0.2, y1: 0, x2: 0.8, y2: 1 }, ...stops);
const gleam = (x, y, size) => at(x, y, ellipse(0, 0, size, size * 0.55, '#ffffffd0'), { rotate: -38 });

const coin = () => [
  circle(0, 3, 45, stroke(gold.edge, 4, '#d27d0c')),
  circle(0, -2, 45, stroke(gold.edge, 4, gold.edge)), circle(0, 3, 43, '#d9830e'),
  circle(0, -2, 43.5, diagonal('#fffbd0', gold.base, gold.dark)),
  circle(0, -2, 32, stroke(diagonal('#c8740a', gold.light), 3.5, diagonal('#f7ab18', '#ffd83f'))),
  star(1, 2, 21, 10.5, stroke('#cf7a0a', 5, '#cf7a0a')), star(0, -1, 21, 10.5, stroke('#fff2a0', 4, '#fff2a0')),
  path('M-34-20A38 38 0 0 1-14-37', stroke('#ffffff', 4.5)),
];

function coinStack(x, y, count) {
  return times(count, (i) => at(x + (i * 7 % 3) - 1, y - i * 8.5, [
    path('M-21 0V7A21 9 0 0 0 21 7V0Z', stroke(gold.edge, 2, linear({}, gold.dark, gold.base, '#d27d0c'))),
    ellipse(0, 0, 21, 9, stroke(gold.edge, 2, diagonal(gold.light, gold.base))),
    ellipse(0, 0, 13, 5, stroke(gold.dark, 1.6)),
  ]));
}

const coins = () => [coinStack(-8, 14, 6), coinStack(-27, 28, 3), at(21, 19, coin(), { scale: 0.58, rotate: 12 })];

const coinHeap = () => [
  coinStack(2, 8, 6), coinStack(-27, 20, 5), coinStack(27, 20, 4), coinStack(-20, 33, 2), coinStack(26, 33, 1),
  at(3, 26, coin(), { scale: 0.46 }), sparkle(33, -28, 11), sparkle(-36, -32, 7),
];

const coinSack = () => [
  path('M-14-24C-56 4-50 44 0 44S56 4 14-24L25-43Q12-38 7-45Q0-39-7-45Q-12-38-25-43Z',
    stroke(palette.wood.edge, 3, rounded({ light: '#f6d69a', base: '#dba55e', dark: '#a96a2e' }))),
  rect(-18, -28, 36, 9, 4.5, stroke(red.edge, 2, lit(red))), at(0, 10, coin(), { scale: 0.42 }),
  at(-31, 39, coinStack(0, 0, 2), { scale: 0.75 }), at(31, 39, coinStack(0, 0, 3), { scale: 0.75 }),
];

function diamond() {
  const [a, b, c] = [-26, 0, 26].map((x) => [x, -36]);
  const [d, e, f, g] = [-47, -19, 19, 47].map((x) => [x, -10]);
  const tip = [0, 44];
  const facets = [
    [[a, d, e], '#9be6ff'], [[a, e, b], '#e4f9ff'], [[b, e, f], '#8fe0ff'], [[b, f, c], '#c4f0ff'],
    [[c, f, g], '#48bdf7'], [[d, e, tip], '#39b0f4'], [[f, g, tip], blue.dark],
    [[e, f, tip], vertical('#6fd4ff', '#c4f0ff')],
  ];
  return [
    polygon([a, c, g, tip, d], stroke(blue.edge, 7, blue.edge)),
    facets.map(([points, fill]) => polygon(points, stroke('#ffffff66', 1, fill))), sparkle(-22, -24, 15),
  ];
}

const heartOutline = 'M0 43C-26 26-47 8-47-15C-47-42-12-49 0-24C12-49 47-42 47-15C47 8 26 26 0 43Z';
const life = () => [
  path(heartOutline, stroke(red.edge, 4.5, rounded({ light: '#ff9a94', base: '#f5384a', dark: '#b8142e' }))),
  gleam(-26, -22, 11), path('M37-10C35 6 22 19 8 29', stroke('#ffb0a880', 3.5)),
];

function starOf(material, shine) {
  const shape = (style) => star(0, 3, 43, 23, style);
  const facets = times(5, (i) => at(0, 3, path('M0 0V-60L35-48Z', alpha(material.edge, 0.16)), { rotate: i * 72 }));
  return [
    shape(stroke(material.edge, 12, material.edge)), shape(stroke(lit(material), 5, lit(material))),
    shine && [clipped(star(0, 3, 47, 25), facets), gleam(-10, -12, 7)],
  ];
}

const roundel = (material, sign) => [
  circle(0, 0, 45, stroke(material.edge, 5, '#ffffff')), circle(0, 0, 37, lit(material)),
  ellipse(0, -19, 24, 14, '#ffffff50'), sign && at(0, 0, outlined(sign, material.edge, 5), { scale: 0.56 }),
];

function giftBox(isOpen) {
  const lid = [
    [1, -1].map((side) => at(0, -24, path('M0 0C8-30 40-24 27-5Q18 2 0 0Z', stroke(gold.edge, 3, lit(gold))),
      { scale: [side, 1] })),
    rect(-42, -24, 84, 22, 6, stroke(red.edge, 3, lit(red))), rect(-9, -27, 18, 25, 4, stroke(gold.edge, 3, lit(gold))),
  ];
  return [
    rect(-35, -4, 70, 49, 6, stroke(red.edge, 3, vertical(red.dark, [0.3, red.base], red.dark))),
    rect(-8, -4, 16, 49, 0, stroke(gold.edge, 3, vertical(gold.dark, gold.base))),
    isOpen ? [ellipse(0, -4, 35, 6, stroke(red.edge, 3, '#4a0a10')), at(9, -14, lid, { rotate: 16, scale: 0.8 })] : lid,
  ];
}

const video = () => [
  rect(-46, -35, 92, 70, 14, stroke(purple.edge, 4, lit(purple))),
  times(5, (i) => [-29, 21].map((y) => rect(-35 + i * 15, y, 10, 8, 2, '#ffffffc0'))),
  at(0, 0, outlined(symbols.play, purple.edge, 6), { scale: 0.42 }),
];

const lock = () => [
  [[grey.edge, 17], [grey.light, 10]].map((style) => path('M-20 0V-18A20 20 0 0 1 20-18V0', stroke(...style))),
  rect(-35, -8, 70, 53, 13, stroke(gold.edge, 4, lit(gold))),
  circle(0, 13, 8, gold.edge), path('M0 15V30', stroke(gold.edge, 7)), gleam(-22, 3, 6),
];

export const goods = {
  coin, coins, coinHeap, coinSack, diamond, life, video, lock,
  star: () => starOf(gold, true),
  emptyStar: () => starOf({ light: '#a87c4a', base: '#bf955e', dark: '#d2ac74', edge: '#7a4c22' }, false),
  gift: () => giftBox(false),
  openGift: () => giftBox(true),
  tick: () => roundel(green, symbols.check),
  plus: () => roundel(green, symbols.plus),
  redBadge: () => roundel(red),
  blueBadge: () => roundel(blue),
};

/** A drawing in a box of 100 units as a picture with a soft shadow. */
export function emblemArt(drawing, width, height = width) {
  const scale = Math.max(width, height) / 110;
  return picture(width, height,
    at(width / 2, height / 2 - 2 * scale, shadowed(drawing, { dy: 2.5, blur: 1.6 }), { scale }));
}

/** A Noto emoji, outlined to sit well beside our own icons. */
export const emojiArt = (name, size) => emblemArt(outlined(icon(name, 0, 0, 92), palette.ink, 2), size);

/** Points right, with its tip at the picture's edge. */
export function arrowArt() {
  return picture(260, 220, shadowed([
    path('M18 72H126V18L246 108L126 198V144H18Z', stroke(orange.edge, 22, orange.edge)),
    path('M18 72H126V18L246 108L126 198V144H18Z', stroke('#ffffff', 9, vertical(gold.light, gold.base, orange.dark))),
    path('M34 88H142V52L198 94', stroke('#ffffffa0', 9)),
  ], { dy: 4, blur: 3 }));
}
