// The three items of a gift box. The game adds their amounts, and shows either the two choices or the dimmed button.
import { button, dialog, edgeBar, emblemArt, goods, imageView, rays, row, screen, tile } from '#kit';

const item = (colour, index) => tile(`Image_Item${index + 1}`, { colour, size: [330, 390] }, [
  rays('Image_Rays', { at: [0, 48], fit: 320 }),
  imageView(`Image_Props${index + 1}`, '#gold_03.png', { size: [200, 200], at: [0, 48] }),
]);

const BUTTONS_Y = -250;

export default screen('ui/UILibraGiftReward.csb', [
  edgeBar('Panel_Top', 'top'),
  dialog({ title: 'Reward', banner: 'purple', size: [1340, 860] }, [
    row({ step: 360, at: [0, 56] }, ['sky', 'grass', 'sky'].map(item)),
    row({ step: 450, at: [0, BUTTONS_Y] }, [
      button('Button_Claim', 'Collect'),
      button('Button_Ads', 'x3'),
    ]),
    button('Button_Resume', 'Collect', { at: [0, BUTTONS_Y], visible: false }),
    imageView('Image_Gift', emblemArt(goods.gift(), 230), { pin: 'top-left', at: [70, -40], rotation: -14 }),
  ]),
]);
