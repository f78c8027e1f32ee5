// Every shape ends with its style: a fill, or an object of SVG attributes.
import { times } from './random.js';
import { element } from './svg.js';

const shape = (tag, geometry, style) => (
  element(tag, { ...geometry, ...(typeof style === 'string' ? { fill: style } : style) }));

export const rect = (x, y, width, height, radius, style) => shape('rect', { x, y, width, height, rx: radius }, style);
export const circle = (cx, cy, r, style) => shape('circle', { cx, cy, r }, style);
export const ellipse = (cx, cy, rx, ry, style) => shape('ellipse', { cx, cy, rx, ry }, style);
export const path = (d, style) => shape('path', { d }, style);

export function polygon(points, style) {
  return shape('polygon', { points: points.map((point) => point.map((value) => value.toFixed(2))).join(' ') }, style);
}

/** A star with a tip straight up. */
export function star(cx, cy, outer, inner, style, tips = 5) {
  return polygon(times(2 * tips, (i) => {
    const [angle, radius] = [i * Math.PI / tips, i % 2 ? inner : outer];
    return [cx + radius * Math.sin(angle), cy - radius * Math.cos(angle)];
  }), style);
}

/** A four-pointed glint. */
export function sparkle(cx, cy, r, style = '#ffffff') {
  const toward = (dx, dy) => `Q${cx} ${cy} ${cx + dx} ${cy + dy}`;
  return path(`M${cx} ${cy - r}${toward(r, 0)}${toward(0, r)}${toward(-r, 0)}${toward(0, -r)}Z`, style);
}

/** The style of a rounded line, or with a fill that of an outlined shape. */
export function stroke(colour, width, fill = 'none') {
  return { fill, stroke: colour, strokeWidth: width, strokeLinejoin: 'round', strokeLinecap: 'round' };
}
