// Special cards and decorations, in the order in which the player meets them.
//
// `debut` is the level that shows a feature first, and alone. `weight` is how often it comes up afterwards. `hover`
// adds cards above the shape; `place` changes the laid-out cards and says whether it found room.
import { at, card, mirrored } from '../shapes/place.js';
import { roll, shuffled } from './chance.js';
import { allThat, freeCards, isExposed, isPlaying, layOut, ofKind } from './table.js';

const isBare = (each) => each.kind === 'plain' && !each.decoration && !each.suit && !each.rank && !each.open;
const isCovered = (each) => !isExposed(each);
const isBuried = (each) => isCovered(each) && each.above.every(isPlaying);
const isShallow = (each) => each.above.every(isExposed);
/** Its index shows above the cards that lie on it. */
const peepsOut = (each) => isCovered(each) && each.turn === 0 && each.above.every(({ y }) => y < each.y - 80);
const paysUnasked = ({ kind }) => kind === 'give' || kind === 'dollar';
const anywhere = () => true;

/** The bare cards that suit, in sets that keep the shape's symmetry: twins, or a card without a twin. */
function matchedSets(cards, suits) {
  const sets = new Map();
  for (const each of cards) {
    const key = `${Math.abs(each.x)} ${each.y} ${Math.abs(each.turn)}`;
    sets.set(key, [...sets.get(key) ?? [], each]);
  }
  return [...sets.values()].filter((set) => set.every((each) => isBare(each) && suits(each)));
}

/** Changes at least `least` cards, and more as `amount` goes from 0 to 1. At 0, as on a debut, they are on show. */
const scattered = (least, most, suits, change) => (cards, amount, random) => {
  const wanted = Math.round(least + (most - least) * amount);
  let changed = 0;
  const sets = shuffled(random, matchedSets(cards, suits));
  if (amount === 0) sets.sort(([a], [b]) => a.above.length - b.above.length);
  for (const set of sets) {
    if (changed >= wanted || !set.every(suits)) continue;
    const changes = change(random);
    set.forEach((each) => Object.assign(each, changes));
    changed += set.length;
  }
  return changed >= least;
};

const decorated = (name, start) => (random) => ({ decoration: { name, start: start?.(random) } });
const coverStays = (each) => !each.below.some(paysUnasked);
const canPay = (each) => isBuried(each) && coverStays(each);
const curtainState = (random) => random.pick([0, 2, 2]);

function placePairs(cards, amount, random) {
  const free = new Set(freeCards(cards));
  const twins = matchedSets(cards, (each) => free.has(each) && coverStays(each) && allThat('below', [each]).size <= 6)
    .filter((set) => set.length === 2);
  const chosen = [];
  for (const pair of shuffled(random, twins)) {
    const together = [...chosen, ...pair];
    const beneath = allThat('below', together);
    if (chosen.length < 2 + 2 * Math.round(amount) && !together.some((each) => beneath.has(each))) chosen.push(...pair);
  }
  chosen.forEach((each, i) => { each.kind = [0, 3].includes(i) ? 'groundhog' : 'hammer'; });
  return chosen.length > 0;
}

function lockSlots(amount, random) {
  const count = 2 + Math.round(amount * random() * 1.4);
  if (amount > 0.5 && random() < 0.3) return [roll(random, 1, 6), roll(random, 7, 13)];
  return amount > 0.2 && random() < 0.6 ? shuffled(random, [...'HDSC']).slice(0, count) : [...'RBR'].slice(0, count);
}

function hoverLock(shape, amount, random) {
  const slots = lockSlots(amount, random);
  const parts = [{ kind: 'leftCloud' }, { kind: 'rightCloud' }, { kind: 'lock', slots }];
  return at(0, roll(random, -4, 3) * 30, parts.map((part) => ({ ...card(), ...part })));
}

/** Any card may happen to fit a slot; these are made to. */
function placeKeys(cards, amount, random) {
  const slots = ofKind(cards, 'lock').flatMap((lock) => lock.slots);
  const keys = shuffled(random, freeCards(cards).filter(isBare));
  if (keys.length < 4 * slots.length) return false;
  slots.forEach((slot, i) => { keys[i][typeof slot === 'number' ? 'rank' : 'suit'] = slot; });
  return true;
}

function hoverTortoises(shape, amount, random) {
  const perches = layOut(shape).filter((each) => isExposed(each) && (each.x === 0 || Math.abs(each.x) > 200));
  const { x, y } = random.pick(perches) ?? card();
  const places = mirrored(card(x, y));
  const count = places.length === 1 ? 3 + Math.round(4 * amount) : 2 + Math.round(amount);
  return places.map((place) => ({ ...place, kind: 'tortoise', count }));
}

function placeGems(cards, amount, random) {
  const wanted = ofKind(cards, 'tortoise').reduce((sum, { count }) => sum + count, 0);
  const free = new Set(freeCards(cards));
  return free.size >= 2.5 * wanted
    && scattered(wanted, wanted + 1, (each) => free.has(each), decorated('gem'))(cards, 1 - amount, random);
}

const special = (kind, more) => (random) => ({ kind, ...more?.(random) });
const inSuit = (letters) => (random) => ({ suit: random.pick([...letters]) });
const counted = (random) => ({ count: roll(random, 1, 5) });

/** Features that `wait` hold other cards back; a level has one of them at most. Those that `pay` do so unasked. */
export const features = {
  bonus: { debut: 7, weight: 4, place: scattered(2, 3, anywhere, decorated('bonus')) },
  wild: { debut: 9, weight: 3, place: scattered(2, 4, anywhere, special('wild')) },
  give: { debut: 11, weight: 3, pays: true, place: scattered(1, 2, canPay, special('give', counted)) },
  open: { debut: 13, weight: 1.5, place: scattered(6, 16, peepsOut, () => ({ open: true })) },
  joker: { debut: 16, weight: 2, place: scattered(1, 2, isCovered, special('colour')) },
  butterfly: { debut: 19, weight: 3, place: scattered(2, 4, anywhere, decorated('butterfly')) },
  vine: { debut: 22, weight: 3, place: scattered(2, 4, isShallow, decorated('vine')) },
  colour: { debut: 26, weight: 2, place: scattered(2, 3, anywhere, special('colour', inSuit('RBRBHDSC'))) },
  pairs: { debut: 29, weight: 3, waits: true, place: placePairs },
  magnet: { debut: 35, weight: 2, place: scattered(1, 2, canPay, special('magnet', inSuit('RB'))) },
  rising: { debut: 41, weight: 2, place: scattered(2, 4, isShallow, decorated('rising')) },
  lock: { debut: 45, weight: 4, waits: true, hover: hoverLock, place: placeKeys },
  bomb: { debut: 55, weight: 3, place: scattered(1, 1, isShallow, decorated('bomb')) },
  dollar: { debut: 61, weight: 0.4, pays: true, place: scattered(1, 1, canPay, special('dollar')) },
  tortoise: { debut: 71, weight: 3, waits: true, hover: hoverTortoises, place: placeGems },
  blueCurtain: { debut: 81, weight: 2, place: scattered(2, 4, isShallow, decorated('blueCurtain', curtainState)) },
  scrolling: { debut: 91, weight: 3, waits: true },
  falling: { debut: 105, weight: 2, place: scattered(2, 4, isShallow, decorated('falling')) },
  die: { debut: 121, weight: 2, pays: true, place: scattered(1, 2, canPay, special('give')) },
  lightning: {
    debut: 135, weight: 2, place: scattered(1, 2, isShallow, decorated('lightning', (random) => roll(random, 5, 7))),
  },
  volcano: { debut: 155, weight: 1, place: scattered(1, 1, canPay, special('magnet')) },
  redCurtain: { debut: 175, weight: 2, place: scattered(2, 4, isShallow, decorated('redCurtain', curtainState)) },
};

/** Whether two features can share a level. A card that pays could be left waiting beyond the edge of the screen. */
export function goTogether(a, b) {
  const clash = (first, second) => (features[first].waits && features[second].waits)
    || (first === 'scrolling' && features[second].pays);
  return a !== b && !clash(a, b) && !clash(b, a);
}
