// Peaks, and other shapes of upright cards in rows.
import {
  at, card, column, diamond, flat, funnel, mirrored, peak, pitch, reflected, repeated, row, rows, slide, steps,
} from '../shapes/index.js';

/** Peaks that share the ends of their lowest rows. */
export function range(count, height, drop) {
  const cards = repeated(count, (height - 1) * pitch, peak(height, drop)).sort((a, b) => b.y - a.y);
  return cards.filter((each, i) => cards.findIndex(({ x, y }) => x === each.x && y === each.y) === i);
}

/** Rows that widen upwards and downwards from a waist. */
export const hourglass = (waist, height, drop) => reflected(steps(height).map((i) => row(waist + i, i * drop)));

/** Slopes that meet in `count` summits, which lie on top. */
export function zigzag(count, length, step) {
  const slope = slide(length + 1, [length * step, -230], [0, 230]);
  const hills = repeated(count, 2 * length * step, mirrored(slope.slice(1)));
  return flat(row(count + 1, -230, 2 * length * step), hills);
}

export const peaks = {
  range: (size, random) => range(...random.pick([[[2, 4], [3, 3]], [[3, 4], [5, 3]], [[2, 5], [2, 6]]][size]), 100),
  pyramid: (size, random) => peak(5 + size, random.pick([80, 86])),
  diamonds: (size, random) => [
    () => repeated(2, 560, diamond(3, random.pick([90, 120]))),
    () => repeated(3, 540, diamond(3, random.pick([90, 120]))),
    () => repeated(3, 640, (place) => (place ? diamond(3, 120) : diamond(4, 86))),
  ][size](),
  hourglass: (size) => [hourglass(1, 3, 125), hourglass(1, 4, 86), hourglass(2, 4, 86)][size],
  hourglasses: (size) => repeated(size ? 3 : 2, 580, hourglass(1, 3, 125)),
  valleys: (size, random) => (
    repeated(size === 2 ? 3 : 2, 640, rows([[4, 3, 2], [4, 3, 2, 3], [3, 4, 3, 2]][size], random.pick([90, 130])))),
  teeth: (size) => repeated(5, 400, (place) => (
    place % 2 ? at(0, -150, peak(2 + Math.sign(size), 110)) : at(0, 150, size > 1 && !place ? funnel(3) : funnel(2, 110)))),
  terraces: (size, random) => {
    const [count, outward] = [[7, 7, 9][size], random() < 0.5];
    const heightAt = (place) => 1 + Math.sign(size) + (outward ? place : (count - 1) / 2 - place);
    return repeated(count, 180, (place) => slide(heightAt(place), [0, (heightAt(place) - 1) * 85], [0, 0]).map(
      (each) => (heightAt(place) > 1 ? each : card())));
  },
  zigzag: (size) => zigzag(4, size ? 4 : 3, size ? 52 : 68),
  honeycomb: (size) => [reflected(row(5 + size, 240, 240)), row(5 + size, 0, 240), reflected(row(4 + size, 120, 240))],
  curtain: (size, random) => {
    const sway = random.pick([40, 70]);
    return repeated(7 + 2 * Math.sign(size), 190, (place) => at(0, place % 2 ? sway : -sway, column(3 + (size >> 1), 100)));
  },
};
