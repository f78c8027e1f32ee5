// Path chains: the deal gives neighbouring ranks to the cards of a chain, which is where long streaks come from.
import { roll } from './chance.js';
import { isExposed } from './table.js';

const keys = 'abcdefghijklmnopqrstuvwxyz';
const ampleChoice = 5;
const distance = (a, b) => Math.abs(a.x - b.x) + Math.abs(a.y - b.y);

/** One way to clear the table that the eye can follow, with the number of cards to choose from at each step. */
function tour(cards, random) {
  const covers = new Map(cards.map((card) => [card, card.above.length]));
  const exposed = cards.filter(isExposed);
  const stops = [];
  for (let card = random.pick(exposed); card;) {
    stops.push({ card, choices: exposed.length });
    exposed.splice(exposed.indexOf(card), 1);
    for (const lower of card.below) {
      covers.set(lower, covers.get(lower) - 1);
      if (covers.get(lower) === 0) exposed.push(lower);
    }
    const from = card;
    card = exposed.reduce((best, next) => (distance(from, next) < distance(from, best) ? next : best), exposed[0]);
  }
  return stops;
}

/** Chains about the share `flow` of the cards, and more, in longer runs, where there are few to choose from. */
export function threadChains(cards, flow, random) {
  const stops = tour(cards, random).filter(({ card }) => card.kind === 'plain' && !card.rank);
  for (const key of keys) {
    if (stops.length < 2) return;
    const choices = stops.slice(0, 5).reduce((sum, stop) => sum + stop.choices, 0) / Math.min(stops.length, 5);
    const need = flow * (ampleChoice / choices) ** 2;
    const run = stops.splice(0, roll(random, 4, 6) + Math.min(Math.floor(2 * need), 6));
    if (random() < need) run.forEach(({ card }, position) => { card.chain = { key, position }; });
  }
}
