// Cards that hold a prize: the dollar card and its cheque on the board, and the cards of the two lotteries.
import {
  at, circle, clipped, icon, lit, palette, picture, radial, rect, shadowed, star, stroke, text, vertical,
} from '#art';
import { sheet } from '#assets';
import { emblemArt, goods } from '#kit';
import { card, cardPicture, cardShape, fieldCard, inCorners, lattice, medallion, rays, sunburstCard }
  from './parts/blank.js';

const { gold, red, parchment, sky } = palette;
export const banknote = { light: '#8fe08a', base: '#3aa856', dark: '#1c7a3e', edge: '#0f4a26' };

// Twice a card's size: the game shows it at half scale, and enlarges it when it pays.
const dollarCard = picture(2 * card.width, 2 * card.height, at(0, 0, [
  sunburstCard(banknote),
  at(card.x, card.y, [medallion(52, radial(gold.light, gold.base)),
    text('$', 0, -1, 92, { fill: lit(banknote), outline: banknote.edge, outlineWidth: 2.5, drop: 2 })]),
], { scale: 2 }));

function cheque() {
  const paper = (inset, style) => rect(16 + inset, 14 + inset, 648 - 2 * inset, 400 - 2 * inset, 36 - inset / 2, style);
  const seal = [medallion(36, lit(gold)), text('$', 0, 0, 50, { fill: banknote.dark })];
  return picture(680, 440,
    shadowed(paper(0, stroke(banknote.edge, 5, lit(banknote))), { dy: 8, blur: 6 }),
    paper(12, { ...stroke(gold.light, 4), strokeDasharray: '1 12' }),
    clipped(paper(26), paper(26, radial(parchment.light, parchment.base)), rays(340, 220, 400, 20, '#f5c95c30')),
    paper(26, stroke(gold.dark, 5)),
    [[66, 62], [614, 62], [66, 366], [614, 366]].map(([x, y]) => at(x, y, seal)),
    [-1, 0, 1].map((i) => star(340 + i * 54, 88 + Math.abs(i) * 6, 24 - Math.abs(i) * 6, 11 - Math.abs(i) * 3,
      stroke(gold.edge, 2.5, lit(gold)))));
}

const quilting = lattice(16, rect(0, 0, 16, 16, 0, stroke('#ffd98a55', 1.4)), circle(8, 8, 2, '#ffd98a88'));
const lotteryBack = cardPicture(
  fieldCard(red, cardShape(7, quilting)),
  inCorners(star(0, 0, 9, 4.2, stroke(gold.edge, 1, gold.base))),
  at(card.x, card.y, [medallion(46), text('?', 0, 0, 76, { fill: lit(red), outline: red.edge, outlineWidth: 2 })]));

const lotteryFace = cardPicture(fieldCard({ ...sky, light: '#c9f0ff', base: '#52b6f2', dark: '#2478cf' },
  rays(card.x, 88, 170, 14, '#ffffff30'), rect(0, 143, card.width, 44, 0, vertical('#12407fb3', '#0e3f80cc'))));

export default [
  sheet('ui/card/lucky', { 'Reward_brand.png': dollarCard, 'Reward_card.png': cheque() }),
  sheet('ui/card/cloud_value', {
    'poker_front.png': lotteryFace,
    'poker_reverse.png': lotteryBack,
    'poker_gold.png': emblemArt(goods.coinHeap(), 120),
    'poker_firecracker.png': picture(112, 112, shadowed(icon('firecracker', 56, 53, 98), { dy: 3, blur: 2 })),
  }),
];
