// Decorations that mark a card. They keep to its border and its foot, clear of the rank and the suit.
import {
  at, circle, ellipse, lit, palette, path, picture, rounded, sparkle, star, stroke, times, vertical,
} from '#art';
import { sheet } from '#assets';
import { card, cardPicture, cardShape } from './parts/blank.js';
import { series } from './parts/frames.js';
import { gem, leaf } from './parts/garden.js';
import { inks } from './parts/suits.js';

const { gold, green, orange, blue, purple } = palette;
const margin = 20;

/** A picture centred on the card and drawn in its coordinates, with room to reach over its edge. */
const overCard = (...drawing) => (
  picture(card.width + 2 * margin, card.height + 2 * margin, at(margin, margin, drawing)));

function butterfly(frame) {
  const spread = 0.66 + 0.34 * Math.cos(frame / 17 * 4 * Math.PI);
  const wingEdge = '#4a1f2e';
  const wings = [
    path('M1 1C16-2 34 6 31 20C28 34 8 32 1 8Z', stroke(wingEdge, 3, lit(palette.pink))),
    path('M1 0C4-22 24-36 38-30C47-22 38 4 1 3Z', stroke(wingEdge, 3, lit(orange))),
    ellipse(26, -17, 7, 6, stroke(wingEdge, 1.5, '#fff6d6')), circle(14, -7, 2.8, '#fff6d6'),
    circle(19, 17, 4.6, stroke(wingEdge, 1.4, '#fff6d6')),
  ];
  return picture(100, 88, at(50, 46, [
    [spread, -spread].map((scale) => at(0, 0, wings, { scale: [scale, 1] })),
    path('M-1-15Q-3-27-10-30M1-15Q3-27 10-30', stroke(wingEdge, 2)),
    ellipse(0, 5, 4.4, 17, wingEdge), circle(0, -13, 5.6, wingEdge),
  ], { rotate: -16, scale: 0.92 }));
}

function vine() {
  const stems = 'M4 206C-10 170 18 150 4 120S14 80 2 56M144 210C158 176 130 156 144 126S134 84 147 60'
    + 'M0 168C30 204 100 212 150 184M-2 206C40 220 110 206 148 160M40 2C60 12 84-8 108 4';
  const leaves = [[3, 62, -110], [7, 84, -35], [3, 118, -140], [8, 146, -25], [2, 176, -160], [26, 190, -55],
    [48, 208, 50], [70, 202, -50], [98, 203, 35], [120, 186, -115], [147, 184, 20], [141, 150, -30],
    [143, 124, -145], [141, 94, -40], [147, 64, -70], [58, 5, 55], [88, 1, -30], [4, 206, 130]];
  const blossom = (x, y) => at(x, y, [
    times(5, (i) => at(0, 0, circle(0, -5.5, 4.4, stroke(purple.edge, 1, '#f6e6ff')), { rotate: i * 72 })),
    circle(0, 0, 3.4, gold.base)]);
  return overCard(
    path(stems, stroke(green.edge, 9.5)), path(stems, stroke(green.dark, 6)), path(stems, stroke('#a5dd4b', 1.8)),
    leaves.map(([x, y, rotate], i) => at(x, y, leaf, { rotate, scale: 0.72 + 0.1 * (i % 3) })),
    blossom(6, 104), blossom(140, 170), blossom(38, 200));
}

const coin = (x, y, radius) => [
  circle(x, y, radius, stroke(gold.edge, 2, rounded(gold))), circle(x, y, radius * 0.72, stroke(gold.dark, 1.5)),
  star(x, y + 0.5, radius * 0.52, radius * 0.24, gold.dark),
];

const goldFrame = overCard(
  cardShape(1, stroke(gold.edge, 11)),
  cardShape(1, stroke(vertical(gold.light, gold.base, gold.dark, gold.light, gold.dark), 7.5)),
  cardShape(0, stroke('#ffffff99', 1.4)),
  coin(38, 207, 14), coin(13, 180, 14), coin(16, 204, 19),
  sparkle(145, 66, 11), sparkle(3, 96, 8), sparkle(112, 215, 9));

// These stay within the card, so that its back covers them.
function valueArrows(ink, direction) {
  const outline = 'M0-25L16-4H7V22H-7V-4H-16Z';
  const arrow = [path(outline, stroke('#ffffff', 8, '#ffffff')), path(outline, stroke(ink.edge, 2.4, lit(ink)))];
  return (frame) => {
    const y = 130 + direction * 7 * Math.sin(frame / 9 * 2 * Math.PI);
    return cardPicture([16, card.width - 16].map((x) => at(x, y, arrow, { scale: [0.72, direction] })));
  };
}

const dropShape = 'M28 6C33 18 50 30 50 44A22 21 0 0 1 6 44C6 30 23 18 28 6Z';
export const waters = { left: { light: '#ffb3fb', base: '#e64fe6', dark: '#ad24b8', edge: '#66126e' }, right: blue };
export const droplet = (material) => picture(56, 70,
  path(dropShape, stroke('#ffffff', 8, '#ffffff')),
  path(dropShape, stroke(material.edge, 2.6, rounded(material))),
  path('M14 46Q13 37 20 29', stroke('#ffffffcc', 4)));

export default [
  sheet('ui/card/card', { 'Gold frame.png': goldFrame, 'gem_h.png': picture(60, 54, at(30, 29, gem(25))) }),
  sheet('ui/card/butterfly', { ...series('butterfly####.png', 0, 17, butterfly), 'rattan.png': vine() }),
  Object.entries(inks).map(([colour, ink]) => sheet('ui/card/card_arrow', {
    ...series(`arrow_${colour}_above_#.png`, 1, 9, valueArrows(ink, 1)),
    ...series(`arrow_${colour}_down_#.png`, 1, 9, valueArrows(ink, -1)),
  })),
  sheet('ui/UI/UI', {
    'droplets.png': droplet(waters.left),
    'droplets1.png': droplet(waters.right),
  }),
];
