// Choices made with a `seededRandom`.

/** A whole number from `low` to `high`, both included. */
export const roll = (random, low, high) => low + Math.floor(random() * (high - low + 1));

export const shuffled = (random, items) => (
  items.map((item) => [random(), item]).sort(([a], [b]) => a - b).map(([, item]) => item));
