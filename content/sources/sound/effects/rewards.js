// Prizes, the end of a level, lotteries and the slot machine.
import {
  after, bass, bell, clinks, effect, effectRun, flick, flute, gain, guitar, horn, kalimba, knock, marimba, metal,
  noteAbove, notes, pop, repeated, rustle, scale, soundFiles, strings, thud, together, twinkle, whoosh,
} from '#audio';

const glitter = (start) => after(start, gain(0.3, twinkle(8, 0.8)));
const counting = (count) => repeated(count, 0.06, (i) => notes(metal, noteAbove('C6', Math.floor(6 * i / count))));
const rattle = () => repeated(6, 0.08, (i) => knock(i % 2 ? 'G4' : 'E4'));

/** A call on the horn that lands on a full chord. */
function fanfare(call, step) {
  const landing = call.split(' ').length * step;
  const chord = together(gain(0.5, notes(horn, 'C4 G4 E5 C6', 0, 0.8)), notes(bass, 'C3'), gain(0.6, thud()));
  return together(notes(horn, call, step), gain(0.4, notes(bell, call, step)), after(landing, chord), glitter(landing));
}

function winStar(step) {
  const note = ['C6', 'E6', 'G6'][step];
  return together(gain(0.6, thud(0.15)), notes(bell, note), gain(0.5, notes(kalimba, note.replace('6', '5'))));
}

export const sounds = [
  effect(1, 'gift_open', () => together(rattle(), after(0.55, together(pop('C5'), notes(bell, 'G6'))), glitter(0.6))),
  effect(4, 'life_spent', () => together(pop('E4'), notes(kalimba, 'G5 E5', 0.09)), -2),
  effect(62, 'coins', () => clinks(18, 1), -2),
  effect(63, 'lives', () => together(notes(kalimba, 'C5 E5 G5 C6', 0.1), gain(0.3, notes(strings, 'C4 G4', 0, 0.4)))),
  effect(66, 'props', () => together(repeated(7, 0.09, flick), gain(0.5, scale(marimba, 'C5', 7, 0.09))), -1),
  effect(87, 'diamonds', () => twinkle(12, 0.9), -2),
  effect(109, 'counter', () => counting(13), -7),
  effect(64, 'new_farm', () => fanfare('C5 C5 G4 C5 E5 D5 E5 G5', 0.15), 1),
  effect(65, 'new_stage', () => together(notes(marimba, 'G4 C5 E5 G5 E5 C6', 0.09), glitter(0.45))),
  effect(78, 'harvest', () => together(rustle(0.6), repeated(5, 0.12, (i) => pop(noteAbove('G4', i))), glitter(0.55))),

  effect(43, 'win', () => fanfare('G4 C5 E5 G5 E5 G5', 0.13), 2),
  effect(18, 'lose', () => together(
    notes(flute, 'E5 D5 B4 A4', 0.28, 0.7), after(0.84, gain(0.6, notes(guitar, 'A2 E3 A3 C4', 0.04)))), -1),
  ...effectRun(106, 3, 'win_star', winStar, 1),
  effect(12, 'count_up', () => counting(24), -6),
  effect(86, 'diamond_won', () => together(notes(bell, 'G5 D6 G6', 0.08), glitter(0.2))),

  effect(11, 'lottery_deal', () => together(repeated(9, 0.07, flick), gain(0.3, whoosh(500, 1500, 0.7))), -4),
  effect(29, 'lottery_prize', () => together(notes(marimba, 'C5 E5 G5 C6 G5 C6 E6', 0.07), glitter(0.4))),
  effect(90, 'reel_tick', () => knock('E5'), -8),
  effect(92, 'slot_win', () => together(fanfare('C5 E5 G5', 0.1), after(0.3, gain(0.6, clinks(20, 1.2)))), 1),
  effect(93, 'slot_prize_fly', () => together(whoosh(500, 2800, 0.5), gain(0.5, scale(kalimba, 'E5', 5, 0.08))), -2),
  effect(94, 'slot_coins_fly', () => together(whoosh(500, 2800, 0.5), clinks(14, 0.8)), -2),
];

export default () => soundFiles(sounds);
