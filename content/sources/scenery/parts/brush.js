// What every landscape part is painted with. Light comes from the upper left; y is down.
import { mix, picture, seededRandom, times } from '#art';

const channels = (color) => [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));
const toColor = (values) => `#${values.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('')}`;
const combine = (a, b, rule) => {
  const other = channels(b);
  return toColor(channels(a).map((value, i) => rule(value, other[i])));
};

export const multiply = (a, b) => combine(a, b, (p, q) => (p * q) / 255);
/** Sunlight is warm and shade is cool, which keeps both from going grey. */
export const sunlit = (color, amount) => mix(color, combine(color, '#c8c060', (p, q) => p + q - (p * q) / 255), amount);
export const shaded = (color, amount) => mix(color, multiply(color, '#48628c'), amount);

/** A repeatable stream of choices. */
export function dice(seed) {
  const next = seededRandom(seed * 7919);
  return {
    between: next.between,
    around: (reach) => reach * (2 * next() - 1),
    chance: (share) => next() < share,
    pick: next.pick,
    seed: () => Math.floor(next() * 1e8),
  };
}

export const repeat = (count, draw) => times(count, draw).join('');

/** A template tag for markup: numbers are rounded and lists joined. */
export function ink(texts, ...values) {
  const show = (value) => {
    if (Array.isArray(value)) return value.map(show).join(' ');
    return typeof value === 'number' ? Math.round(value * 100) / 100 : value;
  };
  return texts.reduce((all, text, i) => all + show(values[i - 1]) + text);
}

const alpha = (opacity) => (opacity < 1 ? ink` fill-opacity="${opacity}"` : '');
export const shape = (d, fill, opacity = 1) => `<path d="${d}" fill="${fill}"${alpha(opacity)}/>`;
export const polygon = (points, fill, opacity) => shape(ink`M${points}Z`, fill, opacity);
export const oval = (x, y, rx, ry, fill, opacity = 1) =>
  ink`<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"${alpha(opacity)}/>`;
export const dot = (x, y, radius, fill, opacity) => oval(x, y, radius, radius, fill, opacity);
export const box = (x, y, width, height, fill, radius = 0, opacity = 1) =>
  ink`<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"${alpha(opacity)}/>`;
export const line = (d, color, width, opacity = 1) =>
  ink`<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-opacity="${opacity}"/>`;
export const put = (x, y, art, scale = 1, angle = 0) =>
  ink`<g transform="translate(${x} ${y}) rotate(${angle}) scale(${scale})">${art}</g>`;
export const mirrored = (art) => `<g transform="scale(-1 1)">${art}</g>`;

// A gradient's id spells out its recipe, so that `recolored` reaches the colours inside it.
const recipe = (kind) => (...colors) => `url(#${kind}${colors.map((color) => `_${color.slice(1)}`).join('')})`;
export const downward = recipe('down');
export const across = recipe('across');
export const domed = recipe('dome');
export const glow = recipe('glow');
export const fading = recipe('fade');
export const ball = (color) => domed(sunlit(color, 0.5), color, shaded(color, 0.4));
export const column = (color) => across(color, sunlit(color, 0.3), color, shaded(color, 0.55));

const stop = (offset, color, opacity = 1) =>
  `<stop offset="${offset}" stop-color="${color}" stop-opacity="${opacity}"/>`;

function gradient(id) {
  const [kind, ...colors] = id.split('_').map((part, i) => (i ? `#${part}` : part));
  const even = colors.map((color, i) => stop(i / (colors.length - 1), color)).join('');
  const vanishing = stop(0, colors[0]) + stop(0.5, colors[0], 0.5) + stop(1, colors[0], 0);
  const [element, geometry, stops] = {
    down: ['linearGradient', 'x2="0" y2="1"', even],
    across: ['linearGradient', '', even],
    dome: ['radialGradient', 'cx=".34" cy=".2" r=".9"', even],
    glow: ['radialGradient', '', vanishing],
    fade: ['linearGradient', 'x2="0" y2="1"', vanishing],
  }[kind];
  return `<${element} id="${id}" ${geometry}>${stops}</${element}>`;
}

/** A picture of `art`, with the gradients it names. */
export function painting(width, height, art) {
  const ids = new Set(art.match(/(?<=url\(#)(down|across|dome|glow|fade)_\w+/g));
  const definitions = [...ids].map(gradient).join('');
  return picture(width, height, `<defs>${definitions}</defs>`,
    `<g stroke-linecap="round" stroke-linejoin="round">${art}</g>`);
}

/** Passes every hexadecimal colour of `art` through `change`. Lamps are written as rgb() to stay as they are. */
export function recolored(art, change) {
  const known = new Map();
  const changed = (digits) => known.get(digits) ?? known.set(digits, change(`#${digits}`).slice(1)).get(digits);
  return art
    .replace(/"#(\w)(\w)(\w)"/g, '"#$1$1$2$2$3$3"')
    .replace(/("#|_)([0-9a-f]{6})(?=["_)])/gi, (_, lead, digits) => lead + changed(digits));
}

/** Path data of a curve that rounds every corner of `points`. */
export function roundedLoop(points) {
  const half = (i) =>
    points[i % points.length].map((value, axis) => (value + points[(i + 1) % points.length][axis]) / 2);
  return ink`M${half(points.length - 1)}${points.map((point, i) => ink`Q${point} ${half(i)}`)}Z`;
}

/** Points around an ellipse, each pushed in or out by up to `wobble` of the radius. */
export const ring = (roll, x, y, rx, ry, count, wobble) =>
  times(count, (i) => {
    const angle = ((i + roll.around(0.2)) / count) * 2 * Math.PI;
    const reach = 1 + roll.around(wobble);
    return [x + Math.cos(angle) * rx * reach, y + Math.sin(angle) * ry * reach];
  });

/** Path data of an ellipse with a bumpy edge: a clump of leaves, a cloud. */
export function scalloped(roll, x, y, rx, ry, count) {
  const points = ring(roll, x, y, rx, ry, count, 0.08);
  const arcs = points.map((from, i) => {
    const to = points[(i + 1) % count];
    const radius = Math.hypot(to[0] - from[0], to[1] - from[1]) * 0.6;
    return ink`A${radius} ${radius} 0 0 1 ${to}`;
  });
  return ink`M${points[0]}${arcs}Z`;
}

/** The shadow of something that stands at the origin. */
export const groundShadow = (radius) => oval(radius * 0.3, 0, radius * 1.3, radius * 0.34, glow('#12382a'), 0.62);
