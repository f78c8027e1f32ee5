// Peaks, and other patterns of upright cards in rows.
import {
  at, card, column, diamond, flat, funnel, mirrored, offsets, peak, pitch, reflected, repeated, ridged, row, rows,
  slide, steps,
} from '../shapes/index.js';

/** Peaks that share the ends of their lowest rows. */
export function range(count, height, drop) {
  const cards = repeated(count, (height - 1) * pitch, peak(height, drop)).sort((a, b) => b.y - a.y);
  return cards.filter((each, i) => cards.findIndex(({ x, y }) => x === each.x && y === each.y) === i);
}

/** Rows that widen upwards and downwards from a waist. */
export const hourglass = (waist, height, drop) => reflected(steps(height).map((i) => row(waist + i, i * drop)));

/** Slopes that meet in `count` summits, which lie on top. */
function zigzag(count, length, step) {
  const slope = slide(length + 1, [length * step, -230], [0, 230]);
  return flat(row(count + 1, -230, 2 * length * step), repeated(count, 2 * length * step, mirrored(slope.slice(1))));
}

export const gem = (width, drop) => ridged(0, diamond(width, drop));

export const honeycomb = (count) => (
  flat(reflected(row(count, 240, 240)), row(count, 0, 240), reflected(row(count - 1, 120, 240))));

/** Columns that stand on one line, each `heightAt` its distance from the middle. */
export const terraces = (count, heightAt) => (
  repeated(count, 180, (place) => steps(heightAt(place)).map((i) => card(0, i * 100)).reverse()));

const bunting = (count, length, sway) => (
  repeated(count, 190, (place) => at(0, place % 2 ? sway : -sway, column(length, 100))));

function basket(count) {
  const weave = (y, first) => offsets(count).map((place, i) => card(place * 200, y, (first + i) % 2 ? 90 : 0));
  return [weave(0, 0), reflected(weave(230, 1)), reflected(row(count - 1, 115, 200))];
}

export const peaks = {
  range: (size, random) => range(...random.pick([[[2, 4], [3, 3]], [[3, 4], [5, 3]], [[3, 4], [2, 6]]][size]), 100),
  pyramid: (size) => peak(5 + size, [120, 100, 86][size]),
  diamonds: (size) => (size < 2
    ? repeated(2 + size, 560, gem(3, 120))
    : repeated(3, 640, (place) => (place ? gem(3, 120) : gem(4, 86)))),
  hourglass: (size) => hourglass(1 + size, 4, 86),
  hourglasses: (size) => repeated(size ? 3 : 2, 600, hourglass(1, 3, 125)),
  valleys: (size, random) => (
    repeated(size < 2 ? 2 : 3, size < 2 ? 760 : 650, rows([[4, 3, 2], [4, 3, 2, 3], [3, 4, 3, 2]][size],
      random.pick([100, 130])))),
  teeth: (size) => [
    repeated(3, size ? 720 : 560, at(0, 170, funnel(size ? 3 : 2, 95))),
    repeated(2, size ? 720 : 560, at(0, -170, size < 2 ? peak(3, 95) : peak(4, 62))),
  ],
  ziggurat: (size) => terraces(size < 2 ? 7 : 9, (place) => [4, 5, 6][size] - place),
  amphitheatre: (size) => terraces(size < 2 ? 7 : 9, (place) => [1, 2, 2][size] + place),
  zigzag: (size) => (size ? zigzag(4, 4, 52) : zigzag(4, 3, 62)),
  honeycomb: (size) => honeycomb(5 + size),
  bunting: (size, random) => bunting(size ? 9 : 7, size < 2 ? 3 : 4, random.pick([40, 70, 110])),
  wall: (size, random) => rows([[6, 7, 6], [7, 8, 7, 8], [9, 10, 9, 10]][size], random.pick([100, 130])),
  basket: (size) => basket(5 + 2 * size),
  quilt: (size) => repeated(3 + size, 380, [reflected(row(2, 140, 170)), card(0, 0, 90), reflected(card(0, 240))]),
};
