// The strokes that shapes are drawn with. Along a stroke each card lies on the one before it.
import { at, card, flat, heading, mirrored, offsets, polar, steps } from './place.js';

/** Cards this far apart lie side by side without touching. */
export const pitch = 160;

/** How the cards of a stroke are turned, given the stroke's heading. */
export const lean = { upright: () => 0, along: (angle) => angle, across: (angle) => angle - 90 };

const samples = 24;

/** Maps a share of the curve's length to the `t` at which it is reached. */
function byLength(pointAt) {
  const points = steps(samples + 1).map((i) => pointAt(i / samples));
  const lengths = [0];
  points.slice(1).forEach(([x, y], i) => lengths.push(lengths[i] + Math.hypot(x - points[i][0], y - points[i][1])));
  return (share) => {
    const length = share * lengths[samples];
    const i = Math.max(lengths.findLastIndex((reached) => reached < length), 0);
    return (i + (length - lengths[i]) / (lengths[i + 1] - lengths[i])) / samples;
  };
}

/** `count` cards evenly along the curve `pointAt(t)`, for t from 0 to 1. */
export function curve(count, pointAt, turnFor = lean.along) {
  const cardAt = (t) => card(...pointAt(t), turnFor(heading(pointAt(t - 0.001), pointAt(t + 0.001))));
  const tAt = byLength(pointAt);
  return steps(count).map((i) => cardAt(count > 1 ? tAt(i / (count - 1)) : 1));
}

const between = (from, to, t) => from.map((start, axis) => start + (to[axis] - start) * t);

export const line = (count, from, to, turnFor = lean.along) => (
  steps(count).map((i) => card(...between(from, to, count > 1 ? i / (count - 1) : 1), turnFor(heading(from, to)))));
export const slide = (count, from, to) => line(count, from, to, lean.upright);
export const ray = (count, angle, from, to) => line(count, polar(angle, from), polar(angle, to));

/** A curve that is drawn towards `via`. */
export const bend = (count, from, via, to, turnFor) => (
  curve(count, (t) => between(between(from, via, t), between(via, to, t), t), turnFor));

/** Part of an ellipse round the origin, between two angles clockwise from straight up. */
export function arc(count, [width, height], from, to, turnFor = lean.across) {
  const pointAt = (angle) => [polar(angle, width)[0], polar(angle, height)[1]];
  return curve(count, (t) => pointAt(from + (to - from) * t), turnFor);
}

/** The cards of a stroke in `layers` that rise and fall along it, so that it can be entered at every crest. */
export function woven(layers, stroke) {
  const period = 2 * (layers - 1);
  const layerOf = (i) => Math.min(i % period, period - i % period);
  return flat(steps(layers).map((layer) => stroke.filter((_, i) => layerOf(i) === layer)));
}

export const row = (count, y = 0, step = pitch) => offsets(count).map((place) => card(place * step, y));

/** Rows of these lengths from the top down, each lying on the one above it. */
export const rows = (lengths, drop, step = pitch) => (
  flat(offsets(lengths.length).map((place, i) => row(lengths[i], -place * drop, step))));

export const peak = (height, drop = 100) => rows(steps(height).map((i) => i + 1), drop);
export const funnel = (height, drop = 100) => rows(steps(height).map((i) => height - i), drop);
export const diamond = (width, drop = 100) => (
  rows(offsets(2 * width - 1).map((place) => width - Math.abs(place)), drop));

/** A column from the top down. */
export const column = (count, drop = 70) => rows(steps(count).map(() => 1), drop);

/** A row in two layers. */
export const braid = (count, step = 110) => woven(2, row(count, 0, step));

/** Cards held like a hand round a point `radius` below the origin, the two ends on top. */
export function fan(count, spread, radius = 260) {
  const angles = offsets(count).filter((place) => place >= 0).map((place) => place * spread);
  return at(0, -radius, mirrored(angles.map((angle) => card(...polar(angle, radius), angle))));
}

/** A fan with its middle card on top. */
export const tuft = (count, spread, radius) => fan(count, spread, radius).reverse();

/** Arched rows of these lengths, from the outermost in. */
export function tiers(lengths, radius, spread, drop = 110) {
  const tier = (length, i) => offsets(length).map((place) => (
    card(...polar(place * spread, radius - i * drop), place * spread)));
  return flat(lengths.map(tier));
}

/**
 * Upright cards from a drawing, in which a digit is a card's centre and tells its layer. Columns are half a card
 * apart, so that cards in one layer need a dot between them.
 */
export function stencil(drawing, drop = 88) {
  const lines = drawing.trim().split(/\s+/);
  const marks = lines.flatMap((text, i) => [...text].map((mark, j) => (
    { mark, x: (j - (text.length - 1) / 2) * pitch / 2, y: ((lines.length - 1) / 2 - i) * drop })));
  return marks.filter(({ mark }) => mark !== '.').sort((a, b) => a.mark - b.mark).map(({ x, y }) => card(x, y));
}
