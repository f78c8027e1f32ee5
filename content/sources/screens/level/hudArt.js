// The pictures of the HUD that are not in the kit.
import {
  alpha, at, circle, clipped, glowing, glyphAtlas, lit, outlined, palette, path, picture, place, radial, rect, rounded,
  shadowed, sparkle, stroke, text, times, vertical,
} from '#art';
import { goods, plumpShape, symbols } from '#kit';
import { back } from '../../cards/faces.js';
import { heart, inks, spade } from '../../cards/parts/suits.js';

const { blue, gold, green, parchment, purple, wood } = palette;

const rim = stroke(wood.edge, 4, vertical('#ffe9b8', wood.light));
const depth = stroke(wood.edge, 2, vertical('#4a220c', '#7d441d'));
const pill = (x, y, width, height, style) => rect(x, y, width, height, height / 2, style);

/** The game shows a layout's character maps at half their size, so these are drawn at twice theirs. */
function doubledAtlas(first, last, [width, height], drawGlyph) {
  const cell = { first, last, width: 2 * width, height: 2 * height };
  return { first, cell: [width, height], art: glyphAtlas(cell, (glyph) => at(0, 0, drawGlyph(glyph), { scale: 2 })) };
}

const bead = (suit) => [
  circle(0, 0, 25, stroke(suit.ink.edge, 2.5, rounded(suit.ink))),
  circle(0, 0, 22.5, stroke('#ffffffb0', 2)),
  at(0, 0, path(suit.outline, '#ffffff'), { scale: 0.27 }),
  suit.hasStem && path('M0 2L-6 14H6Z', '#ffffff'),
];
const socket = circle(0, 0, 20, stroke(alpha(parchment.dark, 0.55), 3.5, '#35170699'));
const earnedStar = [glowing(goods.star(), gold.light, 4), sparkle(34, -30, 12)];

export const atlases = {
  slots: doubledAtlas('0', '2', [60, 60], (glyph) => [bead({ ...spade, ink: { ...inks.black, light: '#7682a8' } }),
    bead(heart), socket][glyph]),
  stars: doubledAtlas('0', '1', [104, 104], (glyph) => (
    at(0, 0, glyph === '0' ? earnedStar : goods.emptyStar(), { scale: glyph === '0' ? 0.88 : 0.7 }))),
  figures: doubledAtlas('+', '9', [72, 96], (glyph) => (
    text(glyph, 0, -2, 96, { fill: vertical('#ffffff', gold.light), outline: wood.edge, outlineWidth: 7, drop: 4 }))),
};

export const coinBoxArt = picture(420, 108,
  shadowed(pill(6, 4, 408, 94, rim), { dy: 3, blur: 2 }),
  pill(16, 14, 388, 74, stroke(wood.edge, 2, vertical('#7a1a14', '#b83424'))));

/** Slots to the left of a medallion for the current reward, and the queue to its right. */
export function comboMeterArt({ width, height, medallion, chevrons }) {
  const y = height / 2;
  return picture(width, height,
    pill(medallion, y - 46, width - medallion - 6, 92, stroke(wood.edge, 3.5, lit(parchment))),
    chevrons.map((x) => path(`M${x + 5} ${y - 12}l-12 12l12 12`, stroke(wood.base, 7))),
    shadowed(pill(6, y - 47, medallion, 94, rim), { dy: 3, blur: 2 }),
    pill(16, y - 37, medallion - 20, 74, depth),
    shadowed(circle(medallion, y, 68, stroke(gold.edge, 4, lit(gold))), { dy: 4, blur: 3 }),
    circle(medallion, y, 56, stroke(gold.edge, 2.5, radial('#ffffff', palette.sky.light, palette.sky.base))));
}

const priceTag = (width, y, material) => at(0, y, plumpShape(width, 88, material, 0.5));

/** Fanned card backs over a tag. */
function fanArt(width, angles, scale, material) {
  const fan = angles.map((angle) => at(width / 2, 330, place(back, 0, -226, { scale }), { rotate: angle }));
  return picture(width, 240, shadowed(fan), priceTag(width, 152, material));
}

export const boughtCardsArt = fanArt(300, [-16, -8, 0, 8, 16], 0.76, green);
export const videoCardsArt = fanArt(150, [-3, 0, 3], 0.68, purple);

export const undoArt = picture(170, 214,
  at(8, 0, plumpShape(154, 154, blue, 0.5)),
  at(86, 67, outlined(symbols.undo, blue.edge, 5), { scale: 0.86 }),
  shadowed(pill(5, 144, 160, 58, rim), { dy: 3, blur: 2 }), pill(11, 150, 148, 46, depth),
  at(30, 173, goods.coin(), { scale: 0.46 }));

/** A prop's card, standing in a round wooden holder. */
export const propArt = (card) => picture(190, 210,
  shadowed(circle(95, 112, 84, stroke(wood.edge, 5, lit(wood)))),
  circle(95, 112, 70, stroke(wood.edge, 3, radial(parchment.light, gold.light, gold.base))),
  clipped(circle(95, 112, 68), times(12, (i) => at(95, 112, path('M0 0L-10-70H10Z', '#ffffff66'), { rotate: i * 30 }))),
  at(95, 98, shadowed(card, { dy: 2, blur: 1.5 }), { scale: 1.75 }));
