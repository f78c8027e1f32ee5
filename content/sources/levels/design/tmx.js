// Writes a level as a TMX map, in the form in which the Tiled editor would save it.
import { extentOf, polar } from '../shapes/place.js';
import { cardSize, reach } from './table.js';

export const tilesetName = 'cards.tsx';
export const pokerTypes = {
  plain: 1, wild: 2, give: 3, magnet: 4, groundhog: 5, hammer: 6, lock: 7, leftCloud: 8, rightCloud: 8, marker: 9,
  colour: 10, tortoise: 11, dollar: 12,
};
const extraValues = {
  rising: 1, falling: 2, vine: 3, butterfly: 4, blueCurtain: 5, redCurtain: 6, gem: 7, lightning: 8,
};

/** The middle of the table in the map's pixels, which count from the top left. */
const middle = { x: 1024, y: 583 };
const mostGroups = 10;
const groupSize = 50;
const scrollRight = 3;

function titleOf({ kind, suit = '', rank = '', count, slots }) {
  if (kind === 'leftCloud') return 1;
  return count ?? slots?.join() ?? `${suit}${rank}`;
}

function decorationProperties({ name, start } = {}) {
  if (name === 'bomb') return { BombMoves: start };
  if (name === 'bonus') return { BonusCoins: 1 };
  return { ExtraValues: extraValues[name], ExtraPrams: start };
}

function properties(values) {
  const given = Object.entries(values).filter(([, value]) => value !== undefined && value !== '');
  const elements = given.map(([name, value]) => `<property name="${name}" value="${value}"/>`);
  return `<properties>${elements.join('')}</properties>`;
}

/** A tile object is placed, and turned, by its lower left corner. */
function cornerOf({ x, y, turn }) {
  const [across, along] = [polar(turn + 90, cardSize.width / 2), polar(turn, cardSize.height / 2)];
  return [middle.x + x - across[0] - along[0], middle.y - (y - across[1] - along[1])].map(Math.round);
}

function objectOf(card, ids) {
  const [x, y] = cornerOf(card);
  const type = pokerTypes[card.kind];
  const place = `x="${x}" y="${y}" width="${cardSize.width}" height="${cardSize.height}"`;
  const turn = card.turn ? ` rotation="${card.turn}"` : '';
  const values = properties({
    PokerType: type,
    PokerValues: titleOf(card),
    CoveredPokers: card.below.map((lower) => ids.get(lower)).join(),
    CardPathValue: card.chain && `${card.chain.key}${card.chain.position}`,
    HasOpened: card.open || undefined,
    ...decorationProperties(card.decoration),
  });
  return `  <object id="${ids.get(card)}" gid="${type}" ${place}${turn}>${values}</object>\n`;
}

/** The arrow stands under the leftmost card, and the flag beyond the rightmost. */
function markersOf(cards) {
  const { left, right } = extentOf(cards);
  const marker = (x, y, count) => ({ kind: 'marker', x, y, turn: 0, count, below: [] });
  return [marker(left, -reach.y, scrollRight), marker(right + 240, 0, 0)];
}

/** The cards by their height above the table; the highest share the last group. */
function groupsOf(cards) {
  const heights = new Map();
  for (const card of cards) heights.set(card, Math.max(-1, ...card.below.map((lower) => heights.get(lower))) + 1);
  const groups = [];
  for (const card of cards) (groups[Math.min(heights.get(card), mostGroups - 1)] ??= []).push(card);
  if (groups.some(({ length }) => length > groupSize)) throw new Error(`a layer has more than ${groupSize} cards`);
  return groups;
}

export function tmxOf({ family, cards, scrolls, stock, stars }) {
  const groups = groupsOf(scrolls ? [...markersOf(cards), ...cards] : cards);
  const ids = new Map(groups.flat().map((card, i) => [card, i + 1]));
  const groupOf = (group, i) => [
    ` <objectgroup id="${i + 1}" name="Layer ${i + 1}" draworder="index">\n`,
    i === 0 ? `  ${properties({ PokerCount: stock, ScoreStar: stars.join() })}\n` : '',
    ...group.map((card) => objectOf(card, ids)),
    ' </objectgroup>\n',
  ];
  return [
    '<?xml version="1.0" encoding="UTF-8"?>\n',
    '<map version="1.8" orientation="orthogonal" width="32" height="24" tilewidth="64" tileheight="64"',
    ` nextlayerid="${groups.length + 1}" nextobjectid="${ids.size + 1}">\n`,
    ` ${properties({ Family: family })}\n`,
    ` <tileset firstgid="1" source="${tilesetName}"/>\n`,
    ...groups.flatMap(groupOf),
    '</map>\n',
  ].join('');
}
