// The HUD. The game places the two bars and everything in the lower one itself.
import { times } from '#art';
import { image } from '#assets';
import {
  button, edgeBar, emblemArt, goods, iconButton, imageView, label, node, panel, pictureButton, progressBar, row, screen,
  tile,
} from '#kit';
import { cardGoods } from '../../ui/cardIcons.js';
import { atlases, boughtCardsArt, coinBoxArt, comboMeterArt, propArt, undoArt, videoCardsArt } from './hudArt.js';

const topRow = -84;
const atlasPath = (name) => `ui/UI/play_${name}.png`;

function glyphs(name, atlas, text, options) {
  const { cell, first } = atlases[atlas];
  return node('AtlasText', name, { text, file: atlasPath(atlas), cell, first, ...options });
}

const figure = (name, text, fontSize, options) => label(name, text, { style: 'light', fontSize, ...options });

const coinBox = imageView('Image_Coin_Bg', coinBoxArt, { pin: 'top-left', at: [256, topRow] }, [
  label('Label_Coin', '0', { style: 'light', shadow: undefined, at: [2, 5], maxWidth: 270 }),
  imageView('Image_Coin', '#kit_coin.png', { pin: 'left', at: [22, 3], fit: 128 }),
  pictureButton('Button_BuyCoin', '#kit_plus.png', { pin: 'right', at: [-22, 0] }),
]);

// Flat, so that it leaves the rank of a card in the table's corner in sight.
const rewardCardCoins = tile('Image_TempCoin', { colour: 'grass', size: [260, 84], position: [168, 107] }, [
  figure('Label_TempCoinName', 'BONUS', 26, { at: [0, 36] }),
  imageView('Image_TempCard', emblemArt(goods.coinSack(), 52), { at: [0, -2] }),
  figure('Label_TempCoin', '0', 40, { at: [0, -2], maxWidth: 170 }),
  figure('Label_TempCoinMutil', '', 32),
]);

// The level's pet comes to rest between the combo meter and this bar.
const starBarWidth = 450;
const starBar = progressBar('ProgressBar_Star', {
  width: starBarWidth, colour: 'gold', pin: 'top-right', at: [-386, topRow],
}, [
  row({ step: (starBarWidth - 28) / 4, at: [0, 6] }, times(3, (i) => glyphs(`AtlasLabel_Star${i + 1}`, 'stars', '1'))),
  row({ step: 240, at: [0, -76] }, ['Label_Score', 'Label_Step'].map((name) => figure(name, '', 36))),
]);

// The game moves the rewards between these places of their parent, which starts inside the slots.
const rewardPlaces = [365, 500, 660];
const overhang = 94;
const meter = { width: 804, height: 170, medallion: rewardPlaces[0] + overhang, chevrons: [580 + overhang] };
const comboMeter = imageView('Image_BatterBg', comboMeterArt(meter), { pin: 'top', at: [-122, topRow] }, [
  panel('Panel_BatterStar', { size: [360, 60], position: [28, 55] },
    row({ step: 60 }, times(6, (i) => glyphs(`AtlasLabel_Batter_${i}`, 'slots', '2')))),
  panel('Panel_BatterRewards', { size: [meter.width - overhang, 170], position: [overhang, 0] },
    rewardPlaces.map((x, i) => imageView(`Image_BatterReward${i + 1}`, '#play_gold_02.png', { position: [x, 85] }))),
]);

function cardOffer(name, art, count, children) {
  return panel(name, { size: [art.width, art.height], picture: art, touch: true }, [
    glyphs('AtlasLabel_138', 'figures', '+', { at: [-27, 22] }),
    glyphs('AtlasLabel_138_0', 'figures', count, { at: [25, 22] }),
    children,
  ]);
}

const prop = (name, card) => panel(`Panel_Give${name}`, { size: [190, 210] }, [
  pictureButton(`Button_Give${name}`, propArt(card)),
  imageView('Image_Di', '#kit_badge.png', { fit: 92 },
    figure(`Label_${name}Price`, '+', 56, { at: [0, -3], maxWidth: 56 })),
]);

const help = [
  button('Button_GameEnd', 'End game', { size: [370, 124] }),
  cardOffer('Panel_GiveCard', boughtCardsArt, '5', [
    imageView('Image_175', '#play_gold_small.png', { at: [-92, -70] }),
    figure('Label_GiveCardPrice', '1000', 52, { at: [26, -69], maxWidth: 170 }),
  ]),
  cardOffer('Panel_GiveCardADS', videoCardsArt, '3', [
    imageView('Image_Video', '#video.png', { at: [0, 94], fit: 76 }),
    figure('Label_GiveCardPrice', 'VIDEO', 36, { at: [0, -74], maxWidth: 112 }),
  ]),
  pictureButton('Button_Reverse', undoArt, {},
    figure('Label_ReversePrice', '125', 40, { at: [22, -66], maxWidth: 96 })),
  prop('Wild', cardGoods.wildCard),
  prop('Volcanic', cardGoods.volcanicCard),
];

export default [
  Object.entries(atlases).map(([name, { art }]) => image(atlasPath(name), art)),
  screen('ui/UIGamePlay.csb', [
    edgeBar('Panel_Top', 'top', { height: 292 }, [
      rewardCardCoins, coinBox, starBar, comboMeter,
      iconButton('Button_Seting', 'gear', { diameter: 128, pin: 'top-right', at: [-88, topRow - 2] }),
    ]),
    edgeBar('Panel_Bottom', 'bottom', { height: 310 }, help),
  ]),
];
