// The free rewards for videos, and the coin pick that follows each video.
import { circle, icon, palette, picture, radial, rect, seededRandom, sparkle, stroke, times, vertical } from '#art';
import {
  button, dialog, emblemArt, framedBoard, goods, imageView, label, panel, progressBar, rays, ribbon, row, safeArea,
  screen, tile, well,
} from '#kit';
import { cardGoods } from '../../ui/cardIcons.js';
import { backdropArt, buntingArt, confetti, hill, sunburst } from './festive.js';
import { purseBar } from './purseBar.js';
import { coinChest } from './treasure.js';

const videosPerPrize = 5;
const barWidth = 800;
const barX = -130;

/** A pale ground for the game's orange text. */
function plate(x, y, width, height) {
  const style = stroke(palette.gold.base, 8, palette.parchment.light);
  return rect(x - width / 2, y - height / 2, width, height, height / 2, style);
}

/** The farm asleep, around the countdown. */
function nightArt(width, height) {
  const { between } = seededRandom(3);
  return backdropArt(width, height, vertical('#1b2466', '#3f4aa8', '#8a6fc4'),
    times(46, () => sparkle(between(0, width), between(0, height * 0.7), between(5, 14), '#fff6c8')),
    circle(width - 190, 190, 170, radial('#fff6c860', '#fff6c800')), icon('crescent-moon', width - 190, 190, 180),
    hill(width, height - 190, 90, '#2c6a5c'), hill(width, height - 100, -70, '#3a8552'),
    icon('house-with-garden', 200, height - 270, 200), icon('ewe', width - 300, height - 125, 160),
    plate(width / 2, height / 2 + 4, 540, 160));
}

const videoMarks = row({ step: (barWidth - 28) / videosPerPrize, at: [barX, 48] },
  times(videosPerPrize, (i) => imageView(`Image_Video${i + 1}`, '#video.png', { fit: 96 })));

const notches = picture(barWidth - 28, 38, times(videosPerPrize - 1, (i) => (
  rect((i + 1) * (barWidth - 28) / videosPerPrize - 2, 0, 4, 38, 0, '#ffe9b8'))));

const prizeTrack = well('Image_Track', { size: [1160, 280], at: [0, -34] }, [
  videoMarks,
  progressBar('ProgressBar', { width: barWidth, at: [barX, -44] }, imageView('Image_Notches', notches, { at: [0, 3] })),
  tile('Image_Prize', { colour: 'sky', size: [250, 250], at: [420, 0] }, [
    rays('Image_Rays', { fit: 230, at: [0, 6] }),
    imageView('Image_Reward_0', emblemArt(goods.life(), 180), { at: [0, 4] }),
    imageView('Image_Reward_1', emblemArt(cardGoods.wildCard, 210), { at: [0, 6], visible: false }),
  ]),
]);

const poster = backdropArt(1160, 210, radial('#8fe0ff', '#2fa8f0'), sunburst(580, 105, '#ffffff30'),
  confetti(1160, 210, 80), plate(580, 105, 660, 130));

const frame = { title: 'Free Coins & More', size: [1400, 960], backdrop: nightArt(1260, 820) };

const freeRewards = screen('ui/UIFree.csb', dialog(frame, [
  panel('Panel_List1', { size: [1400, 960] }, [
    imageView('Image_Poster', poster, { at: [0, 222] }),
    imageView('Image_Chest', emblemArt(coinChest(), 250), { at: [-470, 226], rotation: -6 }),
    imageView('Image_Sack', emblemArt(goods.coinSack(), 240), { at: [470, 226], rotation: 6 }),
    label('Label_Content', 'Watch a video', { fontSize: 72, at: [0, 224], maxWidth: 580 }),
    prizeTrack,
    button('Button_Watch', '', { size: [560, 190], at: [0, -288] }),
    button('Button_Claim', 'Claim', { size: [520, 170], at: [0, -288], visible: false }),
  ]),
]));

const felt = backdropArt(1260, 580, radial('#58bf52', '#2c8a3c', '#1c6630'),
  sunburst(630, 290, '#ffffff14'), confetti(1260, 580, 140),
  rect(24, 24, 1212, 532, 24, { ...stroke('#ffe9a080', 4), strokeDasharray: '18 14' }));

/** Hides the dialog that the pick is dealt over. */
const curtain = picture(1024, 576,
  rect(0, 0, 1024, 576, 0, radial('#2f8fe0', '#1a5cb0', '#0e2f6a')), sunburst(512, 288, '#ffffff12'));

// The game deals the cards to the middle of the screen.
const coinPick = screen('ui/UIFreeLottery.csb', [
  imageView('Image_Curtain', curtain, { size: safeArea, pinX: 'stretch', pinY: 'stretch' }),
  framedBoard('Image_Table', { size: [1400, 720] }, [
    imageView('Image_Felt', felt, { at: [0, 4] }),
    imageView('Image_Chest', emblemArt(coinChest(), 330), { at: [-670, -270], rotation: -6 }),
    imageView('Image_Sack', emblemArt(goods.coinSack(), 300), { at: [670, -280], rotation: 6 }),
  ]),
  imageView('Image_Bunting', buntingArt(2880, 5), { pin: 'top', at: [0, -204] }),
  ribbon('Image_Title', { width: 1000, pin: 'top', at: [0, -279] },
    label('Label_Title', 'Pick a card!', { style: 'title', at: [0, 19], maxWidth: 800 })),
  purseBar(),
]);

export default [freeRewards, coinPick];
