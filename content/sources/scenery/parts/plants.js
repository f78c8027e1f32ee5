// Trees and undergrowth. Each stands on the origin and takes a dice roll and the season.
import { mix, times } from '#art';
import {
  across, ball, column, domed, dot, downward, groundShadow, ink, line, oval, polygon, put, repeat, ring, roundedLoop,
  scalloped, shaded, shape, sunlit,
} from './brush.js';

const BARK = '#94603a';
export const SNOW = domed('#ffffff', '#f4f9ff', '#c6dcf5');

/** A leaf that grows upward from the origin, its right half in shade. */
export const leaf = (length, width, color) =>
  shape(ink`M0 0C${-width} ${-length * 0.25} ${-width * 0.8} ${-length * 0.75} 0 ${-length}`
    + ink`C${width * 0.8} ${-length * 0.75} ${width} ${-length * 0.25} 0 0Z`, downward(sunlit(color, 0.45), color))
  + shape(ink`M0 ${-length}C${width * 0.8} ${-length * 0.75} ${width} ${-length * 0.25} 0 0Z`, shaded(color, 0.6),
    0.35);

/** Leaves spread over `spread` degrees to either side, the outer ones behind. */
export function fan(count, length, width, color, spread) {
  const sides = times(count, (i) => (count > 1 ? (2 * i) / (count - 1) - 1 : 0));
  sides.sort((a, b) => Math.abs(b) - Math.abs(a));
  const turned = (side) => leaf(length * (1 - 0.2 * Math.abs(side)), width, shaded(color, 0.3 * Math.abs(side)));
  return sides.map((side) => put(0, 0, turned(side), 1, side * spread)).join('');
}

/** Up to `count` copies of `draw`, spread evenly over an ellipse. */
export const sprinkle = (roll, count, x, y, rx, ry, draw) =>
  repeat(count, (i) => {
    const [angle, reach] = [i * 2.4 + roll.around(0.4), Math.sqrt((i + 0.5) / count)];
    return draw(x + Math.cos(angle) * reach * rx, y + Math.sin(angle) * reach * ry);
  });

const CLUMPS = [[0.45, 0.38], [-0.1, 0.48], [-0.55, 0.3], [0.55, -0.12], [0.05, 0.05], [0.22, -0.5], [-0.52, -0.12],
  [-0.22, -0.48]];

/** A mass of leaves: clumps that brighten toward the sun. */
export function crown(roll, x, y, rx, ry, color, snowy = false) {
  const clump = ([u, v]) => {
    const sun = -(u * 0.5 + v);
    const tone = sun > 0 ? sunlit(color, sun * 0.3) : shaded(color, -sun * 0.45);
    const [cx, cy] = [x + (u + roll.around(0.06)) * rx, y + (v + roll.around(0.06)) * ry];
    const dab = (px, py) =>
      put(px, py, oval(0, 0, rx * 0.055, rx * 0.03, sunlit(tone, 0.65), 0.75), 1, roll.around(50));
    return shape(scalloped(roll, cx, cy, rx * 0.43, ry * 0.41, 9), domed(sunlit(tone, 0.35), tone, shaded(tone, 0.3)))
      + sprinkle(roll, 4, cx - rx * 0.08, cy - ry * 0.14, rx * 0.26, ry * 0.2, dab)
      + (snowy && v < 0.1 ? shape(scalloped(roll, cx, cy - ry * 0.22, rx * 0.38, ry * 0.22, 7), SNOW) : '');
  };
  return shape(scalloped(roll, x + rx * 0.02, y + ry * 0.04, rx * 0.95, ry * 0.93, 15), shaded(color, 0.65))
    + CLUMPS.map(clump).join('');
}

const trunk = (width, height, color = BARK) =>
  shape(ink`M${-width * 1.7} 2Q${-width * 0.8} -8 ${-width * 0.7} ${-height}H${width * 0.7}`
    + ink`Q${width * 0.8} -8 ${width * 1.7} 2Q0 9 ${-width * 1.7} 2Z`, column(color));

export function oak(roll, season, color = roll.pick(season.leaves)) {
  const boughs = line('M0 -44Q-22 -58 -32 -84M2 -50Q22 -60 32 -88', shaded(BARK, 0.4), 9);
  return groundShadow(85) + boughs + trunk(13, 90) + crown(roll, 0, -140, 92, 78, color, season.snowy);
}

export function orchardTree(roll, season) {
  const fruit = (x, y) => dot(x, y, 8.5, ball(season.fruit)) + dot(x - 3, y - 3, 2.2, '#ffffff', 0.7);
  return oak(roll, season, season.hedge) + sprinkle(roll, 11, 0, -138, 76, 60, fruit);
}

export function blossomTree(roll, season) {
  const petal = (x, y) => oval(x, y, 4, 2.4, '#ffe3ee');
  return sprinkle(roll, 18, 10, 4, 90, 20, petal) + oak(roll, season, roll.pick(['#ff9fc4', '#ffb9d6', '#f58ac0']))
    + sprinkle(roll, 16, -6, -144, 78, 62, (x, y) => dot(x, y, 3.6, '#fff5fa'));
}

export function birch(roll, season) {
  const marks = repeat(5, (i) => line(ink`M${i % 2 ? 0 : -5} ${-14 - i * 16}h5`, '#4d4a52', 3));
  return groundShadow(55) + trunk(8, 120, '#f3eee4') + marks
    + crown(roll, 0, -165, 58, 84, sunlit(roll.pick(season.leaves), 0.15), season.snowy);
}

export const cypress = (roll, season) =>
  groundShadow(40) + trunk(7, 40) + crown(roll, 0, -88, 38, 72, shaded(season.hedge, 0.3))
  + crown(roll, 0, -160, 26, 66, shaded(season.hedge, 0.15));

export function pine(roll, season) {
  const color = roll.pick(['#2f9160', '#3a9c58', '#2a8666']);
  const skirt = (half, top, foot) => ink`M0 ${top}Q${half * 0.4} ${(top + foot) / 2 + 8} ${half} ${foot}`
    + repeat(4, (i) => ink`q${-half / 4} 16 ${-half / 2} ${[6, 2, -2, -6][i]}`)
    + ink`Q${-half * 0.4} ${(top + foot) / 2 + 8} 0 ${top}Z`;
  const tier = (i) => {
    const [half, foot] = [74 - i * 14, -40 - i * 42];
    return shape(skirt(half, foot - 80, foot + 6), shaded(color, 0.8))
      + shape(skirt(half, foot - 84, foot), across(sunlit(color, 0.45), color, shaded(color, 0.5)))
      + (season.snowy ? shape(skirt(half * 0.74, foot - 86, foot - 18), SNOW) : '');
  };
  return groundShadow(65) + trunk(10, 50) + repeat(4, tier);
}

export function palm(roll) {
  const lean = roll.around(42);
  const frond = (angle) => {
    const blade = shape('M0 0Q48 -58 112 6L92 -4 90 10 72 -8 68 6 52 -10 46 4 32 -8 26 4Z',
      downward('#9ad848', '#2f9648')) + line('M0 0Q52 -40 106 2', '#2f8a40', 2, 0.6);
    return put(0, 0, blade, 1, angle + roll.around(6));
  };
  const side = () => [34, 2, -36].map(frond).join('');
  const bends = repeat(9, (i) => {
    const segment = polygon([[-9, 3], [9, 3], [12, -23], [-12, -23]], column('#b98a52'));
    return put(lean * (i / 9) ** 2, -i * 21, segment, 1.15 - i * 0.04, (lean * i) / 16);
  });
  const nuts = [[-9, 10], [9, 11], [0, 18]].map(([x, y]) => dot(x, y, 10, ball('#8a5a30'))).join('');
  return groundShadow(65) + bends + put(lean, -192, `${nuts}${side()}<g transform="scale(-1 1)">${side()}</g>`);
}

export function cactus(roll) {
  const limbs = ink`M0 -14V-140M0 -58H-22Q-40 -58 -40 -78V${roll.between(-116, -96)}M0 -78H22Q40 -78 40 -96V-120`;
  return groundShadow(48) + line(limbs, '#2f8656', 30) + put(-3, -1, line(limbs, '#55b060', 22))
    + put(-7, -2, line(limbs, '#9ad878', 5, 0.8)) + put(0, -154, bloom('#ff6f9c'), 1.2);
}

export function bloom(color) {
  const petal = (i) => dot(Math.cos(i * 1.257) * 5.6, Math.sin(i * 1.257) * 4.8, 4.4, color);
  return repeat(5, petal) + dot(0, 0, 3.2, color === '#ffe14d' ? '#f08a24' : '#ffcf33');
}

export function bush(roll, season) {
  const color = roll.pick(season.flowers);
  const blooms = roll.chance(0.5) ? sprinkle(roll, 7, 0, -34, 46, 24, (x, y) => put(x, y, bloom(color), 0.75)) : '';
  const berries = sprinkle(roll, 6, 0, -20, 42, 14, (x, y) => dot(x, y, 4, '#e8383c'));
  return groundShadow(56) + crown(roll, 0, -32, 58, 38, season.hedge, season.snowy) + (season.snowy ? berries : blooms);
}

export const fern = (roll, season) => groundShadow(44) + fan(9, roll.between(70, 90), 13, season.hedge, 78);

export const tuft = (color, opacity) =>
  shape('M-11 0Q-12 -10 -18 -17Q-8 -13 -5 -5Q-5 -17 -1 -26Q4 -16 4 -5Q8 -14 17 -18Q12 -9 11 0Z', color, opacity);

export function flowers(roll, season) {
  const color = roll.pick(season.flowers);
  const stalk = (x, y) =>
    put(x, y, tuft(shaded(season.hedge, 0.1)), 0.85) + put(x, y - 21, bloom(color), roll.between(0.8, 1.1));
  return sprinkle(roll, 6, 0, 0, 44, 15, stalk);
}

export function rocks(roll, season) {
  const stone = (x, y, size) => shape(roundedLoop(ring(roll, x, y - size * 0.5, size * 1.15, size * 0.85, 6, 0.14)),
    domed(mix(season.stone, '#ffffff', 0.5), season.stone, shaded(season.stone, 0.55)))
    + (season.snowy ? oval(x - 2, y - size * 0.95, size * 0.7, size * 0.3, SNOW) : '');
  return groundShadow(40) + stone(-6, -2, 30) + stone(28, 4, 17) + stone(-32, 6, 11);
}

export function mushrooms() {
  const spots = [[-9, -27], [3, -33], [11, -25]].map(([x, y]) => dot(x, y, 3, '#fff6e8')).join('');
  const one = trunk(5, 22, '#f8ecd4') + shape('M-21 -19C-20 -45 20 -45 21 -19Q0 -12 -21 -19Z', ball('#e8453a')) + spots;
  return groundShadow(26) + one + put(24, 6, one, 0.62, 10);
}

export function reeds(roll) {
  const cattail = (i) => put(i * 11 - 11, 0, line('M0 0V-66', '#5d9638', 2.5) + line('M0 -44V-60', '#84502c', 8), 1,
    i * 9 - 9 + roll.around(4));
  return fan(6, 52, 5, '#5cab3e', 38) + repeat(3, cattail);
}

export function pumpkin() {
  const rib = ([x, rx]) => oval(x, -19, rx, 20, ball('#f58a1f'));
  return line('M0 -36q0 -9 7 -12', '#5d7a2c', 6) + [[-15, 14], [15, 14], [-7, 12], [7, 12], [0, 9]].map(rib).join('');
}
