// The levels that are designed one by one. `winRate` is how often the greedy player should win without help.
import { butterfly, fish, owl } from './families/animals.js';
import { arch, fence } from './families/arches.js';
import { barn, castle, cottage, fir, heart, mushroom, sailboat } from './families/buildings.js';
import { scallops, sunrise, tulip } from './families/fans.js';
import { word } from './families/letters.js';
import { gem, honeycomb, hourglass, range, terraces } from './families/peaks.js';
import { daisy, figureEight, rosette } from './families/rings.js';
import { at, column, fan, flat, mirrored, peak, repeated, rows, tiers, tuft } from './shapes/index.js';

/** Fixes the cards of a shape, lowest first: 'H7' is the seven of hearts. */
function dealt(titles, shape) {
  const faces = titles.split(' ').map((title) => ({ suit: title[0], rank: Number(title.slice(1)) }));
  return flat(shape).map((each, i) => ({ ...each, ...faces[i] }));
}

const level = (name, winRate, shape, ...features) => ({ name, winRate, shape, features });

export const firstLevels = [
  // Down from the opening 8 to the 2; then the stock is needed.
  level('hills', 1, dealt('D5 H7 S6 S2 C4 H3 D12 C10 H11', [-460, 0, 460].map((x) => at(x, 0, peak(2, 130))))),
  // Up from the opening 10 and round the corner from king to ace; the last two columns turn back and forth.
  level('furrows', 1, dealt('H13 S12 H11 D3 C2 S1 C7 D6 S7 H8 S9 D8', [
    [-510, 60], [-170, -60], [170, -60], [510, 60]].map(([x, y]) => at(x, y, column(3, 100))))),
  // A wide front row, for the volcanic card to clear.
  level('wall', 0.99, rows([5, 6, 7], 120)),
  level('fans', 0.99, repeated(3, 660, fan(5, 19.5, 290))),
  // Low, because the wild booster slips cards in above the ones at the back.
  level('twinPeaks', 0.98, range(2, 4, 100)),
  level('daisies', 0.97, repeated(2, 760, daisy)),
  level('gems', 0.97, repeated(2, 620, gem(3, 120)), 'bonus'),
  level('barn', 0.94, barn),
  level('shells', 0.97, scallops(4, tuft(3, 20), 430), 'wild'),
  level('threePeaks', 0.92, range(3, 4, 100), 'bonus'),

  level('tulips', 0.96, repeated(3, 600, tulip(3, 3)), 'give'),
  level('hourglass', 0.9, [hourglass(1, 4, 86), mirrored(at(560, 0, column(3, 110)))], 'wild'),
  level('ziggurat', 0.93, terraces(7, (place) => 5 - place), 'open'),
  level('fish', 0.86, fish(0), 'give'),
  level('sunrise', 0.8, sunrise([2, 3, 4, 5]), 'bonus'),
  level('cottages', 0.95, repeated(2, 760, cottage([2, 2])), 'joker'),
  level('rainbow', 0.88, [arch(8, [830, 530], 3), arch(4, [560, 340], 3)], 'wild'),
  level('hay', 0.84, word('HAY', '12345'), 'open'),
  level('butterfly', 0.93, butterfly(1), 'butterfly'),
  level('castle', 0.74, castle, 'wild', 'bonus'),

  level('forest', 0.94, repeated(3, 600, fir(3)), 'butterfly'),
  level('fence', 0.92, fence(5, column(2, 260)), 'vine'),
  level('sailboat', 0.86, sailboat, 'give'),
  level('peacock', 0.82, tiers([8, 7, 6, 5], 960, 17.5), 'vine'),
  level('owl', 0.72, owl(1), 'joker', 'bonus'),
  level('heart', 0.93, heart, 'colour'),
  level('rosettes', 0.86, repeated(2, 860, rosette), 'joker'),
  level('figureEight', 0.8, figureEight(6, 3), 'colour'),
  level('mushrooms', 0.92, repeated(3, 600, mushroom(3, [2, 3])), 'pairs'),
  level('honeycomb', 0.7, honeycomb(7), 'vine', 'give'),
];
