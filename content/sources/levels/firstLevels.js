// The levels that are designed one by one. `winRate` is how often a player who never looks ahead should win.
import { hourglass, range, zigzag } from './families/peaks.js';
import {
  at, card, column, diamond, fan, flat, mirrored, peak, repeated, reversed, row, rows, slide, stencil,
} from './shapes/index.js';

/** Fixes the cards of a shape, lowest first: 'H7' is the seven of hearts. */
function dealt(titles, shape) {
  const faces = titles.split(' ').map((title) => ({ suit: title[0], rank: Number(title.slice(1)) }));
  return flat(shape).map((each, i) => ({ ...each, ...faces[i] }));
}

const hills = [-460, 0, 460].map((x) => at(x, 0, peak(2, 130)));

export const firstLevels = [
  // Down from the opening 8 to the 2, and then the stock is needed.
  { name: 'hills', shape: dealt('D5 H7 S6 S2 C4 H3 D12 C10 H11', hills), winRate: 1 },
  // Up from the opening 10, round the corner from king to ace, and back down.
  {
    name: 'hands',
    shape: dealt('H13 S12 H11 D1 C2 S1 C7 D6 S5 H8 S7 D6', [-600, -200, 200, 600].map((x) => (
      at(x, Math.abs(x) > 300 ? -60 : 60, slide(3, [0, 100], [0, -100]))))).map((each, i) => (
      i === 3 ? { ...each, rank: 3 } : each)),
    winRate: 1,
  },
  { name: 'wall', shape: rows([5, 6, 5], 120), winRate: 0.99 },
  { name: 'fans', shape: repeated(3, 600, fan(5, 17)), winRate: 0.98 },
  { name: 'twinPeaks', shape: range(2, 4, 100), winRate: 0.97 },
  ...flat([6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30].map((n) => (
    { name: `x${n}`, shape: [range(3, 3, 110), hourglass(1, 4, 86), range(3, 4, 100)][n % 3], winRate: 0.9 }))),
];
