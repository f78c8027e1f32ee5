// Buttons, counters, bars and badges.
import { palette } from '#art';
import { titleLift } from '../builder/texts.js';
import { iconButtonArt } from './art/buttons.js';
import { label, outlinedStyle } from './labels.js';
import { imageView, node, panel } from './nodes.js';

export const buttonColours = ['green', 'blue', 'red', 'orange', 'purple', 'wood', 'grey'];
export const buttonHeights = [96, 140, 180];

const sides = (width) => [width, 0, width, 0];

/** A glossy button of any size; it stretches the drawing whose height is nearest. */
export function button(name, title, { colour = 'green', size = [400, 140], fontSize, ...options } = {}, children) {
  const [drawn] = [...buttonHeights].sort((a, b) => Math.abs(a - size[1]) - Math.abs(b - size[1]));
  const lettering = outlinedStyle(palette[colour].edge, fontSize ?? Math.round(size[1] * 0.46));
  return node('Button', name, {
    picture: `#kit_button_${colour}_${drawn}.png`,
    disabled: `#kit_button_grey_${drawn}.png`,
    slice: sides(Math.round(drawn * 0.46)),
    size,
    title: { text: title, ...lettering, offset: [0, titleLift] },
    ...options,
  }, children);
}

/** A button that is just a picture. */
export function pictureButton(name, picture, options, children) {
  return node('Button', name, { picture, ...options }, children);
}

/** A round or `square` button, `diameter` across, with a sign as `iconButtonArt` takes it. */
export function iconButton(name, sign, { colour, diameter, square, ...options } = {}, children) {
  return pictureButton(name, iconButtonArt(sign, { colour, size: diameter, square }), options, children);
}

export const closeButton = (name, options) => pictureButton(name, '#kit_close.png', options);

/** An icon and a number in a dark slot; `names` has `label`, and optionally `icon`, `slot` and `plus` (a button). */
export function counter(names, picture, { width = 380, text = '0', fontSize = 52, ...rest } = {}) {
  const { room = width - (names.plus ? 150 : 100), ...options } = rest;
  return imageView(names.slot ?? `${names.label}_Slot`, '#kit_slot.png', {
    size: [width, 96], slice: sides(52), ...options,
  }, [
    label(names.label, text, { style: 'light', fontSize, at: [names.plus ? 2 : 24, 3], maxWidth: room }),
    imageView(names.icon ?? `${names.label}_Icon`, picture, { pin: 'left', at: [22, 2], fit: 116 }),
    names.plus && pictureButton(names.plus, '#kit_plus.png', { pin: 'right', at: [-26, 0] }),
  ]);
}

/** A track holding the loading bar `name`; colours are 'green', 'gold' and 'blue'. */
export function progressBar(name, { width = 600, colour = 'green', percent = 60, ...options } = {}, children) {
  const fill = { picture: `#kit_fill_${colour}.png`, size: [width - 28, 38], slice: sides(22), at: [0, 3], percent };
  return imageView(`${name}_Track`, '#kit_track.png', { size: [width, 68], slice: sides(38), ...options }, [
    node('LoadingBar', name, fill), children,
  ]);
}

/** A red dot on its parent's top right corner, holding the text `labelName` if one is named. */
export function badge(name, { labelName, text = '!', ...options } = {}) {
  const lettering = { ...outlinedStyle(palette.red.edge, 40), at: [0, 2], maxWidth: 48 };
  return imageView(name, '#kit_badge.png', { pin: 'top-right', at: [-20, -20], ...options },
    label(labelName ?? `${name}_Text`, text, lettering));
}

/** An invisible strip that hugs the 'top' or 'bottom' of the screen and is as wide as it. Pin its children. */
export function edgeBar(name, edge, { height = 160, ...options } = {}, children) {
  const at = [0, edge === 'top' ? -height / 2 : height / 2];
  return panel(name, { size: [2048, height], pin: edge, pinX: 'stretch', at, ...options }, children);
}
