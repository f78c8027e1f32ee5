// Reads every level file back as the game would, and holds it to what the game and the player need of it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import levelFiles from '#sources/levels/levels.js';

const types = { plain: 1, give: 3, lock: 7, cloud: 8, marker: 9, tortoise: 11 };
const card = { width: 148, height: 220 };
/** Where the centres of the cards must lie on the 2048 x 1152 screen, clear of its edges, the stock and the HUD. */
const screen = { left: 50, right: 1998, bottom: 570, top: 1100 };
/** Overlaps up to this deep are hidden by the pictures' margins, give or take the rounding of corners to pixels. */
const unseen = 6;

const propertiesOf = (text) => Object.fromEntries(
  [...text.matchAll(/<property name="(\w+)" value="([^"]*)"\/>/g)].map(([, name, value]) => [name, value]));
const attributesOf = (text) => Object.fromEntries([...text.matchAll(/(\w+)="([^"]*)"/g)].map(([, n, v]) => [n, v]));
const idsIn = (list = '') => list.split(',').filter(Boolean).map(Number);

/** The centre of an object, which the map places and turns by its lower left corner, and y up as on the screen. */
function placed(text) {
  const object = { ...attributesOf(text.replace(/<properties>.*/, '')), ...propertiesOf(text) };
  const [width, height, turn] = [+object.width, +object.height, +(object.rotation ?? 0)];
  const angle = Math.atan2(height, width) - turn * Math.PI / 180;
  const radius = Math.hypot(width, height) / 2;
  const x = +object.x + radius * Math.cos(angle);
  const y = 1536 - object.y - 118 + radius * Math.sin(angle);
  const [id, type, below] = [+object.id, +object.PokerType, idsIn(object.CoveredPokers)];
  return { ...object, id, type, x, y, width, height, turn, below };
}

function parse(tmx) {
  const groups = [...tmx.matchAll(/<objectgroup [^>]*>([\s\S]*?)<\/objectgroup>/g)].map(([, body]) => (
    [...body.matchAll(/<object (.*)<\/object>/g)].map(([, text]) => placed(text))));
  const first = tmx.match(/<objectgroup [^>]*>\s*<properties>(.*?)<\/properties>/);
  return { groups, objects: groups.flat(), ...propertiesOf(first?.[1] ?? '') };
}

/** How deep two turned cards overlap: the least overlap of their shadows on the four sides' directions. */
function depthOf(a, b) {
  const axes = [a, b].flatMap(({ turn }) => {
    const r = -turn * Math.PI / 180;
    return [[Math.cos(r), Math.sin(r)], [-Math.sin(r), Math.cos(r)]];
  });
  const halfShadow = ({ width, height, turn }, [ux, uy]) => {
    const r = -turn * Math.PI / 180;
    return (width / 2) * Math.abs(Math.cos(r) * ux + Math.sin(r) * uy)
      + (height / 2) * Math.abs(-Math.sin(r) * ux + Math.cos(r) * uy);
  };
  return Math.min(...axes.map((axis) => (
    halfShadow(a, axis) + halfShadow(b, axis) - Math.abs((b.x - a.x) * axis[0] + (b.y - a.y) * axis[1]))));
}

const rank = '(1[0-3]|[1-9])';
const titles = {
  [types.plain]: new RegExp(`^[HDSCRB]?(${rank})?$`),
  [types.give]: /^[1-5]?$/,
  [types.tortoise]: /^[1-7]$/,
  [types.lock]: new RegExp(`^([RBHDSC]|${rank})(,([RBHDSC]|${rank}))*$`),
};
const isDrawnAsACard = ({ type }) => ![types.lock, types.cloud, types.marker].includes(type);

function* faultsOf({ groups, objects, PokerCount, ScoreStar }) {
  if (groups.length > 10 || groups.some(({ length }) => length > 50)) yield 'has too many groups or too large ones';
  if (!(+PokerCount >= 2)) yield `deals a stock of ${PokerCount}`;
  const stars = (ScoreStar ?? '').split(',').map(Number);
  if (stars.length < 3 || stars.some((score, i) => !(score > (stars[i - 1] ?? 0)))) yield `has the stars ${ScoreStar}`;
  const byId = new Map(objects.map((object) => [object.id, object]));
  const markers = objects.filter(({ type }) => type === types.marker);
  const cards = objects.filter(({ type }) => type !== types.marker);
  const covered = new Set(objects.flatMap(({ below }) => below));
  for (const [i, object] of objects.entries()) {
    const where = `object ${object.id}`;
    if (object.id !== i + 1) yield `${where} is out of order`;
    if (object.width !== card.width || object.height !== card.height) yield `${where} is not of the card's size`;
    if (object.y < screen.bottom - 0.5 || object.y > screen.top + 0.5) yield `${where} is too high or too low`;
    if (object.x < screen.left || (object.x > screen.right && markers.length === 0)) yield `${where} is off the sides`;
    if (object.below.some((id) => !(id < object.id) || !byId.has(id))) yield `${where} lies on a later or absent card`;
    if ('HasOpened' in object && object.HasOpened !== 'true') yield `${where} says HasOpened="${object.HasOpened}"`;
    if (titles[object.type] && !titles[object.type].test(object.PokerValues ?? '')) {
      yield `${where} has the title "${object.PokerValues}"`;
    }
    if ('BombMoves' in object && !(+object.BombMoves >= 3)) yield `${where} has a fuse of ${object.BombMoves}`;
    if (object.type === types.lock && object.below.some((id) => byId.get(id).type !== types.cloud)) {
      yield `${where} is a lock that is not on clouds`;
    }
  }
  const shown = cards.filter(isDrawnAsACard);
  for (const [j, upper] of shown.entries()) {
    for (const lower of shown.slice(0, j)) {
      const depth = depthOf(lower, upper);
      const lies = upper.below.includes(lower.id);
      if (depth > unseen && !lies) yield `object ${upper.id} overlaps ${lower.id} without lying on it`;
      if (lies && depth <= 0 && upper.type !== types.tortoise) yield `object ${upper.id} lies on ${lower.id} from afar`;
      if (depth > unseen && !covered.has(upper.id) && !covered.has(lower.id)) {
        yield `the exposed objects ${lower.id} and ${upper.id} overlap`;
      }
    }
  }
  if (markers.length > 0) {
    const [arrow, end] = ['3', '0'].map((value) => markers.find(({ PokerValues }) => PokerValues === value));
    const xs = cards.map(({ x }) => x);
    if (markers.length !== 2 || !arrow || !end) yield 'scrolls without its two markers';
    else if (Math.abs(arrow.x - Math.min(...xs)) > 1 || end.x <= Math.max(...xs)) yield 'has its markers out of place';
  }
}

const levels = levelFiles().map(({ path, data }) => ({ path, ...parse(data) }));

test('every level file holds cards that the game can deal and a player can read', () => {
  assert.equal(levels.length, 3450);
  const faults = levels.flatMap(({ path, ...level }) => [...faultsOf(level)].map((fault) => `${path}: ${fault}`));
  assert.deepEqual(faults.slice(0, 10), []);
});

// A kind of card or decoration that no level shows would never be met, and one first met late, never learnt.
test('every kind that a file can hold is met by level 200', () => {
  const seen = (number, sign) => levels.slice(0, number).some(({ objects }) => objects.some(sign));
  for (let type = 1; type <= 12; type++) assert.ok(seen(200, (object) => object.type === type), `PokerType ${type}`);
  for (let value = 1; value <= 8; value++) {
    assert.ok(seen(200, ({ ExtraValues }) => +ExtraValues === value), `ExtraValues ${value}`);
  }
  for (const name of ['BombMoves', 'BonusCoins', 'HasOpened', 'CardPathValue']) {
    assert.ok(seen(200, (object) => name in object), name);
  }
});

test('the first levels teach what they are meant to', () => {
  const exposed = ({ objects }) => {
    const covered = new Set(objects.flatMap(({ below }) => below));
    return objects.filter(({ id }) => !covered.has(id));
  };
  const rankOf = ({ PokerValues = '' }) => Number(PokerValues.slice(1));
  const [first, second, third] = levels;
  assert.ok(first.objects.every(({ PokerValues }) => titles[types.plain].test(PokerValues) && rankOf({ PokerValues })));
  assert.ok(exposed(first).some((object) => [7, 9].includes(rankOf(object))), 'something goes onto the opening 8');
  assert.ok(exposed(second).some((object) => [9, 11].includes(rankOf(object))), 'something goes onto the opening 10');
  const plain = exposed(third).filter(({ type }) => type === types.plain).length;
  assert.ok(plain >= 4 && third.objects.length > plain, 'the volcanic card clears some, and more are left');
});
