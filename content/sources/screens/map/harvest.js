import {
  button, dialog, emblemArt, emojiArt, goods, imageView, label, panel, plank, rays, row, screen, tile,
} from '#kit';

const CARD = [520, 500];

const amount = (name, x, width) => plank(`${name}_Plank`, { size: [width, 104], at: [x, -160] },
  label(name, '2000', { style: 'light', fontSize: 56, at: [0, 5], maxWidth: width - 100 }));

const yieldCard = (name, heading, children) => panel(name, { size: CARD }, [
  tile('Image_Card', { colour: 'sky', size: CARD }),
  rays('Image_Rays', { at: [0, 10], fit: 380 }),
  imageView('Image_Heading', '#kit_button_blue_96.png', { size: [470, 96], slice: [44, 0, 44, 0], at: [0, 180] }),
  label('Label_Title', heading, { style: 'light', fontSize: 50, at: [0, 186], maxWidth: 400 }),
  children,
]);

const harvest = dialog({ title: 'Harvest bonus', size: [1360, 960], close: false }, [
  row({ step: 560, at: [0, 72] }, [
    yieldCard('Panel_Left', 'Basic bonus', [
      imageView('Image_Coins', emblemArt(goods.coinHeap(), 230), { at: [-95, 10] }),
      imageView('Image_Lives', '#kit_life.png', { at: [145, -10], fit: 160 }),
      amount('Label_CoinCount', -100, 270), amount('Label_FreeCount', 140, 190),
    ]),
    yieldCard('Panel_Right', 'Harvest bonus', [
      imageView('Image_Sunflower', emojiArt('sunflower', 200), { at: [-120, 25], rotation: -12 }),
      imageView('Image_Corn', emojiArt('ear-of-corn', 180), { at: [125, 15] }),
      imageView('Image_Sack', emblemArt(goods.coinSack(), 230), { at: [0, 5] }),
      amount('Label_PlantCoinCount', 0, 300),
    ]),
  ]),
  button('Button_Collect', 'Collect', { size: [460, 150], at: [0, -288] }),
]);

const video = dialog({ title: 'Free coins', size: [1200, 900] }, [
  label('Label_Des_1', 'Watch a video', { style: 'light', fontSize: 62, at: [0, 235], maxWidth: 940 }),
  label('Label_Des_2', 'and double your harvest!', { style: 'light', fontSize: 52, at: [0, 160], maxWidth: 940 }),
  rays('Image_Rays', { at: [0, -30], fit: 380 }),
  imageView('Image_Coins', emblemArt(goods.coinSack(), 260), { at: [0, -30] }),
  button('Button_Watch', '', { size: [680, 150], at: [0, -262] }, [
    imageView('Image_Video', '#video.png', { at: [-250, 8] }),
    label('Label_Watch', 'Watch', { style: 'light', at: [-75, 8], maxWidth: 220 }),
    label('Label_Coin', '+4,000', { style: 'gold', at: [170, 8], maxWidth: 240 }),
  ]),
]);

export default [screen('ui/UIHarvest.csb', harvest), screen('ui/UIHarvestVedio.csb', video)];
