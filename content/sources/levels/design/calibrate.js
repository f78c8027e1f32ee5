// Sets a level's stock, fuses and star scores from trial games.
import { steps } from '../shapes/place.js';
import { Trial } from './Trial.js';

export const stockSizes = { least: 7, most: 30 };
const fuses = { least: 6, most: 18, metInGames: 0.92 };
const scoreOfSpareCard = 100;

function quantile(values, share) {
  const sorted = values.sort((a, b) => a - b);
  return sorted[Math.min(Math.floor(share * sorted.length), sorted.length - 1)];
}

function setFuses(cards, trials) {
  const needed = quantile(trials.map(({ fuseNeeded }) => fuseNeeded), fuses.metInGames) + 1;
  const fuse = Math.min(Math.max(needed, fuses.least), fuses.most);
  for (const card of cards) if (card.decoration?.name === 'bomb') card.decoration = { name: 'bomb', start: fuse };
  return fuse;
}

/** Every win earns the first star, and the greedy player's best quarter of wins the third. */
function starScores(scores) {
  const rounded = (score) => Math.round(score / 50) * 50;
  const one = rounded(quantile(scores, 0) * 0.6);
  const two = rounded(quantile(scores, 0.3) * 0.97);
  const three = Math.max(rounded(quantile(scores, 0.75)), two + 150);
  return [one, two, three, rounded(three * 1.2)];
}

/** The `stock` with which the greedy player wins the share `winRate` of `games`, and the `stars` that go with it. */
export function calibrate(level, { winRate, games = 24 }, random) {
  const indices = new Map(level.cards.map((card, i) => [card, i]));
  const below = level.cards.map((card) => card.below.map((lower) => indices.get(lower)));
  const trials = steps(games).map(() => new Trial(level, below, random).play());
  const fuse = setFuses(level.cards, trials);
  const needs = trials.map(({ stockNeeded, fuseNeeded }) => (fuseNeeded < fuse ? stockNeeded : Infinity));
  const stock = Math.max(quantile(needs, winRate), stockSizes.least);
  const wins = trials.filter(({ stockNeeded }) => stockNeeded <= stock);
  return { stock, stars: starScores(wins.map((win) => win.score + (stock - win.stockUsed) * scoreOfSpareCard)) };
}
