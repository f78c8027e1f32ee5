const channelsOf = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
const hexOf = (value) => Math.round(value).toString(16).padStart(2, '0');

/** The '#rrggbb' colour that lies `amount` (0 to 1) of the way between two others. */
export function mix(from, to, amount) {
  const target = channelsOf(to);
  return `#${channelsOf(from).map((value, i) => hexOf(value + (target[i] - value) * amount)).join('')}`;
}

export const lighten = (colour, amount) => mix(colour, '#ffffff', amount);
export const darken = (colour, amount) => mix(colour, '#1c0c10', amount);
export const alpha = (colour, opacity) => colour.slice(0, 7) + hexOf(opacity * 255);
