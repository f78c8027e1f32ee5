// Buttons, dialogs and the way between screens.
import {
  after, chirp, effect, gain, kalimba, knock, marimba, notes, pop, repeated, rustle, soundFiles, together, whoosh,
} from '#audio';

const slideIn = (note) => together(gain(0.5, whoosh(500, 1800, 0.22)), after(0.18, notes(marimba, note)));
const birdsong = () => repeated(4, 0.11, (i) => (i % 2 ? chirp('G7', 'C7') : chirp('A6', 'E7')));

export const sounds = [
  effect(13, 'button', () => together(pop('G4'), gain(0.5, knock('C6'))), -3),
  effect(74, 'dialog_open', () => together(gain(0.4, whoosh(400, 2000, 0.22)), notes(marimba, 'G4 C5 G5', 0.06)), -2),
  effect(73, 'dialog_close', () => together(gain(0.4, whoosh(1800, 400, 0.2)), notes(marimba, 'G5 C5', 0.06)), -3),
  effect(76, 'curtain_close', () => together(rustle(1.4), gain(0.9, whoosh(300, 1100, 1.5))), -6),
  effect(77, 'curtain_open', () => together(rustle(0.8), whoosh(1400, 350, 0.9)), -6),
  effect(3, 'pets_open', () => together(gain(0.5, birdsong()), notes(kalimba, 'C5 G5', 0.11)), -2),
  effect(80, 'pop_in', () => pop('C5'), -3),
  effect(70, 'undo_button_in', () => slideIn('E5'), -5),
  effect(71, 'buy_button_in', () => slideIn('G5'), -5),
];

export default () => soundFiles(sounds);
