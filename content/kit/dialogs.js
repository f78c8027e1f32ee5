// The dialog and the surfaces that go inside one. Each surface takes a name, options with a `size`, and children.
import { closeButton } from './controls.js';
import { label } from './labels.js';
import { imageView, panel } from './nodes.js';

function surface(picture, slice) {
  return (name, options, children) => imageView(name, picture, { slice, ...options }, children);
}

/** Parchment in a wooden frame, at least 320 units each way. Its content stays 100 units from the edges. */
export const framedBoard = surface('#kit_frame.png', [140, 140, 140, 140]);
export const well = surface('#kit_well.png', [48, 48, 48, 48]);
export const plank = surface('#kit_plank.png', [70, 0, 70, 0]);

/** A raised tile in 'parchment', 'gold', 'sky' or 'grass'. */
export function tile(name, { colour = 'parchment', ...options }, children) {
  return surface(`#kit_tile_${colour}.png`, [50, 50, 50, 58])(name, options, children);
}

/** A cloth banner in 'red', 'green', 'blue' or 'purple'. Its band is centred 19 units above its middle. */
export function ribbon(name, { colour = 'red', width = 900, ...options } = {}, children) {
  return surface(`#kit_ribbon_${colour}.png`, [130, 0, 130, 0])(name, { size: [width, 184], ...options }, children);
}

/** A wooden name board between flowers. Its face is centred 7 units above its middle. */
export function sign(name, { width = 760, ...options } = {}, children) {
  return surface('#kit_sign.png', [70, 0, 70, 0])(name, { size: [width, 184], ...options }, [
    imageView('Image_SprigLeft', '#kit_sprig.png', { pin: 'left', at: [-14, 8] }),
    imageView('Image_SprigRight', '#kit_sprig.png', { pin: 'right', at: [14, 8], flipX: true }),
    children,
  ]);
}

/** Rays to put behind a prize. */
export const rays = (name, options) => imageView(name, '#light.png', options);

function heading({ title, titleName, titleWidth, banner }) {
  const [lift, margin] = banner ? [19, 200] : [7, 150];
  const placing = { width: titleWidth, pin: 'top', at: [0, -30 - lift] };
  const words = typeof title === 'string'
    ? label(titleName, title, { style: 'title', at: [0, lift], maxWidth: titleWidth - margin })
    : panel('Panel_Heading', { size: [titleWidth - margin, 140], at: [0, lift] }, title);
  return banner ? ribbon('Image_Title', { colour: banner, ...placing }, words) : sign('Image_Title', placing, words);
}

/**
 * A framed dialog, at most 1900 x 1020. `title` is a text, or nodes to put on the sign; `banner` names the colour
 * of a ribbon to use in the sign's place; `close` names the close button, or is false. Children are placed from the
 * dialog's centre, and have room from 150 units below its top and 100 from its other edges. A `backdrop` is a picture
 * to cover the parchment, which is 140 units smaller than the dialog each way.
 */
export function dialog({ size = [1240, 840], title, close = 'Button_Close', backdrop, ...rest }, children) {
  const { titleName = 'Label_Title', titleWidth = Math.min(size[0] - 460, 900), banner, ...options } = rest;
  return panel('Panel_Dialog', { size, at: [0, title ? -26 : 0], ...options }, [
    framedBoard('Image_Frame', { size }),
    backdrop && imageView('Image_Backdrop', backdrop, { at: [0, 4] }),
    imageView('Image_CornerLeft', '#kit_sprig.png', { pin: 'bottom-left', at: [38, 60], rotation: -25, fit: 170 }),
    imageView('Image_CornerRight', '#kit_sprig.png', {
      pin: 'bottom-right', at: [-38, 60], rotation: 25, fit: 170, flipX: true,
    }),
    title && heading({ title, titleName, titleWidth, banner }),
    children,
    close && closeButton(close, { pin: 'top-right', at: [-52, -56] }),
  ]);
}
