// The ready dialog of both modes. The game lines up the texts and icons of the price itself.
import { palette } from '#art';
import { button, dialog, imageView, label, panel, pictureButton, row, screen, tileArt, well } from '#kit';
import { levelPanel, starArch } from './parts.js';

const count = (options) => label('Label_Count', '3', { style: 'light', ...options });

const booster = (name, picture) => pictureButton(name, tileArt(236, palette.sky), {}, [
  imageView('Image_Prop', picture, { at: [0, 10], fit: 196 }),
  imageView('Image_Use', '#small_button_2.png', { at: [88, -78] }),
  count({ at: [88, -74], maxWidth: 62 }),
]);

const price = (name, children) => panel(name, { size: [900, 80], at: [0, -246] }, row({ step: 150 }, children));
const coin = imageView('Image_Coin', '#play_gold_01.png');
const life = (name) => imageView(name, '#pack_free.png');
const amount = (name) => label(name, '1', { align: 'left' });

const spent = (name, picture) => imageView(name, picture, { at: [0, 20], fit: 96 },
  count({ fontSize: 72, align: 'left', pin: 'right', at: [10, 2] }));

const heading = levelPanel([820, 140], label('Label_ShowMultipe', '', { style: 'title' }));

const frame = { size: [1400, 980], at: [0, -8], title: heading, titleWidth: 1000 };

export default screen('ui/UIGameReady.csb', dialog(frame, [
  starArch(210, { at: [0, 244] }),
  well('Image_Well', { size: [1020, 300], at: [0, -40] }),
  panel('Panel_Props', { size: [1020, 300], at: [0, -40] }, row({ step: 310 }, [
    booster('Button_Left', '#prop_2.png'), booster('Button_Mid', '#prop_3.png'), booster('Button_Right', '#prop_1.png'),
  ])),
  price('Panel_Info_HaveLife', [life('Image_Coin'), amount('Label_Free')]),
  price('Panel_Info_NoLife', [label('Label_Cost', 'Cost:'), coin, amount('Label_Price')]),
  price('Panel_Info_UseLifeAndCoin', [life('Image_Free'), amount('Label_Free'), coin, amount('Label_Price')]),
  panel('Panel_Bottom', { size: [1100, 180], at: [0, -400] }, [
    button('Button_Retry', 'Play', { size: [520, 180] }),
    button('Button_Multiple', '', { colour: 'orange', size: [200, 140], at: [400, 0] }),
    // The marks rise in the middle of their parent, which keeps them clear of the price and the boosters.
    panel('Panel_Spent', { size: [300, 180], at: [-450, 0] }, [
      spent('Image_AniCoin', '#play_gold_01.png'),
      spent('Image_AniFree', '#pack_free.png'),
    ]),
  ]),
]));
