// Makes levels. A level depends on nothing but its number.
import { seededRandom } from '../../../art/random.js';
import { families } from '../families/index.js';
import { firstLevels } from '../firstLevels.js';
import { centred, flat } from '../shapes/place.js';
import { calibrate } from './calibrate.js';
import { threadChains } from './chains.js';
import { shuffled } from './chance.js';
import { compose, parade } from './compose.js';
import { features } from './features.js';
import { planOf } from './progression.js';
import { faultOfBalance, faultOfCards, faultOfLayout } from './rules.js';
import { layOut } from './table.js';

/** The ranks that the game puts on the waste to open the first two levels. */
const openings = { 1: 8, 2: 10 };
const triesPerFamily = 5;

/** Those that wait are placed first, because they need particular cards. */
const inPlacingOrder = (names) => (
  names.map((name) => features[name]).sort((a, b) => Boolean(b.waits) - Boolean(a.waits)));

/** A level from a shape and a plan, or only the `fault` that rules it out. */
function build(number, family, shape, plan, random) {
  const chosen = inPlacingOrder(plan.features);
  const cards = layOut(flat(shape, chosen.map(({ hover }) => hover?.(shape, plan.amount, random))));
  const scrolls = plan.features.includes('scrolling');
  const level = { number, family, plan, cards, scrolls, opening: openings[number] };
  const placeFeatures = () => (
    chosen.every(({ place }) => place?.(cards, plan.amount, random) ?? true) ? undefined : 'a feature has no room');
  const fault = faultOfLayout(level) ?? placeFeatures() ?? faultOfCards(level);
  if (fault) return { fault };
  threadChains(cards, plan.flow, random);
  Object.assign(level, calibrate(level, plan, random));
  return { ...level, fault: faultOfBalance(level) };
}

/** Levels take turns at three sets of families, so that neighbours differ, and go through each in a new order. */
function familiesFor(number, random) {
  const set = Object.keys(families).filter((_, i) => i % 3 === number % 3);
  const turn = Math.floor(number / 3);
  const order = shuffled(seededRandom(Math.floor(turn / set.length) * 3 + number % 3), set);
  return [order[turn % set.length], ...shuffled(random, set)];
}

function generate(number, random) {
  const plan = planOf(number, random);
  const scrolls = plan.features.includes('scrolling');
  let level;
  for (const family of familiesFor(number, random)) {
    for (let tries = 0; tries < triesPerFamily; tries++) {
      const shape = scrolls ? parade(plan, random) : compose(families[family], plan, random);
      level = build(number, scrolls ? 'parade' : family, shape, plan, random);
      if (!level.fault) return level;
      // It was too hard for any stock that we would deal; more chains make the next try easier.
      if (level.stock) plan.flow += 0.2;
    }
  }
  return level;
}

function buildFirst(number, random) {
  const { name, shape, ...plan } = firstLevels[number - 1];
  return build(number, name, centred(shape), { amount: 0, flow: 2, games: 400, ...plan }, random);
}

/** Throws if the level breaks a rule. */
export function designLevel(number) {
  const random = seededRandom(Math.imul(number, 0x9e3779b1));
  const level = number <= firstLevels.length ? buildFirst(number, random) : generate(number, random);
  if (level.fault) throw new Error(`level ${number}: ${level.fault}`);
  return level;
}
