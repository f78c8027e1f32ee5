// Drawings are SVG markup in units, y down: strings, or nested arrays of them in which falsy entries are skipped.
import { createHash } from 'node:crypto';

const definitions = new Map();
const camelCaseAttributes = /^(viewBox|stdDeviation|baseFrequency|numOctaves|\w+Units|\w+Transform|\w+Selector)$/;

const join = (drawing) => [drawing].flat(Infinity).filter(Boolean).join('');
const tidy = (value) => (typeof value === 'number' ? Number(value.toFixed(3)) : value);
const attributeName = (key) => (camelCaseAttributes.test(key) ? key : key.replace(/[A-Z]/g, '-$&').toLowerCase());

/** Any element; `strokeWidth` becomes `stroke-width`, and undefined attributes are left out. */
export function element(tag, attributes = {}, ...children) {
  const given = Object.entries(attributes).filter(([, value]) => value !== undefined);
  const list = given.map(([key, value]) => ` ${attributeName(key)}="${tidy(value)}"`).join('');
  return `<${tag}${list}>${join(children)}</${tag}>`;
}

/** Defines a gradient, filter, clip or mask and gives its `url(#id)`. Pictures pick up the definitions they use. */
export function define(tag, attributes, ...children) {
  const id = `def-${createHash('sha1').update(element(tag, attributes, children)).digest('hex').slice(0, 12)}`;
  definitions.set(id, element(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

function definitionsFor(body) {
  const idsIn = (markup) => markup.match(/def-[0-9a-f]{12}/g) ?? [];
  const used = new Set(idsIn(body));
  for (const id of used) idsIn(definitions.get(id)).forEach((inner) => used.add(inner));
  return [...used].map((id) => definitions.get(id));
}

/** A drawing with a size, which is what becomes a frame or an image. */
export function picture(width, height, ...drawing) {
  const body = join(drawing);
  const root = { xmlns: 'http://www.w3.org/2000/svg', 'xmlns:xlink': 'http://www.w3.org/1999/xlink', width, height };
  return { width, height, body, svg: element('svg', root, element('defs', {}, definitionsFor(body)), body) };
}

export const group = (attributes, ...drawing) => element('g', attributes, drawing);

/** Moves a drawing's origin to (x, y), turning it (degrees, clockwise) and scaling it (a number or [x, y]) there. */
export function at(x, y, drawing, { scale = 1, rotate = 0, ...attributes } = {}) {
  const transform = `translate(${tidy(x)} ${tidy(y)}) rotate(${tidy(rotate)}) scale(${[scale].flat().map(tidy)})`;
  return group({ transform, ...attributes }, drawing);
}

/** Draws one picture inside another, centred on (x, y); the options are those of `at`. */
export const place = (inner, x, y, options) => at(x, y, at(-inner.width / 2, -inner.height / 2, inner.body), options);

export const clipped = (shape, ...drawing) => group({ clipPath: define('clipPath', {}, shape) }, drawing);
