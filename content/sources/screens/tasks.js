// The task dialog: up to three notice boards under a bar of the player's possessions. The game spaces the boards.
import {
  button, closeButton, counter, edgeBar, emojiArt, framedBoard, imageView, label, panel, progressBar, rays, ribbon, row,
  screen,
} from '#kit';

const boards = [['green', 'seedling'], ['purple', 'trophy'], ['blue', 'glowing-star']];

// The game gives a card's bubble and the reward's amount small, fixed sizes; their panels enlarge them.
const enlarged = (name, zoom, options, children) => (
  panel(name, { anchor: [0.5, 0.5], scale: [zoom, zoom], ...options }, children));

const goal = (emblem) => [
  rays('Image_Rays', { at: [0, 112], fit: 250 }),
  enlarged('Panel_Goal', 3, { size: [140, 100], at: [0, 180] }, [
    label('Label_TaskContent', 'Clear 40 cards', { fontSize: 19, size: [138, 34], at: [0, 29] }),
    imageView('Image_Emblem', emojiArt(emblem, 160), { fit: 50, at: [0, -21] }),
  ]),
];

const reward = panel('Panel_Reward', { size: [450, 220], at: [0, -78] }, [
  imageView('Image_RewardBoard', '#kit_sign.png', { size: [450, 220], slice: [70, 0, 70, 0] }),
  label('Label_RewardTitle', 'Reward', { style: 'light', fontSize: 40, at: [0, 68], maxWidth: 340 }),
  panel('Image_RewardBg', { size: [110, 100], anchor: [0.5, 0.5], at: [-112, -12] }),
  enlarged('Panel_RewardText', 2, { size: [110, 10], at: [60, -12] }, [
    label('Label_Reward', '+2,500', { style: 'light', fontSize: 30, maxWidth: 105 }),
    label('Label_RewardName', '', { style: 'light', fontSize: 30 }),
  ]),
]);

const running = [
  panel('Panel_Progress', { size: [430, 160], at: [0, -272] }, [
    progressBar('ProgressBar', { width: 430, at: [0, 44] }),
    label('Label_Progress', '12/40', { style: 'light', fontSize: 42, at: [0, 47], maxWidth: 380 }),
    imageView('Image_TimeSlot', '#kit_track.png', { size: [290, 68], slice: [38, 0, 38, 0], at: [14, -36] }),
    imageView('Image_Clock', emojiArt('alarm-clock', 92), { at: [-122, -32] }),
  ]),
  label('Label_TaskTime', '01:59:59', { style: 'light', fontSize: 42, at: [-62, -305], align: 'left' }),
];

const board = ([colour, emblem], index) => panel(`Panel_Task${index + 1}`, { size: [573, 1000], touch: true }, [
  framedBoard('Image_Frame', { size: [624, 880], at: [0, -14] }),
  imageView('Image_CornerLeft', '#kit_sprig.png', { at: [-256, -400], rotation: -25, fit: 130 }),
  imageView('Image_CornerRight', '#kit_sprig.png', { at: [256, -400], rotation: 25, fit: 130, flipX: true }),
  ribbon('Image_Title', { colour, width: 610, at: [0, 382] }),
  label('Label_TaskName', 'Daily Task', { style: 'title', fontSize: 66, at: [0, 397], maxWidth: 430 }),
  goal(emblem),
  reward,
  running,
  button('Button_Clum', 'Claim', { at: [0, -272], visible: false }),
  button('Button_TimeOut', 'Time’s up', { colour: 'red', at: [0, -272], visible: false }),
]);

const stock = (labelName, icon, picture, x) => (
  counter({ label: labelName, icon }, picture, { width: 230, pin: 'left', at: [x, 10] }));

export default screen('ui/UITask.csb', [
  panel('Panel_TaskPanel', { size: [2048, 952], position: [0, 0] }, row({ step: 630 }, boards.map(board))),
  edgeBar('Panel_Top', 'top', { height: 200 }, [
    panel('Panel_Coin', { size: [420, 120], pin: 'left', at: [300, 10] },
      counter({ label: 'Label_Coin', icon: 'Image_Coin' }, '#play_gold_01.png', { width: 420 })),
    stock('Label_WildCount', 'Image_Wild', '#pack_poker_gold_small.png', 700),
    stock('Label_VolcanicCount', 'ImageVolcanic', '#pack_poker_shell.png', 1000),
    stock('Label_FreeCount', 'Image_Free', '#pack_free.png', 1310),
    closeButton('Button_Close', { pin: 'right', at: [-110, 10] }),
  ]),
]);
