import { at, circle, palette, picture, rect, seededRandom, sparkle, star, stroke, times } from '#art';
import { image, particles } from '#assets';
import { button, dialog, emblemArt, emojiArt, goods, imageView, label, panel, rays, row, screen, tile } from '#kit';
import { levelPanel, resultRow, resultRows, rewardVoucher, stamps, starArch } from './parts.js';

// The diamond counter slides out from behind the middle of a dialog this wide.
const size = [1204, 960];
const rowWidth = 860;

function confetti(width, height) {
  const { between } = seededRandom(11);
  const colours = [palette.red, palette.blue, palette.green, palette.gold, palette.pink, palette.purple];
  const shapes = [
    (fill) => rect(-13, -6, 26, 12, 3, fill), (fill) => circle(0, 0, 8, fill), (fill) => sparkle(0, 0, 16, fill),
  ];
  const piece = (i) => {
    const outward = (i % 2 ? 1 : -1) * (0.36 + 0.06 * (Math.floor(i / 2) % 3) + between(-0.025, 0.005));
    const y = 20 + (height - 40) * (Math.floor(i / 6) + between(0, 0.9)) / 4;
    return at(width * (0.5 + outward), y, shapes[i % 5 % 3](colours[i * 5 % 7 % 6].base), { rotate: between(0, 180) });
  };
  return picture(width, height, times(24, piece));
}

const dottedRule = picture(rowWidth - 40, 8, times(41, (i) => circle(10 + i * 20, 4, 2.5, palette.parchment.edge)));

const rows = resultRows.map(([name, drawing], i) => resultRow(name, drawing,
  { size: [rowWidth, 72], at: [0, 36 - 74 * i], inset: 40, countScale: 1.25, lettering: { fontSize: 48 } },
  i < resultRows.length - 1 && imageView('Image_Rule', dottedRule, { pin: 'bottom' })));

const total = resultRow('Panel_GetWon', goods.coinSack(),
  { size: [rowWidth, 124], at: [0, -226], inset: 32, lettering: { fontSize: 66 } },
  tile('Image_Total', { size: [rowWidth + 20, 156], at: [0, -6] }));

const diamondCounter = tile('Image_Diamond', { size: [440, 170], position: [1380, 470], z: -1 }, [
  imageView('Image_Dollar', '#dollar.png', { pin: 'left', at: [122, 6], fit: 116 }),
  label('Label_Dollar', '0', { fontSize: 68, at: [72, 8], maxWidth: 210 }),
]);

const sparks = picture(64, 64, star(32, 34, 26, 13, stroke('#ffffff', 6, '#ffffff')));

export default [
  screen('ui/UIGameWin.csb', [
    rays('Image_Rays', { size: [2000, 2000], opacity: 190, color: '#ffb870' }),
    dialog({ name: 'Panel_Bg', size, at: [0, -4], banner: 'red', titleWidth: 880, title: levelPanel([680, 120]) }, [
      diamondCounter,
      imageView('Image_Confetti', confetti(1020, 240), { at: [0, 212] }),
      rays('Image_StarRays', { at: [0, 210], size: [620, 300] }),
      starArch(240, { at: [0, 216] }),
      rows, total,
      imageView('Image_Rooster', emojiArt('rooster', 230), { pin: 'bottom-right', at: [-44, 190] }),
      imageView('Image_Chick', emojiArt('front-facing-baby-chick', 170), { pin: 'bottom-left', at: [46, 170] }),
      panel('Panel_Bottom', { size: [900, 160], at: [0, -410] }, row({ step: 440 }, [
        button('Button_Replay', 'Replay', { colour: 'blue', size: [400, 156] }),
        button('Button_Next', 'Next', { size: [400, 156] }),
      ])),
    ]),
    rewardVoucher(stamps.paid),
  ]),
  image('plist/win_star.png', sparks),
  particles('plist/starAppear.plist', {
    image: 'win_star.png', count: 26, duration: 0.12, rate: 220, life: [0.56, 0.1], angle: [90, 180], speed: [520, 160],
    gravity: [0, -500], startSize: [52, 16], endSize: [14, 6], startSpin: [0, 90], endSpin: [0, 300],
    startColor: '#ffc21fff', endColor: '#ff8a1fa0', blend: 'normal',
  }),
  image('plist/win_coin.png', emblemArt(goods.coin(), 96)),
  particles('plist/dropCoins.plist', {
    image: 'win_coin.png', count: 60, duration: 0.8, life: [1.8, 0.2], angle: [90, 25], speed: [1100, 250],
    gravity: [0, -2000], startSize: [80, 16], endSize: [80, 16], startColor: '#ffffffff', endColor: '#ffffffff',
    blend: 'normal',
  }),
];
