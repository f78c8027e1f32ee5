// Arches, waves and bridges.
import {
  arc, at, bend, braid, card, column, curve, flat, lean, line, mirrored, repeated, reversed, slide, steps, woven,
} from '../shapes/index.js';

/** An arch of `2 * half + 1` cards that stands on the level axis. */
export const arch = (half, radii, layers) => mirrored(woven(layers, arc(half + 1, radii, 0, 90, lean.along)));

/** Two whole waves across the table. */
export function wave(half, height) {
  const pointAt = (t) => [880 * t, height * Math.cos(2 * Math.PI * t)];
  return mirrored(woven(3, curve(half + 1, pointAt, lean.upright)));
}

const swag = mirrored(bend(4, [0, 0], [140, 0], [195, 150], lean.across));

const horseshoe = (half, layers) => (
  mirrored(woven(layers, curve(half + 1, (t) => [Math.sin(t * 2.4) * 215, Math.cos(t * 2.4) * 290]))));

const viaduct = (piers, height) => flat(
  repeated(piers, 400, slide(height, [0, 100], [0, -265])),
  woven(2, line(2 * piers - 1, [200 - 200 * piers, 250], [200 * piers - 200, 250])));

export const fence = (posts, post) => flat(
  [130, -130].map((y) => repeated(posts - 1, 300, card(0, y, 90))), repeated(posts, 300, post));

const railing = (height) => steps(height).map((i) => card(0, (height - 1 - i) * 105 / Math.max(height - 1, 1)));

export const arches = {
  waves: (size) => (size ? [170, -170].map((y) => at(0, y, wave(6 + 2 * size, 75))) : wave(10, 130)),
  garlands: (size) => [
    repeated(3, 670, at(0, 90, swag)),
    size > 0 && repeated(1 + size, 670, at(0, -240, braid(1 + 2 * size, 95))),
  ],
  horseshoes: (size) => repeated(size ? 3 : 2, 670, size < 2 ? horseshoe(4, 3) : horseshoe(6, 4)),
};

export const bridges = {
  rainbow: (size) => [
    arch(size < 2 ? 8 : 12, [830, 530], 3),
    arch(4, [560, 340], 3),
    size > 0 && at(0, 20, braid(1 + 2 * size, 100)),
  ],
  viaduct: (size) => viaduct(size ? 5 : 4, [3, 4, 5][size]),
  suspension: (size) => [
    mirrored(bend(size ? 5 : 4, [0, -10], [230, -10], [385, 200]), line(3, [640, 200], [870, 0])),
    woven(2, line(size < 2 ? 11 : 15, [-880, -250], [880, -250])),
    mirrored(slide(size ? 4 : 3, [510, -100], [510, 265])),
  ],
  footbridge: (size) => [
    mirrored(steps(3).map((i) => at(160 + i * 270, 150 - i * (i + 1) * 35, railing(size + 1)))),
    mirrored(woven(3, bend(9, [0, 20], [430, 20], [850, -250], lean.across))),
  ],
  fence: (size) => fence(size ? 6 : 5, [column(2, 260), woven(2, column(3, 200)), reversed(column(4, 160))][size]),
};
