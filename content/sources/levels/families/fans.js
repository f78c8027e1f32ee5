// Cards that spread from a point.
import {
  at, card, fan, flat, line, mirrored, ray, reflected, repeated, row, slide, steps, tiers, tuft, turned,
} from '../shapes/index.js';

/** Rays of these lengths, from the zenith down to the horizon. */
export function sunrise(lengths) {
  const rays = lengths.map((length, i) => ray(length, i * 30, 430, [530, 600, 780, 820][i]));
  return flat(mirrored(rays), at(0, 150, tuft(5, 30, 150)));
}

export const scallops = (count, shell, step) => (
  flat(at(0, 170, repeated(count, step, shell)), at(0, -150, repeated(count - 1, step, shell))));

export const tulip = (petals, stem) => flat(
  slide(stem, [0, -240], [0, 70]), mirrored(card(150, -190, 55)), at(0, 220, tuft(petals, 70 / petals, 220)));

const bowLoop = [[2, 62], [3, 33], [4, 20.2], [3, 17], [4, 13.2]].map(([count, spread], i) => (
  tiers([count], 260 + i * 130, spread)));
const chevron = flat(reflected(card(60, 215, 35), card(-20, 100, 35)), card(-70, 0));
const ear = (pairs) => flat(
  card(0, -265), steps(pairs).map((i) => mirrored(card(122, -140 + i * 290 / (pairs - 1), 28))), card(0, 265));

export const fans = {
  fans: (size) => repeated(3, 660, [
    fan(7, 13, 290),
    [at(0, 150, fan(5, 19.5, 290)), at(0, -170, tuft(3, 22))],
    [at(0, 170, fan(7, 13, 290)), at(0, -200, tuft(5, 11))],
  ][size]),
  peacock: (size) => (
    tiers(...[[[7, 6, 5], 900, 16], [[8, 7, 6, 5], 960, 17.5], [[8, 9, 8, 7], 1300, 10.8, 100]][size])),
  scallops: (size) => (size ? scallops(4, tuft(5, 11), 470) : scallops(4, tuft(3, 20), 430)),
  bow: (size) => [mirrored(turned(90, bowLoop.slice(0, 3 + size))), card()],
  chevrons: (size) => [
    mirrored(steps(size < 2 ? 2 : 3).map((i) => at(310 + i * 260, 0, chevron))),
    reflected(size ? slide(3, [0, 0], [0, 265]) : card(0, 130)), !size && card(),
  ],
  starburst: (size) => [
    reflected(mirrored(line(3 + size, [230, 175], [560 + 100 * size, 265]))),
    mirrored(line(4 + size, [250, 0], [700 + 80 * size, 0])),
    reflected(slide(3, [0, 0], [0, 265])),
  ],
};

export const fanPictures = {
  sunrise: (size) => sunrise([[2, 2, 3, 4], [2, 3, 4, 5], [2, 3, 6, 7]][size]),
  tulips: (size) => repeated(3, 600, (place) => at(0, place ? -20 : 20, tulip(size ? 5 : 3, size < 2 ? 3 : 5))),
  wheat: (size) => repeated(size ? 4 : 3, 500, size ? ear(2 + size) : ear(3).slice(0, -1)),
  crown: (size) => [
    mirrored(ray(3 + size, 0, -110, 265), at(270, 0, ray(3, 10, -110, 150)), at(540, 0, ray(3 + size, 20, -90, 270))),
    row(7, -265, 165),
  ],
};
