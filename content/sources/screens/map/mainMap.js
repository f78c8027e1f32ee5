import { circle, picture, radial } from '#art';
import { image, particles } from '#assets';
import { button, screen } from '#kit';
import { balanceButton, bottomBar, harvestButton, topBar } from './bars.js';

const debugButton = (name, title, y) =>
  button(name, title, { colour: 'grey', size: [240, 96], pin: 'bottom-left', at: [400, y] });

export default [
  screen('ui/UISelectLevel.csb', [
    topBar(),
    bottomBar({}, harvestButton(), balanceButton(),
      debugButton('Button_Facebook', 'Levels', 160), debugButton('Button_BuildMap', 'Ads', 60)),
  ]),
  image('plist/snowflake.png', picture(32, 32, circle(16, 16, 15, radial('#ffffff', [0.5, '#ffffffe0'], '#ffffff00')))),
  particles('plist/snow.plist', {
    image: 'snowflake.png', count: 240, duration: -1, life: [11, 1], angle: [270, 12], speed: [150, 40],
    spread: [1400, 0], startSize: [20, 10], endSize: [16, 6], startColor: '#ffffffff', endColor: '#ffffffb0',
    blend: 'normal',
  }),
];
