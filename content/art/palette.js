// The game's colours. Light falls from above and slightly left, so shadows fall straight down or down and right.

/** Each material has a lit side, a body, a shaded side and a colour for outlines. */
const material = (light, base, dark, edge) => ({ light, base, dark, edge });

export const palette = {
  wood: material('#e0a35c', '#bd7838', '#8f5223', '#57290f'),
  parchment: material('#fffaea', '#fdeec6', '#f0d49a', '#c79a58'),
  gold: material('#fff3a0', '#ffcf33', '#f09a12', '#96500a'),
  green: material('#b5f04e', '#6fcb25', '#3d9a16', '#215c0d'),
  blue: material('#7fdcff', '#2fa8f0', '#1a72cc', '#0e3f80'),
  red: material('#ff9078', '#ee4638', '#bd2323', '#701114'),
  orange: material('#ffd15c', '#ff9d24', '#e56c0c', '#86380a'),
  purple: material('#dba6ff', '#a560ea', '#7636c2', '#421a78'),
  pink: material('#ffc2dc', '#ff7db0', '#e04a88', '#8c1f4f'),
  teal: material('#93f2dc', '#2fc9b0', '#14948a', '#0a5555'),
  grey: material('#e6e3df', '#b4b0ab', '#87827d', '#4d4945'),
  grass: material('#bfe566', '#88c640', '#559c30', '#2f6a24'),
  sky: material('#e2f6ff', '#9fdcfb', '#56b4ef', '#2c7fc4'),
  white: '#ffffff',
  ink: '#5a2d12',
  shadow: '#2d1405',
};
