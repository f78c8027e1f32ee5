// What a level must be like for the game to deal it, and for a player to read it and be able to win it.
import { extentOf } from '../shapes/place.js';
import { stockSizes } from './calibrate.js';
import { features } from './features.js';
import { allThat, freeCards, isCloud, isExposed, isPlaying, ofKind, overlapsOf, reach } from './table.js';

const firstBalanceLevel = 21;
const lastDebut = 200;
const mostCards = 60;
/** A level that the greedy player should win less often than this is hard, and the next one, this much more often. */
const [hardWinRate, leastBreather] = [0.8, 0.15];
/** The widest stretch of a scrolling level that is always in view together. */
const surelyInView = 2 * reach.x;

const where = ({ kind, x, y }) => `the ${kind} card at ${x}, ${y}`;
const wearing = (cards, name) => cards.filter(({ decoration }) => decoration?.name === name);
const isWithin = (value, low, high) => value >= low && value <= high;
const areNeighbours = (a, b) => [1, 12].includes(Math.abs(a - b));

function* fitsTheTable({ cards, scrolls }) {
  if (cards.length > mostCards) yield `has ${cards.length} cards`;
  for (const card of cards) {
    if (!isWithin(card.x, -reach.x, scrolls ? Infinity : reach.x) || !isWithin(card.y, -reach.y, reach.y)) {
      yield `${where(card)} is off the table`;
    }
  }
}

/** Links only ever lead to earlier cards, so there is no cycle, and no two overlapping cards are exposed together. */
function* coversShow({ cards }) {
  const all = overlapsOf(cards);
  const underClouds = all.filter((_, i) => isCloud(cards[i])).flat();
  for (const [i, overlaps] of all.entries()) {
    const card = cards[i];
    if (card.kind === 'lock') continue;
    if (overlaps.length !== card.below.length || overlaps.some(({ lower }) => !card.below.includes(lower))) {
      yield `${where(card)} does not lie on just what it overlaps`;
    }
    if (!overlaps.some(({ slight }) => slight)) continue;
    // A slight overlap does no harm if it is never the only reason why a card cannot be played.
    const clearly = (isCloud(card) ? underClouds : overlaps).filter(({ slight }) => !slight).map(({ lower }) => lower);
    const hidden = new Set([...clearly, ...allThat('below', clearly)]);
    const doubtful = overlaps.find(({ lower, slight }) => slight && !hidden.has(lower));
    if (doubtful) yield `${where(card)} barely touches ${where(doubtful.lower)}`;
  }
}

function* offersAChoice({ number, cards }) {
  const choices = cards.filter((card) => isExposed(card) && isPlaying(card) && card.x <= reach.x).length;
  if (choices < (number >= firstBalanceLevel ? 4 : 3)) yield `exposes only ${choices} cards`;
}

function* numbersAreInRange({ cards }) {
  for (const card of cards) {
    if (card.rank !== undefined && !isWithin(card.rank, 1, 13)) yield `${where(card)} has no such rank`;
    if (card.kind === 'give' && !isWithin(card.count ?? 1, 1, 5)) yield `${where(card)} gives ${card.count}`;
    if (card.kind === 'tortoise' && !isWithin(card.count, 1, 7)) yield `${where(card)} wants ${card.count} gems`;
    if (card.decoration?.name === 'bomb' && card.decoration.start < 3) yield `${where(card)} has too short a fuse`;
  }
}

/** Such a card pays at the end of the turn that uncovers it, or else may never get its turn. */
function* payingCardsAreUncoveredByATurn({ cards, scrolls }) {
  for (const card of ofKind(cards, 'give', 'dollar')) {
    if (scrolls || isExposed(card) || !card.above.every(isPlaying)) yield `${where(card)} could be left waiting`;
  }
}

/** Each slot has a card of its own, which keeps its value. Slots are of one sort, so no card opens another's. */
function* locksOpen({ cards }) {
  const locks = ofKind(cards, 'lock');
  if (locks.length === 0) return;
  const keys = ofKind(freeCards(cards), 'plain').filter(({ decoration }) => !decoration);
  for (const lock of locks) {
    if (!isExposed(lock) || lock.below.length === 0 || !lock.below.every(isCloud)) yield 'a lock is not on its clouds';
    if (lock.below.some((cloud) => cloud.below.length < 3)) yield 'a cloud hides next to nothing';
    for (const slot of lock.slots) {
      const key = keys.findIndex(({ suit, rank }) => suit === slot || rank === slot);
      if (key < 0) yield `no card is sure to open the slot ${slot}`;
      else keys.splice(key, 1);
    }
  }
}

function* waitingCardsCanLeave({ cards, scrolls }) {
  const free = freeCards(cards);
  const [groundhogs, hammers, tortoises] = ['groundhog', 'hammer', 'tortoise'].map((kind) => ofKind(cards, kind));
  if (groundhogs.length !== hammers.length) yield 'groundhogs and hammers are not in pairs';
  for (const card of [...groundhogs, ...hammers, ...tortoises]) {
    if (scrolls || !free.includes(card)) yield `${where(card)} could be left waiting`;
  }
  const wanted = tortoises.reduce((sum, { count }) => sum + count, 0);
  if (wearing(free, 'gem').length < wanted) yield `fewer than ${wanted} gems can be reached`;
}

/** The table scrolls only as far as its leftmost card, so whatever lies on that card must be in view. */
function* scrollsThrough({ cards, scrolls }) {
  if (!scrolls) return;
  if (extentOf(cards).right < reach.x + 300) yield 'has nothing to scroll to';
  for (const card of cards) {
    const covers = [...allThat('above', [card])];
    if (covers.some(({ x }) => x > card.x + surelyInView)) yield `${where(card)} is out of reach`;
  }
}

/** The most cards that can follow one another onto a waste card of that rank. */
function longestStreak(rank, cards) {
  const isUncovered = (card) => !card.above.some((upper) => cards.includes(upper));
  const playable = cards.filter((card) => areNeighbours(card.rank, rank) && isUncovered(card));
  return Math.max(0, ...playable.map((card) => 1 + longestStreak(card.rank, cards.filter((other) => other !== card))));
}

function* suitsTheTutorials({ number, cards, opening }) {
  if (opening && longestStreak(opening, cards) === 0) yield `nothing goes onto the opening ${opening}`;
  if (number === 1 && !cards.every(({ rank }) => rank)) yield 'leaves ranks to chance';
  if (number === 1 && longestStreak(opening, cards) === cards.length) yield 'can be won without the stock';
  const plain = ofKind(cards.filter(isExposed), 'plain').length;
  if (number === 3 && (plain < 4 || cards.length < 2 * plain)) yield 'does not show off the volcanic card';
}

function* isFairlyStocked({ stock, stars }) {
  if (!isWithin(stock, 2, stockSizes.most)) yield `needs a stock of ${stock}`;
  if (!stars.every((score, i) => score > (stars[i - 1] ?? 0))) yield `has the star scores ${stars}`;
}

function* familiesAlternate(levels) {
  for (const [i, { number, family }] of levels.entries()) {
    if (family === levels[i - 1]?.family) yield `level ${number} is of the same family as the one before`;
  }
}

function* featuresComeOneByOne(levels) {
  for (const [name, { debut }] of Object.entries(features)) {
    const first = levels.find(({ plan }) => plan.features.includes(name));
    if (first?.number !== debut || debut > lastDebut || first.plan.features.length > 1 || first.plan.winRate < 0.9) {
      yield `"${name}" is not introduced alone on an easy level ${debut}`;
    }
  }
}

function* featuresAreMixedLater(levels) {
  for (const name of Object.keys(features)) {
    if (!levels.some(({ plan }) => plan.features.length > 1 && plan.features.includes(name))) {
      yield `"${name}" never comes together with another feature`;
    }
  }
}

/** After a level that is harder than those around it, the next one lets the player breathe. */
function* hardLevelsHaveBreathers(levels) {
  const rates = levels.map(({ plan }) => plan.winRate);
  for (let i = 1; i < levels.length - 1; i++) {
    const isHardest = rates[i] < hardWinRate && rates[i] < rates[i - 1] && rates[i] <= rates[i + 1];
    if (isHardest && rates[i + 1] - rates[i] < leastBreather) {
      yield `level ${levels[i + 1].number} is no breather after the hard level before it`;
    }
  }
}

const firstFault = (rules) => (subject) => {
  for (const rule of rules) for (const fault of rule(subject)) return fault;
  return undefined;
};

/** The first thing wrong with where the cards lie, if anything is. */
export const faultOfLayout = firstFault([fitsTheTable, offersAChoice, coversShow, scrollsThrough]);
/** The same for which cards they are. Trial games would never end with one of these faults. */
export const faultOfCards = firstFault([
  offersAChoice, numbersAreInRange, payingCardsAreUncoveredByATurn, locksOpen, waitingCardsCanLeave, suitsTheTutorials,
]);
export const faultOfBalance = firstFault([isFairlyStocked, numbersAreInRange]);
export const faultOfSeries = firstFault([
  familiesAlternate, featuresComeOneByOne, featuresAreMixedLater, hardLevelsHaveBreathers,
]);
