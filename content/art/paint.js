// Gradients, to be used as fills, and effects, which wrap a drawing.
import { palette } from './palette.js';
import { define, element, group } from './svg.js';

/** A stop is a colour, spaced evenly, or `[offset, colour]`. Colours may be '#rrggbbaa'. */
function stopsOf(stops) {
  return stops.map((stop, index) => {
    const [offset, colour] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
    return element('stop', { offset, stopColor: colour });
  });
}

/** `line` holds x1, y1, x2 and y2 as fractions of the shape's box. */
export const linear = (line, ...stops) => define('linearGradient', line, stopsOf(stops));
export const vertical = (...stops) => linear({ x1: 0, y1: 0, x2: 0, y2: 1 }, ...stops);
export const horizontal = (...stops) => linear({ x1: 0, y1: 0, x2: 1, y2: 0 }, ...stops);
export const radial = (...stops) => define('radialGradient', {}, stopsOf(stops));

/** A material of the palette, lit from above. */
export const lit = ({ light, base, dark }) => vertical(light, base, dark);

/** A material of the palette as a ball. */
export function rounded({ light, base, dark }) {
  return define('radialGradient', { cx: 0.38, cy: 0.3, r: 0.75 }, stopsOf([light, base, dark]));
}

export function filtered(drawing, ...primitives) {
  const region = { x: '-40%', y: '-40%', width: '180%', height: '180%', colorInterpolationFilters: 'sRGB' };
  return group({ filter: define('filter', region, primitives) }, drawing);
}

export const blurred = (drawing, blur) => filtered(drawing, element('feGaussianBlur', { stdDeviation: blur }));

export function shadowed(drawing, { dx = 0, dy = 5, blur = 4, colour = palette.shadow, opacity = 0.4 } = {}) {
  const shadow = { dx, dy, stdDeviation: blur, floodColor: colour, floodOpacity: opacity };
  return filtered(drawing, element('feDropShadow', shadow));
}

export function glowing(drawing, colour = palette.gold.light, blur = 10) {
  return shadowed(drawing, { dy: 0, blur, colour, opacity: 1 });
}

/** A rounded border about `width` thick around whatever is drawn, like a sticker's. */
export function outlined(drawing, colour = palette.ink, width = 4) {
  return filtered(drawing,
    element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: width * 0.7 }),
    element('feComponentTransfer', { result: 'grown' },
      element('feFuncA', { type: 'linear', slope: 14, intercept: -0.6 })),
    element('feFlood', { floodColor: colour }),
    element('feComposite', { in2: 'grown', operator: 'in' }),
    element('feComposite', { in: 'SourceGraphic', operator: 'over' }));
}

export const greyed = (drawing) => filtered(drawing, element('feColorMatrix', { type: 'saturate', values: 0 }));
