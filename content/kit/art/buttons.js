import {
  alpha, at, clipped, darken, ellipse, mix, outlined, palette, picture, rect, shadowed, stroke, vertical,
} from '#art';
import { symbols } from './symbols.js';

/** A glossy lozenge on a darker lip, with its shadow, filling a box; `roundness` 0.5 makes its ends round. */
export function plumpShape(width, height, { light, base, dark, edge }, roundness = 0.36) {
  const [margin, lip, rim] = [height * 0.05, height * 0.085, Math.max(3, height * 0.03)];
  const [x, y, w, h] = [margin, rim, width - 2 * margin, height - 2 * margin - rim];
  const radius = h * roundness;
  const face = (style) => rect(x, y, w, h - lip, Math.min(radius, (h - lip) / 2), style);
  const inset = h * (0.08 + Math.max(0, roundness - 0.36) * 0.5);
  const glossFill = vertical('#ffffff99', '#ffffff14');
  return [
    shadowed(rect(x, y, w, h, radius, stroke(edge, 2 * rim, edge)), { dy: margin * 0.6, blur: margin * 0.35 }),
    rect(x, y, w, h, radius, darken(dark, 0.2)),
    face(vertical(light, [0.5, base], mix(base, dark, 0.7))),
    clipped(face(), face(stroke(vertical('#ffffffb0', alpha(light, 0.1), alpha(light, 0.6)), rim * 1.8)),
      rect(x + inset, y + h * 0.07, w - 2 * inset, h * 0.36, radius * 0.62, glossFill)),
    at(x + inset + h * 0.15, y + h * 0.2, ellipse(0, 0, h * 0.085, h * 0.048, '#ffffffe6'), { rotate: -32 }),
  ];
}

export const buttonArt = (colour, width, height) => picture(width, height, plumpShape(width, height, palette[colour]));

/** A button showing one of `symbols`, or any drawing about the origin in a box of 100 units. */
export function iconButtonArt(sign, { colour = 'orange', size = 140, square = false } = {}) {
  const material = palette[colour];
  const drawing = symbols[sign] ? outlined(symbols[sign], material.edge, 5) : sign;
  return picture(size, size,
    plumpShape(size, size, material, square ? 0.28 : 0.5),
    drawing && at(size / 2, size * 0.43, drawing, { scale: size * 0.0053 }));
}
