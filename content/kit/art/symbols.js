// White signs for buttons, each drawn about the origin in a box of 100 units.
import { at, circle, path, rect, stroke, times } from '#art';

const white = '#ffffff';
const line = (d, width = 20) => path(d, stroke(white, width));
const solid = (d) => path(d, stroke(white, 10, white));
const tooth = rect(-9, -47, 18, 20, 5, white);

export const symbols = {
  cross: line('M-28-28L28 28M28-28L-28 28', 24),
  check: line('M-34 2L-10 28L35-27', 23),
  plus: line('M0-34V34M-34 0H34', 25),
  minus: line('M-34 0H34', 25),
  left: line('M13-33L-20 0L13 33', 23),
  right: line('M-13-33L20 0L-13 33', 23),
  play: solid('M-20-32L34 0L-20 32Z'),
  pause: line('M-18-28V28M18-28V28', 23),
  undo: [line('M-18-16H10A25 25 0 0 1 10 34H-18', 17), solid('M-16-38V6L-42-16Z')],
  home: solid('M0-40L42-2H30V34H13V8H-13V34H-30V-2H-42Z'),
  gear: [circle(0, 0, 24, stroke(white, 20)), times(8, (i) => at(0, 0, tooth, { rotate: i * 45 }))],
  music: [line('M-14 26V-28L32-38V16', 12), circle(-26, 27, 17, white), circle(20, 17, 17, white)],
  sound: [solid('M-40-12H-24L-2-32V32L-24 12H-40Z'), line('M17-14Q27 0 17 14M30-29Q51 0 30 29', 9)],
  mail: [rect(-40, -28, 80, 56, 8, stroke(white, 10)), line('M-37-24L0 6L37-24', 10)],
  info: [line('M0-6V34'), circle(0, -34, 12, white)],
};
