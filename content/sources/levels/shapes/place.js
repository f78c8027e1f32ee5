// A shape is a list of cards `{x, y, turn}`, lowest first: centres in units from the middle of the table, y up, and
// turns in degrees clockwise. Lists may nest; these functions place them.
const toRadians = Math.PI / 180;

export const flat = (...shapes) => shapes.flat(Infinity).filter(Boolean);
export const card = (x = 0, y = 0, turn = 0) => ({ x, y, turn });

/** The point `radius` away from the origin, `angle` degrees clockwise from straight up. */
export const polar = (angle, radius) => [Math.sin(angle * toRadians) * radius, Math.cos(angle * toRadians) * radius];
export const heading = ([x1, y1], [x2, y2]) => Math.atan2(x2 - x1, y2 - y1) / toRadians;

export const at = (x, y, ...shapes) => flat(shapes).map((each) => ({ ...each, x: each.x + x, y: each.y + y }));
export const flipped = (...shapes) => flat(shapes).map((each) => ({ ...each, x: -each.x, turn: -each.turn }));
export const upended = (...shapes) => flat(shapes).map((each) => ({ ...each, y: -each.y, turn: -each.turn }));
/** The same cards, the lowest now on top. */
export const reversed = (...shapes) => flat(shapes).reverse();

/** The same cards, rising from both sides to a ridge at the height `y`. */
export const ridged = (y, ...shapes) => flat(shapes).sort((a, b) => Math.abs(b.y - y) - Math.abs(a.y - y));

export function turned(angle, ...shapes) {
  const [sin, cos] = polar(angle, 1);
  return flat(shapes).map(({ x, y, turn, ...rest }) => (
    { ...rest, x: x * cos + y * sin, y: y * cos - x * sin, turn: turn + angle }));
}

/** Each card and its mirror image across the upright axis; a card on the axis stays single. */
export const mirrored = (...shapes) => (
  flat(shapes).flatMap((each) => (Math.abs(each.x) < 1 ? each : [...flipped(each), each])));

/** Each card and its reflection in the level axis. */
export const reflected = (...shapes) => (
  flat(shapes).flatMap((each) => (Math.abs(each.y) < 1 ? each : [...upended(each), each])));

/** `count` copies of each card, evenly round the origin. */
export const around = (count, ...shapes) => (
  flat(shapes).flatMap((each) => flat(steps(count).map((i) => turned(i * 360 / count, each)))));

/** `count` copies side by side. `shape` may be a function of a copy's distance, in places, from the middle. */
export function repeated(count, pitch, shape) {
  const copyAt = (place) => (typeof shape === 'function' ? shape(Math.abs(place)) : shape);
  return flat(offsets(count).map((place) => at(place * pitch, 0, place < 0 ? flipped(copyAt(place)) : copyAt(place))));
}

export const steps = (count) => Array.from({ length: count }, (_, i) => i);
/** `count` numbers, one apart and centred on 0. */
export const offsets = (count) => steps(count).map((i) => i - (count - 1) / 2);

/** The box round the cards' centres. */
export function extentOf(cards) {
  const [xs, ys] = [cards.map(({ x }) => x), cards.map(({ y }) => y)];
  return { left: Math.min(...xs), right: Math.max(...xs), bottom: Math.min(...ys), top: Math.max(...ys) };
}

export function centred(...shapes) {
  const { left, right, bottom, top } = extentOf(flat(shapes));
  return at(-(left + right) / 2, -(bottom + top) / 2, shapes);
}
