import assert from 'node:assert/strict';
import { test } from 'node:test';
import { seededRandom } from '#art';
import { designLevel } from '#sources/levels/design/design.js';
import { features } from '#sources/levels/design/features.js';
import { faultOfCards, faultOfLayout, faultOfSeries } from '#sources/levels/design/rules.js';
import { layOut } from '#sources/levels/design/table.js';
import { tmxOf } from '#sources/levels/design/tmx.js';
import { families } from '#sources/levels/families/index.js';
import { card, centred, flat, row, steps } from '#sources/levels/shapes/index.js';

const special = (kind, x, y, more) => ({ ...card(x, y), kind, ...more });
const wearing = (name, start) => (cards) => { cards[0].decoration = { name, start }; };
const lock = (slots) => ['leftCloud', 'rightCloud', 'lock'].map((kind) => special(kind, 0, 150, { slots }));
const underClouds = row(5, 150, 110);

/** Four plain cards in a row, and more cards after them. */
function faultOf(more, change = () => {}, number = 100) {
  const level = { number, cards: layOut(flat(row(4, -250), more)), opening: number === 1 ? 8 : undefined };
  change(level.cards);
  return faultOfLayout(level) ?? faultOfCards(level);
}

test('levels that cannot be read or won are turned down', () => {
  const ranked = (...ranks) => (cards) => cards.forEach((each, i) => { each.rank = ranks[i]; });
  const cases = [
    [/off the table/, card(0, 280)],
    [/barely touches/, [card(0, 100), card(140, 100)]],
    [/exposes only 3/, card(160, -200)],
    [/does not lie on just/, card(0, 100), (cards) => cards[4].below.push(cards[0])],
    [/give card.*left waiting/, special('give', 0, 100)],
    [/gives 6/, [special('give', 0, 100, { count: 6 }), card(0, 150)]],
    [/not in pairs/, special('groundhog', 0, 100)],
    [/groundhog.*left waiting/, [special('groundhog', 0, 100), special('hammer', 0, 150)]],
    [/fewer than 2 gems/, special('tortoise', 0, 100, { count: 2 }), wearing('gem')],
    [/too short a fuse/, [], wearing('bomb', 2)],
    [/sure to open the slot S/, [underClouds, lock(['H', 'S'])], (cards) => {
      [cards[0].suit, cards[4].suit] = 'HS';
    }],
    [/nothing goes onto/, [], ranked(2, 3, 4, 5), 1],
    [/without the stock/, [], ranked(7, 6, 5, 4), 1],
  ];
  for (const [fault, ...level] of cases) assert.match(faultOf(...level) ?? 'no fault', fault);
  assert.equal(faultOf([underClouds, lock(['H'])], (cards) => { cards[0].suit = 'H'; }), undefined);
});

test('a series of levels that would not teach, mix or rest is turned down', () => {
  const series = steps(400).map((i) => designLevel(i + 1));
  assert.equal(faultOfSeries(series), undefined);
  const changed = (change) => {
    const levels = series.map((level) => ({ ...level, plan: { ...level.plan, features: [...level.plan.features] } }));
    change(levels);
    return faultOfSeries(levels) ?? 'no fault';
  };
  // A hard level after which the next is no debut, which must stay easy anyway.
  const hard = series.findIndex(({ plan }, i) => plan.winRate < Math.min(0.8, series[i - 1]?.plan.winRate)
    && plan.winRate <= series[i + 1].plan.winRate && series[i + 1].plan.winRate < 0.9);
  const cases = [
    [/level 60 is of the same family/, (levels) => { levels[59].family = levels[58].family; }],
    [/"lock" is not introduced alone/, (levels) => { levels[44].plan.features.push('bonus'); }],
    [/"dollar" never comes together/, (levels) => levels.forEach(({ plan }) => {
      if (plan.features.length > 1) plan.features = plan.features.filter((name) => name !== 'dollar');
    })],
    [/no breather after the hard level/, (levels) => {
      levels[hard + 1].plan.winRate = levels[hard].plan.winRate + 0.05;
    }],
  ];
  for (const [fault, change] of cases) assert.match(changed(change), fault);
});

// The generator passes over a faulty figure without a word, so a family could go missing unnoticed.
test('every family draws a sound figure in every size', () => {
  assert.ok(Object.keys(families).length >= 40);
  for (const [name, { draw }] of Object.entries(families)) {
    for (const seed of steps(12)) {
      const cards = layOut(centred(draw(seed % 3, seededRandom(seed))));
      assert.equal(faultOfLayout({ number: 1, cards }), undefined, `${name} in size ${seed % 3}`);
    }
  }
});

/** A map's objects, with their centres on the screen as the game works them out. */
function objectsOf(tmx) {
  return [...tmx.matchAll(/<object (.*)<\/object>/g)].map(([, text]) => {
    const pairs = text.replace(/name="(\w+)" value=/g, '$1=').matchAll(/(\w+)="([^"]*)"/g);
    const values = Object.fromEntries([...pairs].map(([, name, value]) => [name, value]));
    const angle = Math.atan2(values.height, values.width) - (values.rotation ?? 0) * Math.PI / 180;
    const radius = Math.hypot(values.width, values.height) / 2;
    return { ...values, x: +values.x + radius * Math.cos(angle), y: 1536 - values.y - 118 + radius * Math.sin(angle) };
  });
}

test('the files put each card where it was designed, after the cards that it lies on', () => {
  for (const number of [1, 17, 27, 3450, ...Object.values(features).map(({ debut }) => debut)]) {
    const level = designLevel(number);
    const objects = objectsOf(tmxOf(level));
    const isAt = (object, { x, y }) => Math.hypot(object.x - 1024 - x, object.y - 835 - y) < 1;
    for (const each of level.cards) {
      const liesOnTheSame = ({ id, CoveredPokers = '' }) => {
        const lower = CoveredPokers.split(',').filter(Boolean).map(Number);
        return lower.length === each.below.length
          && lower.every((other, i) => other < id && isAt(objects[other - 1], each.below[i]));
      };
      assert.ok(objects.some((object) => isAt(object, each) && liesOnTheSame(object)), `level ${number}`);
    }
  }
});
