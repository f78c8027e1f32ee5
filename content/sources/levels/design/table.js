// The measures of the table, and which cards lie on which.
import { polar } from '../shapes/place.js';

export const cardSize = { width: 148, height: 220 };
/** How far from the middle a card's centre may lie and keep clear of the screen's edges, the stock and the HUD. */
export const reach = { x: 900, y: 265 };

/** Pictures that are not a card's size. An overlap of less than `clear` units is too slight for the player to read. */
const footprints = {
  card: { ...cardSize, shift: 0, clear: 16 },
  tortoise: { width: 210, height: 250, shift: 0, clear: 36 },
  leftCloud: { width: 320, height: 280, shift: -165, clear: 56 },
  rightCloud: { width: 320, height: 280, shift: 165, clear: 56 },
};
/** The clear margin and round corners of the pictures. */
const unseenOverlap = 5;

function boxOf({ kind, x, y, turn }) {
  const { width, height, shift, clear } = footprints[kind] ?? footprints.card;
  const [sin, cos] = polar(turn, 1);
  return { x: x + shift, y, sin, cos, across: width / 2, along: height / 2, clear };
}

/** How far two boxes overlap along the sides of the first. */
function overlapAlongSides(a, b) {
  const [dx, dy] = [b.x - a.x, b.y - a.y];
  const cos = Math.abs(a.cos * b.cos + a.sin * b.sin);
  const sin = Math.abs(a.sin * b.cos - a.cos * b.sin);
  return Math.min(
    a.across + b.across * cos + b.along * sin - Math.abs(dx * a.cos - dy * a.sin),
    a.along + b.across * sin + b.along * cos - Math.abs(dx * a.sin + dy * a.cos));
}

/** For each card, the earlier ones that it overlaps: `{lower, slight}`. Locks and clouds hover side by side. */
export function overlapsOf(cards) {
  const boxes = cards.map(boxOf);
  return cards.map((upper, i) => {
    const found = [];
    for (let j = 0; j < i && upper.kind !== 'lock'; j++) {
      if (hovers(cards[j]) || Math.abs(boxes[i].x - boxes[j].x) > 350) continue;
      const depth = Math.min(overlapAlongSides(boxes[i], boxes[j]), overlapAlongSides(boxes[j], boxes[i]));
      if (depth > unseenOverlap) found.push({ lower: cards[j], slight: depth < boxes[i].clear });
    }
    return found;
  });
}

export const isCloud = ({ kind }) => kind === 'leftCloud' || kind === 'rightCloud';
const hovers = (card) => card.kind === 'lock' || isCloud(card);

/** A card looks the same after half a turn, and is easier to read the right way up. */
const readable = (turn) => turn - 180 * Math.sign(turn) * Math.ceil((Math.abs(turn) - 90) / 180);
const whole = (value) => Math.sign(value) * Math.round(Math.abs(value)) || 0;

/** Turns a shape into linked cards: each knows the cards directly `below` and `above` it. */
export function layOut(shape) {
  const cards = shape.map(({ x, y, turn, kind = 'plain', suit, rank, count, slots }) => ({
    x: whole(x), y: whole(y), turn: readable(whole(turn)) || 0, kind, suit, rank, count, slots,
    decoration: undefined, chain: undefined, open: false, below: [], above: [],
  }));
  overlapsOf(cards).forEach((overlaps, i) => overlaps.forEach(({ lower }) => link(cards[i], lower)));
  for (const lock of cards.filter(({ kind }) => kind === 'lock')) {
    cards.filter((card) => isCloud(card) && card.x === lock.x).forEach((cloud) => link(lock, cloud));
  }
  return cards;
}

function link(upper, lower) {
  upper.below.push(lower);
  lower.above.push(upper);
}

/** Every card reached from these by following `above` or `below`, once or more. */
export function allThat(direction, cards) {
  const reached = new Set(cards.flatMap((card) => card[direction]));
  for (const card of reached) card[direction].forEach((next) => reached.add(next));
  return reached;
}

export const isExposed = (card) => card.above.length === 0;
export const isPlaying = ({ kind }) => kind === 'plain' || kind === 'wild' || kind === 'colour';
export const ofKind = (cards, ...kinds) => cards.filter(({ kind }) => kinds.includes(kind));

/** The cards that can be reached without first shifting one that waits for others. */
export function freeCards(cards) {
  const blocked = allThat('below', ofKind(cards, 'lock', 'tortoise', 'groundhog', 'hammer'));
  return cards.filter((card) => !blocked.has(card));
}
