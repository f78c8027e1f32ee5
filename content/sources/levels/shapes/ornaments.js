// Small shapes that flank a narrow figure, or stand in a row on a level that scrolls.
import { at, card, centred, flat, mirrored, reflected, ridged, steps, upended } from './place.js';
import { column, diamond, funnel, peak, row, rows, slide, tuft } from './strokes.js';

const sprig = (pairs) => [steps(pairs).map((i) => mirrored(card(84, 120 - i * 120, 28))), card(0, 120 - pairs * 110)];

export const ornaments = [
  column(3, 110),
  column(4, 100),
  column(5, 90),
  reflected(slide(3, [0, 0], [0, 230])),
  reflected(slide(4, [0, 0], [0, 255])),
  peak(2, 120),
  peak(3, 120),
  funnel(3, 120),
  diamond(2, 130),
  ridged(0, diamond(3, 120)),
  rows([2, 1, 2, 1, 2], 115),
  rows([1, 2, 1, 2, 1], 115),
  [card(), reflected(row(2, 135))],
  [row(2), reflected(card(0, 130)), reflected(row(2, 250))],
  tuft(3, 22),
  tuft(5, 16),
  [at(0, 150, tuft(3, 24)), at(0, -150, upended(tuft(3, 24)))],
  [slide(3, [0, -220], [0, -20]), at(0, 160, tuft(3, 26, 200))],
  sprig(2),
  sprig(3),
].map((shape) => centred(flat(shape)));
