// Wood, parchment and cloth. The grain runs along each plank, so that nine-slicing only ever lengthens it.
import {
  alpha, at, blurred, circle, clipped, darken, ellipse, horizontal, lit, mix, palette, path, picture, radial, rect,
  rounded, seededRandom, shadowed, stroke, times, vertical,
} from '#art';

const { wood, parchment, gold, grass } = palette;

function grain(length, breadth, seed) {
  const { between } = seededRandom(seed);
  const count = Math.round(breadth / 7);
  return times(count, (i) => {
    const [x, y] = [(i % 2 * 0.4 + between(-0.15, 0.15)) * length, (i + 0.5) * breadth / count];
    const run = between(0.4, 0.7) * length;
    const colour = i % 3 === 1 ? alpha('#ffe0a8', 0.3) : alpha(wood.edge, between(0.12, 0.26));
    const wave = `M${x} ${y}q${run / 4} ${between(-4, 4)} ${run / 2} 0t${run / 2} 0`;
    return path(wave, stroke(colour, between(1.5, 3.2)));
  });
}

export function nail(x, y, radius = 11) {
  const head = circle(x, y, radius, stroke(gold.edge, 2, rounded(gold)));
  return [circle(x, y + 2, radius + 2, alpha(wood.edge, 0.5)), head];
}

/** A bevelled board with its outline and shadow; `marks` are drawn on its surface. */
function board(x, y, width, height, radius, fill, marks) {
  const shape = (style) => rect(x, y, width, height, radius, style);
  return [
    shadowed(shape(stroke(wood.edge, 11, wood.edge)), { dy: 8, blur: 5, opacity: 0.5 }),
    shape(fill),
    clipped(shape(), at(x, y, marks),
      rect(x - 3, y + 2, width + 6, height + 20, radius + 2, stroke('#ffe2a8a6', 7)),
      rect(x - 6, y - 20, width + 12, height + 18, radius + 4, stroke(alpha(wood.edge, 0.35), 14))),
  ];
}

/** A hollow: shaded along its upper rim, with a lit lower lip. */
function hollow(x, y, width, height, radius, fill, edge, depth) {
  const shape = (style) => rect(x, y, width, height, radius, style);
  const shade = rect(x - 2, y, width + 4, height + depth, radius, stroke(alpha(edge, 0.45), depth * 1.5));
  return [
    rect(x - 2, y + 1, width + 4, height + 5, radius + 2, '#fff3d099'),
    shape(fill),
    clipped(shape(), blurred(shade, depth / 2.5)),
    shape(stroke(edge, 3.5)),
  ];
}

export function dialogFrameArt(width, height) {
  const [margin, border] = [22, 50];
  const [w, h, inner] = [width - 2 * margin, height - 2 * margin, margin + border];
  const post = (x, seed) => at(x, border, grain(h - 2 * border, border, seed), { rotate: 90 });
  const timber = [grain(w, border, 1), at(0, h - border, grain(w, border, 2)), post(border, 3), post(w, 4)];
  const paper = radial(parchment.light, [0.7, mix(parchment.light, parchment.base, 0.6)], parchment.base);
  const [innerWidth, innerHeight] = [width - 2 * inner, height - 2 * inner];
  return picture(width, height,
    board(margin, margin - 4, w, h + 2, 74, vertical(wood.light, [0.3, '#cd8a45'], '#b06c30'), timber),
    hollow(inner, inner - 4, innerWidth, innerHeight, 40, paper, '#7a4019', 14),
    rect(inner + 20, inner + 16, innerWidth - 40, innerHeight - 40, 26, stroke(alpha(parchment.edge, 0.35), 3)),
    [margin + 40, width - margin - 40].map((x) => [nail(x, margin + 36), nail(x, height - margin - 46)]));
}

export function plankArt(width, height, tone = wood) {
  const [w, h] = [width - 28, height - 30];
  return picture(width, height, board(14, 8, w, h, 34, lit(tone), grain(w, h, 7)),
    nail(42, 8 + h / 2, 9), nail(width - 42, 8 + h / 2, 9));
}

const darkWood = { light: '#b9692e', base: '#9a4f20', dark: '#7a3a16' };
export const signArt = (width, height) => plankArt(width, height, darkWood);

export function ribbonArt(width, height, { light, base, dark, edge }) {
  const [top, bottom, drop] = [8, height - 46, 28];
  const tail = [
    path(`M120 ${top + drop}H10L42 ${(top + bottom) / 2 + drop}L10 ${bottom + drop}H120Z`,
      stroke(edge, 6, horizontal(base, darken(dark, 0.2)))),
    path(`M70 ${bottom - 4}H120V${bottom + drop}Z`, stroke(edge, 6, edge)),
  ];
  const trim = (y) => rect(69, y, width - 138, 5, 0, gold.base);
  return picture(width, height, shadowed([
    tail, at(width, 0, tail, { scale: [-1, 1] }),
    rect(66, top, width - 132, bottom - top, 14, stroke(edge, 6, vertical(light, [0.3, base], dark))),
    trim(top + 12), trim(bottom - 17),
  ]));
}

/** A recess in the parchment, to group things in. */
export const wellArt = (size) => picture(size, size, hollow(5, 4, size - 10, size - 13, 32, '#f2d9a2', '#cda05c', 7));

/** A raised tile, for an item in a row or list. */
export function tileArt(size, { light, base, dark, edge }) {
  const shape = (height, style) => rect(10, 6, size - 20, height, 32, style);
  return picture(size, size,
    shadowed(shape(size - 22, stroke(edge, 8, edge)), { dy: 4, blur: 3, opacity: 0.3 }),
    shape(size - 22, dark), shape(size - 32, vertical(light, base)),
    rect(14, 10, size - 28, size - 40, 28, stroke('#ffffff99', 3)));
}

/** A dark slot in a light rim, for counters and as the track of a progress bar. */
export function slotArt(width, height) {
  const rim = height * 0.11;
  const [w, h] = [width - 12, height - 14];
  const depth = vertical('#4a220c', '#7d441d');
  return picture(width, height,
    shadowed(rect(6, 4, w, h, h / 2, stroke(wood.edge, 4, vertical('#ffe9b8', wood.light))), { dy: 3, blur: 2 }),
    rect(6 + rim, 4 + rim, w - 2 * rim, h - 2 * rim, h / 2 - rim, stroke(wood.edge, 2, depth)));
}

export function barFillArt(width, height, material) {
  return picture(width, height,
    rect(1, 1, width - 2, height - 2, height / 2 - 1, lit(material)),
    rect(height * 0.3, height * 0.13, width - height * 0.6, height * 0.26, height * 0.13, '#ffffff80'));
}

function leaf(angle, length) {
  const blade = path('M0 0C22-34 70-30 100 0C70 30 22 34 0 0Z', stroke(grass.edge, 5, lit(grass)));
  return at(0, 0, [blade, path('M8 0H74', stroke(alpha(grass.edge, 0.55), 4))], { rotate: angle, scale: length / 100 });
}

function flower(x, y, scale, petal, edge) {
  const petals = times(8, (i) => at(0, 0, ellipse(0, -24, 11, 17, stroke(edge, 2.5, petal)), { rotate: i * 45 + 10 }));
  return at(x, y, [petals, circle(0, 0, 14, stroke(gold.edge, 2.5, rounded(palette.orange)))], { scale });
}

/** Leaves and flowers that point left, to tuck against a sign or a corner. */
export function sprigArt() {
  const leaves = [leaf(250, 78), leaf(105, 72), leaf(212, 104), leaf(142, 96), leaf(178, 122)];
  return picture(210, 190, shadowed([
    at(138, 92, leaves),
    flower(104, 122, 0.62, palette.pink.light, palette.pink.dark),
    flower(140, 88, 1, '#ffffff', '#b89a78'),
  ], { dy: 4, blur: 3 }));
}

/** Rays to turn behind a prize. */
export function raysArt(size) {
  const r = size / 2;
  const rays = times(12, (i) => path(`M0 0L${-r * 0.14} ${-r}H${r * 0.14}Z`, { transform: `rotate(${i * 30})` }));
  return picture(size, size, at(r, r, [
    circle(0, 0, r * 0.75, radial('#fff6c8ff', '#ffd84a70', '#ffc83000')),
    clipped(rays, circle(0, 0, r, radial('#fffbe0ff', '#ffe36ab0', '#ffd23c00'))),
  ]));
}
