// Rings, wheels and spirals.
import {
  arc, around, at, bend, braid, card, curve, flat, lean, mirrored, polar, reflected, repeated, rows, slide, turned,
  woven,
} from '../shapes/index.js';

const petals = (count, radius, angle) => turned(angle, around(count, card(0, radius)));
export const rosette = flat(petals(6, 265, 30), petals(6, 265, 0), card());
export const daisy = flat(petals(4, 210, 45), petals(4, 200, 0), card());

/** An ellipse of `4 * quarter` cards. */
const oval = (quarter, radii, layers, turnFor) => (
  reflected(mirrored(woven(layers, arc(quarter + 1, radii, 0, 90, turnFor)))));

/** Six vanes that all lean one way, each with a card on its tip. */
const pinwheel = flat(around(6, card(0, 170, 20), card(60, 258, 50)), card());

/** Winds outward between two angles, from the share `inner` of the radii to the whole. */
const spiral = (count, [from, to], [width, height], inner) => curve(count, (t) => {
  const [x, y] = polar(from + (to - from) * t, inner + (1 - inner) * t);
  return [x * width, y * height];
});

export function figureEight(quarter, layers) {
  const loop = curve(quarter + 1, (t) => [860 * Math.sin(t * Math.PI / 2), 262 * Math.sin(t * Math.PI)]);
  return reflected(mirrored(woven(layers, loop)));
}

const link = (depth) => [
  reflected(card(0, 265)),
  reflected(mirrored(slide(depth, [110, 240], [170, 150]))), mirrored(card(220, 0)), card(),
];

const oneOrTwo = (wheel, size) => [
  wheel,
  repeated(2, 860, wheel),
  [repeated(2, 1240, wheel), rows([2, 1, 2, 1, 2], 125)],
][size];

export const rings = {
  rosettes: (size) => oneOrTwo(rosette, size),
  wreath: (size) => [
    size ? oval(6, [700, 265], size + 2, lean.along) : oval(4, [520, 265], 3, lean.along), braid([3, 5, 7][size]),
  ],
  necklace: (size) => [
    size < 2 ? oval(6, [520, 265], 3, lean.upright) : oval(9, [880, 265], 4, lean.upright), braid(size < 2 ? 3 : 7),
  ],
  links: (size) => repeated(size ? 3 : 2, 640, link(size < 2 ? 1 : 2)),
  pinwheels: (size) => oneOrTwo(pinwheel, size),
  eye: (size) => [
    reflected(mirrored(woven(3, bend(size ? 7 : 5, [0, 265], [400, 265], [740, 70])))),
    mirrored(card(860, 0, 90)),
    woven(size + 2, slide(3 + 2 * size, [-90 - 90 * size, 0], [90 + 90 * size, 0])),
  ],
  figureEight: (size) => [figureEight(size < 2 ? 6 : 9, size < 2 ? 3 : 4), size > 0 && mirrored(card(570, 0))],
  daisies: (size) => repeated(size ? 3 : 2, 680, [size > 1 && petals(4, 265, 45), daisy]),
  scrolls: (size) => mirrored(at(500, 0, woven(3, spiral(size ? 15 : 11, [-130, 230], [410, 300], 0.32)))),
  whirl: (size) => [around(2, woven(3, spiral(9 + 2 * size, [-90, 125], [900, 400], 0.3))), card()],
};
