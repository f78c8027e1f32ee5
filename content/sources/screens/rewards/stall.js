// A market stall: a striped awning over a painted back wall with shelves.
import {
  alpha, at, clipped, darken, horizontal, lit, mix, palette, path, picture, radial, rect, shadowed, stroke, times,
  vertical,
} from '#art';
import { nail } from '#kit';

const { wood } = palette;
const margin = 20;
const awningFold = 96;

function awning(width, material) {
  const stripes = 7;
  const [top, inset] = [14, 44];
  const [upper, lower] = [(width - 2 * inset) / stripes, (width - 14) / stripes];
  const cloth = { light: '#ffffff', base: '#fff6e0', dark: '#ecd5a8' };
  const stripe = (i) => {
    const { light, base, dark } = i % 2 ? cloth : material;
    const [x0, x1] = [inset + i * upper, 7 + i * lower];
    return [
      path(`M${x0} ${top}h${upper}L${x1 + lower} ${awningFold}H${x1}Z`,
        stroke(material.edge, 3, vertical(light, base))),
      path(`M${x1} ${awningFold}h${lower}v14a${lower / 2} ${lower * 0.42} 0 0 1 ${-lower} 0Z`,
        stroke(material.edge, 3, vertical(base, dark))),
    ];
  };
  const ridge = rect(inset - 12, 4, width - 2 * inset + 24, 20, 10, stroke(wood.edge, 4, lit(wood)));
  return [shadowed(times(stripes, stripe), { dy: 12, blur: 7, opacity: 0.55 }), ridge];
}

function wall(width, height, { base, dark, edge }) {
  const shape = (style) => rect(margin, awningFold, width - 2 * margin, height - awningFold - 30, 0, style);
  const seams = times(5, (i) => path(`M${margin + (i + 1) * (width - 2 * margin) / 6} 0V${height}`,
    stroke(alpha(edge, 0.35), 3)));
  const paint = horizontal(darken(edge, 0.1), mix(dark, edge, 0.3), mix(base, edge, 0.55), edge);
  return [shape(paint), clipped(shape(), seams)];
}

function shelf(width, y, thickness) {
  return [
    rect(margin, y + thickness, width - 2 * margin, 22, 0, vertical('#1c0c1070', '#1c0c1000')),
    rect(margin - 8, y, width - 2 * margin + 16, thickness, 6, stroke(wood.edge, 4, lit(wood))),
    path(`M${margin} ${y + 4}H${width - margin}`, stroke('#ffe2a8b0', 3)),
  ];
}

/** `shelves` are the heights of their tops, from the picture's top; the last one is the counter. */
export function stallArt([width, height], material, shelves) {
  const post = (x) => rect(x, awningFold, 18, height - awningFold - 20, 4,
    stroke(wood.edge, 4, horizontal(wood.light, wood.dark)));
  const counter = shelves.at(-1);
  const thickness = height - counter - 6;
  return picture(width, height,
    wall(width, height, material), post(margin - 4), post(width - margin - 14),
    shelves.slice(0, -1).map((y) => shelf(width, y, 16)),
    rect(8, counter, width - 16, thickness, 12, stroke(wood.edge, 5, lit(wood))),
    path(`M22 ${counter + 6}H${width - 22}`, stroke('#ffe2a8b0', 4)),
    [34, width - 34].map((x) => nail(x, counter + thickness / 2, 7)),
    awning(width, material));
}

/** A pool of light to stand a good in. */
export function haloArt(size) {
  return picture(size, size, rect(0, 0, size, size, 0, radial('#fff6c8c0', '#ffe68a50', '#ffd23c00')));
}

export function tagArt(width, height) {
  const { red } = palette;
  const [w, h] = [width / 2 - 6, height / 2 - 6];
  const banner = path(`M${-w} ${-h}H${w}l-12 ${h}l12 ${h}H${-w}l12 ${-h}Z`, stroke('#fff3d0', 3, lit(red)));
  return picture(width, height, at(width / 2, height / 2 - 2, shadowed(banner, { dy: 3, blur: 2 })));
}
