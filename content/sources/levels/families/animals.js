// Animals. Eyes, claws and wing tips lie on top, so that they are dealt face up.
import {
  at, bend, card, column, curve, flat, lean, line, mirrored, reflected, reversed, ridged, rows, slide, stencil, steps,
  tuft, turned, woven,
} from '../shapes/index.js';

const wings = [`
  ..3.3
  .2.2.
  1....
  .2...
  ..3..`, `
  ..3.3.3
  .2.2.2.
  1.1.1..
  .2.2...
  ..3.3..`].map((drawing) => stencil(drawing, 130));

export const butterfly = (size) => flat(
  mirrored(size ? at(410, 0, wings[1]) : at(330, 0, wings[0])), slide(3, [0, -170], [0, 100]));

export const fish = (size) => flat(
  at(-620, 0, reflected(line(3, [90, 60], [-150, 220]))),
  at(150, 0, turned(90, size
    ? ridged(135, rows([1, 2, 3, 4, 3, 4, 3, 2, 1], 135))
    : ridged(0, rows([1, 2, 3, 4, 3, 2, 1], 170)))));

const crabLeg = (length, i) => bend(length, [380, -70 - i * 170], [600, -20 - i * 170], [800 - i * 90, -90 - i * 175]);

const crab = (size) => flat(
  mirrored(steps(2).map((i) => crabLeg(size < 2 ? 3 : 4, i))),
  mirrored(line(2, [370, 90], [520, 190]), card(700, 200, 80), card(590, 265, 10)),
  at(0, -110, size ? rows([4, 5, 4], 110) : rows([5, 4], 130)), mirrored(card(110, 190)));

export const owl = (size) => flat(
  mirrored(card(250, 265, 30)),
  mirrored(line(4 + size, [330, -40], [760, 130]), line(3 + size, [330, -230], [680, -130])),
  at(0, -50, reversed(rows([3, 2, 3, 2], 140))), mirrored(card(110, 190)));

const bull = (size) => flat(
  mirrored(bend(size ? 6 : 5, [330, 110], [760, 20], [800, 265]), line(2, [330, -110], [480, -150])),
  at(0, 40, rows([3, 4, 3, 2], 120)), mirrored(card(85, -265)));

const cat = (size) => flat(
  mirrored(line(2, [270, 170], [315, 265])),
  mirrored(line(size ? 4 : 3, [440, 10], [820, 110]), line(size ? 4 : 3, [380, -165], [780, -230])),
  at(0, -80, ridged(-60, rows([4, 5, 4, 3], 120))), mirrored(card(150, 90)), card(0, -150));

const gull = (size) => flat(
  mirrored(woven(3, bend(size ? 9 : 7, [size ? 110 : 130, 0], [400, 420], [880, 130], lean.across))),
  at(0, -200, turned(180, tuft(5, 18))), slide(3, [0, -80], [0, 170]));

const coil = (t) => [-860 + 1500 * t, 170 * Math.sin(t * 2 * Math.PI)];

const snake = () => flat(
  woven(3, curve(21, coil, lean.across)),
  at(640, 0, turned(45, at(0, 130, reversed(rows([1, 2], 120))))));

const dragonfly = (size) => flat(
  mirrored(line(4 + size, [200, 130], [780, 230]), line(4 + size, [200, -70], [700, -210])),
  reversed(column(5, 110)), mirrored(card(85, 265)));

export const animals = { butterfly, fish, crab, owl, bull, cat, gull, snake, dragonfly };
