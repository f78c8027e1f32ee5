import {
  button, dialog, emblemArt, emojiArt, goods, imageView, outlinedStyle, pictureButton, rays, row, screen, tile,
} from '#kit';
import { buntingArt, coinChest, confettiArt, small } from './treasure.js';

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

export default screen('ui/UIDailyBouns.csb', dialog({ title: 'Daily Bonus', size: [1400, 980], close: false }, [
  imageView('Image_Confetti', confettiArt(1200, 700, 70), { at: [0, -40] }),
  imageView('Image_Bunting', buntingArt(1250, 2, 8), { at: [0, 306] }),
  row({ step: 480, at: [0, 12] }, [prize(0, coinChest(), 'gold'), prize(1, threeLives, 'sky')]),
  button('Button_Claim', 'Collect', { size: [480, 150], at: [0, -306] }),
  imageView('Image_Rooster', emojiArt('rooster', 330), { at: [640, -300] }),
  imageView('Image_Sun', emojiArt('sun-with-face', 260), { at: [-640, 420], rotation: -12 }),
]));
