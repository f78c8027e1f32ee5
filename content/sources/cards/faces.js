// The ordinary card: its face and back, and the ranks and suits that the game lays out on the face.
import {
  alpha, at, circle, ellipse, lit, palette, path, picture, radial, rect, sparkle, stroke, times,
} from '#art';
import { sheet } from '#assets';
import { card, cardPicture, cardShape, fieldCard, inCorners, lattice, medallion, pasteboard } from './parts/blank.js';
import { series } from './parts/frames.js';
import { dressedRank, rankNames } from './parts/ranks.js';
import { inks, pip, suits } from './parts/suits.js';
import { wren } from './parts/wren.js';

const { gold } = palette;
const royal = { light: '#3c8fe6', base: '#2468c8', dark: '#17469c', edge: '#0f2c68' };

/** An ear of wheat that lies to the right of the origin. */
function wheatEar(fill) {
  const grain = (x, turn) => at(x, 0, path('M0 0Q5-4.5 12 0Q5 4.5 0 0Z', fill), { rotate: turn });
  return [path('M0 0H36', stroke(fill, 1.4)), times(4, (i) => [grain(9 + i * 7, -34), grain(9 + i * 7, 34)]),
    grain(35, 0)];
}

function garland(y, fill, turn = -7) {
  const ears = [1, -1].map((side) => at(0, 0, at(5, 0, wheatEar(fill), { rotate: turn }), { scale: [side, 1] }));
  return at(card.x, y, [ears, circle(0, 0, 2.6, fill)]);
}

const face = cardPicture(pasteboard(), cardShape(5, stroke('#ead9b2', 1.2)), garland(199, '#e6cd96'));

const trellis = lattice(17,
  rect(0, 0, 17, 17, 0, stroke('#bfe3ff59', 1.5)), at(8.5, 8.5, sparkle(0, 0, 5.5, '#bfe3ff73'), { rotate: 45 }));
const petal = ellipse(0, -43, 7.5, 9, stroke(gold.edge, 1.2, gold.base));
const petals = times(16, (i) => at(0, 0, petal, { rotate: i * 22.5 }));
const rosette = [circle(0, 0, 7.5, stroke(gold.light, 1.4, royal.edge)), sparkle(0, 0, 6, lit(gold))];
const shade = radial([0.6, alpha(royal.edge, 0.7)], alpha(royal.edge, 0));

export const back = cardPicture(
  fieldCard(royal, cardShape(7, trellis), circle(card.x, 108.5, 74, shade)),
  inCorners(rosette, 23),
  garland(46, gold.light, 14), garland(171, gold.light, -14),
  at(card.x, 108.5, [petals, medallion(43, radial('#ffffff', palette.sky.light, palette.sky.base)), at(1, -1, wren)]));

const rank = (ink) => (number) => picture(112, 152, at(56, 76, dressedRank(rankNames[number - 1], ink)));

export default sheet('ui/card/card', {
  'A_dipai.png': face,
  'B_dipai.png': back,
  ...series('A_#.png', 1, 13, rank(inks.red)),
  ...series('B_#.png', 1, 13, rank(inks.black)),
  ...series('tvpe_#.png', 1, 4, (number) => picture(46, 48, pip(suits[number - 1], 23, 24, 42))),
});
