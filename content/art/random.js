/** Repeatable randomness: `random()` is in [0, 1), with `between(low, high)` and `pick(items)` on the side. */
export function seededRandom(seed) {
  let state = seed >>> 0;
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let bits = Math.imul(state ^ (state >>> 15), state | 1);
    bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
    return ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32;
  };
  random.between = (low, high) => low + random() * (high - low);
  random.pick = (items) => items[Math.floor(random() * items.length)];
  return random;
}

/** `[make(0), ..., make(count - 1)]` */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
