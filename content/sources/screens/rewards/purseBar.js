// The beam across the top of the dialogs that hand out goods, with what the player owns.
import { counter, edgeBar, plank } from '#kit';

const height = 160;
const counterY = -4;

function stock(label, icon, picture, x) {
  return counter({ label, icon }, picture, { width: 250, pin: 'left', at: [x, counterY] });
}

/** `extras` are further children, such as a close button. The beam is too long for its ends to show. */
export function purseBar(extras) {
  return edgeBar('Panel_Top', 'top', { height }, [
    plank('Image_Beam', { size: [2300, 210], pinX: 'stretch', at: [0, 20] }),
    counter({ label: 'Label_Coin', icon: 'Image_Coin' }, '#pack_gold.png', {
      width: 480, pin: 'left', at: [340, counterY],
    }),
    stock('Label_WildCount', 'Image_Wild', '#pack_poker_gold_small.png', 800),
    stock('Label_VolcanicCount', 'ImageVolcanic', '#pack_poker_shell.png', 1140),
    stock('Label_FreeCount', 'Image_Free', '#pack_free.png', 1480),
    extras,
  ]);
}
