// Decorations and backdrops for the screens that hand out presents.
import { at, circle, clipped, lit, palette, path, picture, rect, seededRandom, sparkle, stroke, times } from '#art';

const { blue, gold, green, orange, pink, red } = palette;
const partyColours = [red, gold, blue, green, pink, orange];

/** A string of pennants that sags in `swags` arcs. */
export function buntingArt(width, swags, perSwag = 7) {
  const [span, sag] = [width / swags, 46];
  const pennant = (swag, i) => {
    const t = (i + 0.5) / perSwag;
    const material = partyColours[(swag * perSwag + i) % partyColours.length];
    const rotate = Math.atan(4 * sag * (1 - 2 * t) / span) * 180 / Math.PI;
    return at((swag + t) * span, 6 + 4 * sag * t * (1 - t),
      path('M-26 0H26L0 62Z', stroke(material.edge, 3, lit(material))), { rotate });
  };
  return picture(width, 124, times(swags, (swag) => [
    times(perSwag, (i) => pennant(swag, i)),
    path(`M${swag * span} 6q${span / 2} ${2 * sag} ${span} 0`, stroke(palette.wood.base, 5)),
  ]));
}

/** Scraps of coloured paper and glints, one in each cell of a grid so that they do not clump. */
export function confetti(width, height, cell = 110) {
  const { between, pick } = seededRandom(11);
  const scraps = [(fill) => rect(-11, -6, 22, 12, 3, fill), (fill) => circle(0, 0, 7, fill), () => sparkle(0, 0, 18)];
  const scrap = (column, row) => at((column + between(0.1, 0.9)) * cell, (row + between(0.1, 0.9)) * cell,
    pick(scraps)(pick(partyColours).base), { rotate: between(-50, 50), scale: between(0.7, 1.2) });
  return times(Math.ceil(height / cell), (row) => times(Math.ceil(width / cell), (column) => scrap(column, row)));
}

/** Beams from one point, long enough to cross any dialog. */
export function sunburst(x, y, fill) {
  return times(16, (i) => at(x, y, path('M0 0L-110-1100H110Z', fill), { rotate: i * 22.5 }));
}

/** A gentle ridge across the whole width, filled downward. */
export function hill(width, y, rise, fill) {
  return path(`M0 ${y}q${width / 4} ${-rise} ${width / 2} 0t${width / 2} 0v${width}H0Z`, fill);
}

/** A drawing seen through a rounded opening in the parchment. */
export function backdropArt(width, height, background, ...drawing) {
  const opening = (style) => rect(4, 4, width - 8, height - 8, 36, style);
  return picture(width, height,
    clipped(opening(), opening(background), drawing), opening(stroke(palette.wood.edge, 6)));
}
