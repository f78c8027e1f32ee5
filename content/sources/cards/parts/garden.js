// Small things that lie on cards and also fly about as effects, each around the origin.
import { at, lit, palette, path, polygon, sparkle, stroke, times } from '#art';

const { green, pink } = palette;

/** Points to the right from its stalk, 30 units long. */
export const leaf = [
  path('M0 0C4-13 20-13 30 0C20 12 4 12 0 0Z', stroke(green.edge, 1.7, lit(green))),
  path('M1 0H22M9 0L14-5M9 0L14 5', stroke(green.dark, 1.3)),
];

export const hexagon = (radius, turn = 0) => times(6, (i) => {
  const angle = (i * 60 + turn) * Math.PI / 180;
  return [radius * Math.cos(angle), radius * Math.sin(angle)];
});

export function gem(radius, turn = 0) {
  const [rim, table] = [hexagon(radius, turn), hexagon(radius * 0.56, turn)];
  const shades = [pink.dark, '#c22f70', pink.base, pink.light, '#ffe0ee', pink.base];
  return [
    polygon(rim, stroke(pink.edge, 4, pink.edge)),
    shades.map((shade, i) => polygon([rim[i], rim[(i + 1) % 6], table[(i + 1) % 6], table[i]], shade)),
    polygon(table, lit(pink)),
    at(-radius * 0.35, -radius * 0.4, sparkle(0, 0, radius * 0.42)),
  ];
}
