// What makes a stall look like the county fair: bulbs, bunting, awnings and balloons.
import {
  alpha, at, circle, clipped, darken, ellipse, lit, palette, path, radial, rect, rounded, shadowed, stroke, times,
  vertical,
} from '#art';

const { gold, red, blue, green, pink, teal, wood } = palette;
export const cream = { light: '#fffdf4', base: '#fff0d0', dark: '#e8c894', edge: '#8a5426' };
const festive = [red, gold, blue, green, pink, teal];

export const halo = (x, y, radius) => circle(x, y, radius, radial('#ffffff', [0.3, '#fff6b8f0'], [0.5, '#ffd24a80'],
  '#ffb02000'));

/** A bulb in its socket, switched off. A `halo` over it lights it. */
export const bulb = (x, y, radius) => [
  circle(x, y + 1, radius * 1.3, stroke(gold.edge, 2, gold.dark)),
  circle(x, y, radius, rounded({ light: '#fff6d0', base: '#ffc860', dark: '#d98420' })),
];

/** `draw(x, y, slope in degrees, index)` at even steps along a cord that sags between two points. */
function hung([x1, y1], [x2, y2], sag, count, draw) {
  const cord = path(`M${x1} ${y1}Q${(x1 + x2) / 2} ${(y1 + y2) / 2 + 2 * sag} ${x2} ${y2}`, stroke(wood.edge, 4));
  return [cord, times(count, (i) => {
    const t = (i + 0.5) / count;
    const slope = Math.atan((y2 - y1 + 4 * sag * (1 - 2 * t)) / (x2 - x1)) * 180 / Math.PI;
    return draw(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t), slope, i);
  })];
}

export function bunting(from, to, sag, count, size = 1) {
  return hung(from, to, sag, count, (x, y, rotate, i) => {
    const cloth = festive[i % festive.length];
    return at(x, y, path('M-30 0H30L0 76Z', stroke(cloth.edge, 3, lit(cloth))), { rotate, scale: size });
  });
}

export function fairyLights(from, to, sag, count) {
  return hung(from, to, sag, count, (x, y) => [
    rect(x - 4, y, 8, 10, 2, wood.edge), halo(x, y + 18, 36), ellipse(x, y + 18, 8, 11, '#fffbe0')]);
}

/** Striped cloth with a scalloped hem, hanging from y = 0 and widening from `top` to `bottom` about x = 0. */
export function awning({ top, bottom, height, stripes, colour = red }) {
  const edgeAt = (i, width) => (i / stripes - 0.5) * width;
  const half = bottom / stripes / 2;
  return times(stripes, (i) => {
    const cloth = i % 2 ? cream : colour;
    const [left, right] = [edgeAt(i, bottom), edgeAt(i + 1, bottom)];
    const outlined = (fill) => stroke(colour.edge, Math.min(4, half / 8), fill);
    return [
      path(`M${edgeAt(i, top)} 0H${edgeAt(i + 1, top)}L${right} ${height}H${left}Z`,
        outlined(vertical(cloth.base, cloth.light))),
      path(`M${left} ${height}v${half * 0.3}a${half} ${half * 0.8} 0 0 0 ${2 * half} 0v${-half * 0.3}Z`,
        outlined(vertical(cloth.base, cloth.dark))),
    ];
  });
}

/** Upright boards that fill `shape`, a function from a style to a drawing within the box. */
export function boarding(shape, [x, y, width, height], tone, breadth = 70) {
  const seam = (left) => [rect(left, y, 4, height, 0, alpha(tone.edge, 0.45)),
    rect(left + 4, y, 3, height, 0, alpha(tone.light, 0.35))];
  return [
    shape(stroke(tone.edge, 10, vertical(tone.base, darken(tone.dark, 0.1)))),
    clipped(shape(), times(Math.ceil(width / breadth), (i) => seam(x + i * breadth))),
  ];
}

/** A bunch of balloons tied at the origin. */
export function balloons() {
  const bunch = [[-62, -250, blue], [66, -262, green], [0, -330, pink], [-34, -178, gold], [44, -186, red]];
  return shadowed([
    bunch.map(([x, y]) => path(`M0 0Q${x * 0.2} ${y * 0.5} ${x} ${y}`, stroke(cream.base, 2.5))),
    bunch.map(([x, y, rubber]) => at(x, y, [
      path('M0 50l-8 13h16Z', stroke(rubber.edge, 2.5, rubber.dark)),
      ellipse(0, 0, 45, 54, stroke(rubber.edge, 3, rounded(rubber))),
      at(-17, -24, ellipse(0, 0, 8, 15, '#ffffffb0'), { rotate: 28 }),
    ], { rotate: x / 6 })),
  ], { opacity: 0.25 });
}
