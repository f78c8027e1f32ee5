// Dealing, playing, streaks and the help that can be bought.
import {
  after, bell, chirp, clinks, effect, effectRun, flick, flute, gain, kalimba, marimba, metal, noteAbove, notes, pop,
  repeated, rising, scale, soundFiles, thud, together, twinkle, whoosh,
} from '#audio';

const chime = (note) => together(notes(marimba, note), gain(0.4, notes(bell, note)));
const comboNote = (step) => chime(noteAbove('E4', step));
const dealt = (count, step) => repeated(count, step, (i) => gain(i % 2 ? 0.75 : 1, flick(i + 1)));
const magicFlight = (first) => together(whoosh(500, 3000, 0.5), gain(0.45, scale(bell, first, 6, 0.06)));

export const sounds = [
  effect(27, 'deal', () => dealt(24, 0.08), -5),
  effect(28, 'deal_reveal', () => together(dealt(5, 0.04), after(0.1, gain(0.2, notes(kalimba, 'C5 G5', 0.07)))), -3),
  effect(14, 'card_flip', () => flick(), -4),
  effect(67, 'card_refused', () => together(notes(marimba, 'A3 G3', 0.09), gain(0.4, thud(0.1))), -2),
  effect(10, 'missed_move', () => notes(flute, 'G4 E4', 0.2, 0.26), -3),
  effect(20, 'card_fly', () => whoosh(600, 2600, 0.3), -5),
  effect(30, 'layout_scroll', () => whoosh(300, 800, 0.6), -7),
  effect(19, 'stock_payout', () => together(flick(), after(0.04, notes(metal, 'G6 C7', 0.06))), -4),

  ...effectRun(119, 13, 'combo', comboNote, -1),
  effect(132, 'card_played', () => together(whoosh(900, 2400, 0.18), gain(0.3, comboNote(13))), -8),
  effect(17, 'combo_card', () => together(flick(), notes(kalimba, 'E5 G5 C6 E6', 0.06))),
  effect(75, 'combo_coins', () => together(notes(marimba, 'C5 G5 C6', 0.06), after(0.1, gain(0.6, clinks(7, 0.45))))),
  effect(16, 'star_reached', () => together(notes(bell, 'G5 C6 G6', 0.07), after(0.2, gain(0.25, twinkle(4, 0.3))))),

  effect(72, 'buy_cards', () => together(gain(0.5, clinks(3, 0.15)), after(0.15, dealt(5, 0.08))), -2),
  effect(8, 'prop_used', () => together(pop('G4'), gain(0.6, notes(bell, 'C6 E6', 0.07))), -1),
  effect(136, 'wild_card_fly', () => magicFlight('G5'), -1),
  effect(5, 'booster_arrives', () => together(magicFlight('C5'), after(0.42, gain(0.4, notes(kalimba, 'C5 E5 G5'))))),
  effect(7, 'pet_arrives', () => together(notes(flute, 'E5 G5 E5 C6', 0.11, 0.25), after(0.5, chirp('C6', 'G6'))), -1),
  effect(40, 'volcanic_rise', () => together(whoosh(120, 1300, 1.1, rising), gain(0.7, whoosh(90, 200, 1.2)))),
  effect(41, 'volcanic_sweep', () => together(gain(0.7, thud()), whoosh(2200, 500, 0.32)), -2),
];

export default () => soundFiles(sounds);
