// What each generated level is to be like: how hard, how large, and with which features.
import { features, goTogether } from './features.js';

export const levelCount = 3450;

/** Ten levels' hardness: a small rise, a breather, a large rise, and a breather again to start the next ten. */
const wave = [0, 0.3, 0.45, 0.7, 0.1, 0.35, 0.5, 0.6, 0.8, 1];

/** From 0 to 1 over the whole map, quickly at first. */
const progressAt = (number) => Math.log(number / 30) / Math.log(levelCount / 30);
const featureWith = (debut) => Object.keys(features).find((name) => features[name].debut === debut);

/** All levels that scroll are of one family, so they must not be neighbours. */
const mayScroll = (number) => number % 2 === features.scrolling.debut % 2;

function pickWeighted(names, random) {
  let left = random() * names.reduce((sum, name) => sum + features[name].weight, 0);
  return names.find((name) => (left -= features[name].weight) < 0);
}

/** A new feature comes back two levels after its debut, while the player still remembers it. */
function mixOfFeatures(number, count, random) {
  const mix = [featureWith(number - 2) ?? []].flat();
  const known = Object.keys(features).filter((name) => features[name].debut < number)
    .filter((name) => name !== 'scrolling' || mayScroll(number));
  while (mix.length < count) {
    mix.push(pickWeighted(known.filter((name) => mix.every((other) => goTogether(name, other))), random));
  }
  return mix;
}

/** `size` is 0, 1 or 2; `amount`, from 0 to 1, is how much there is of each feature; `flow`, how much is chained. */
export function planOf(number, random) {
  const debut = featureWith(number);
  if (debut) return { features: [debut], size: 0, cards: 24, amount: 0, flow: 0.7, winRate: 0.9 };
  const [progress, hardness] = [progressAt(number), wave[(number - 1) % wave.length]];
  const size = Math.min(Math.floor(0.2 + 0.7 * progress + 1.2 * hardness + 0.7 * random()), 2);
  return {
    features: mixOfFeatures(number, Math.floor(0.5 + progress + hardness + random() * 0.9), random),
    size,
    cards: 26 + 8 * size,
    amount: Math.min((0.3 + 0.7 * progress) * (0.3 + hardness), 1),
    flow: 0.65 - 0.25 * hardness,
    winRate: 0.86 - 0.13 * progress - 0.3 * hardness,
  };
}
