import { circle, icon, palette, radial, vertical } from '#art';
import {
  button, dialog, emblemArt, emojiArt, goods, imageView, outlinedStyle, pictureButton, rays, row, screen, tile,
} from '#kit';
import { backdropArt, buntingArt, hill, sunburst } from './festive.js';
import { coinChest, small } from './treasure.js';

const [width, height] = [1260, 840];
const horizon = 590;
const { grass } = palette;

const sunrise = backdropArt(width, height, vertical('#56b4ef', '#b5e6fb', '#ffe9a0', '#ffd15c'),
  sunburst(width / 2, horizon, '#ffffff38'), circle(width / 2, horizon, 420, radial('#fffbe0', '#fff3a000')),
  hill(width, horizon, 90, grass.light), hill(width, horizon + 80, -80, grass.base),
  hill(width, horizon + 190, 60, grass.dark),
  icon('sunflower', 90, 600, 150), icon('sunflower', 1170, 560, 130),
  icon('baby-chick', 270, 750, 110, { flip: true }));

const threeLives = [
  small(goods.life(), -25, -14, 48, -16), small(goods.life(), 25, -14, 48, 16), small(goods.life(), 0, 12, 66),
];

/** The game writes the amount just below the button, which is on the tile's dark slot. */
function prize(number, drawing, colour) {
  const title = { text: '+3', ...outlinedStyle('#000000', 68), maxWidth: 270, offset: [0, -180] };
  return tile(`Image_Prize${number}`, { colour, size: [420, 450] }, [
    rays('Image_Rays', { fit: 390, at: [0, 44] }),
    imageView('Image_Slot', '#kit_slot.png', { size: [340, 104], slice: [52, 0, 52, 0], at: [0, -140] }),
    pictureButton(`Button_Props${number}`, emblemArt(drawing, 300), { at: [0, 44], title }),
  ]);
}

const frame = { title: 'Daily Bonus', size: [1400, 980], backdrop: sunrise, close: false };

export default screen('ui/UIDailyBouns.csb', dialog(frame, [
  imageView('Image_Bunting', buntingArt(1250, 2, 8), { at: [0, 306] }),
  row({ step: 480, at: [0, 12] }, [prize(0, coinChest(), 'gold'), prize(1, threeLives, 'parchment')]),
  button('Button_Claim', 'Collect', { size: [480, 150], at: [0, -306] }),
  imageView('Image_Rooster', emojiArt('rooster', 330), { at: [640, -300] }),
]));
