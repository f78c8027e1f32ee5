// Towers, and other things that stand about the farm.
import {
  at, bend, card, flat, line, mirrored, peak, reflected, repeated, rows, slide, stencil, woven,
} from '../shapes/index.js';

export const castle = stencil(`
  ........1.1.1........
  1.1......2.2......1.1
  .2......3.3.3......2.
  3.3.1.1..4.4..1.1.3.3
  .4.4.2.2.....2.2.4.4.`, 128);

export const barn = flat(
  mirrored(slide(3, [330, -20], [330, -265]), slide(3, [170, 40], [170, -265])), card(0, 60),
  mirrored(line(4, [440, 40], [110, 240])), card(0, 265, 90));

export const heart = stencil(`
  ..1.1...1.1..
  .2.2.2.2.2.2.
  ..5.5.5.5.5..
  ...4.4.4.4...
  ....3.3.3....
  .....2.2.....
  ......1......`);

export const sailboat = flat(
  slide(4, [0, -80], [0, 265]),
  at(0, 110, stencil(`
    ........1....
    ....1...2.2..
    ..2.2...3.3.3`, 130)),
  mirrored(woven(2, bend(5, [0, -265], [420, -265], [600, -150]))));

export const fir = (height) => flat(card(0, -265), at(0, 85, peak(height, 360 / (height - 1))));

export const mushroom = (stalk, cap) => flat(slide(stalk, [0, -20], [0, -265]), at(0, 170, rows(cap, 110)));

export const cottage = (walls) => flat(
  at(0, -150, rows(walls, 220 / (walls.length - 1))), mirrored(line(2, [205, 60], [140, 140])), card(0, 240, 90));

const windmill = (length) => flat(
  slide(2, [0, -265], [0, -130]), reflected(mirrored(line(length, [150, 110], [470, 255]))), card());

const tower = rows([2, 1, 2, 1, 2], 128);
const turret = (lengths) => at(0, 55 * lengths.length - 311, rows(lengths, 110));

export const buildings = {
  castle: () => castle,
  towers: (size) => (
    repeated(size ? 5 : 3, 400, (place) => (place % 2 ? turret(size < 2 ? [1, 2, 1] : [1, 2, 1, 2]) : tower))),
  barn: () => barn,
  cottages: (size) => repeated(size ? 3 : 2, 690, cottage(size < 2 ? [2, 2] : [2, 3, 2])),
  windmill: (size) => windmill(4 + size),
  sailboat: () => sailboat,
  heart: () => heart,
  forest: (size) => repeated(3, size < 2 ? 600 : 655, (place) => fir(size > place ? 4 : 3)),
  mushrooms: (size) => repeated(3, 655, (place) => mushroom(size < 2 ? 3 : 4, size > place ? [3, 4] : [2, 3])),
};
