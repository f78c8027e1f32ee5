// The balance map's bars. The stages run up the middle of the screen, so the bottom buttons keep to the corners.
import { iconButton, screen } from '#kit';
import { bottomBar, topBar } from '../map/bars.js';

const slotOnTheLeft = (node) => (node.name === 'Button_Slot' ? { ...node, pin: 'bottom-left', at: [385, 134] } : node);
const bottom = bottomBar({ shift: 350 });

export default screen('ui/UILevelLibra.csb', [
  topBar(iconButton('Button_Back', 'home', { colour: 'green', diameter: 136, pin: 'top-right', at: [-76, -96] })),
  { ...bottom, children: bottom.children.map(slotOnTheLeft) },
]);
