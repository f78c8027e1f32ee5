// A fairground two-step.
import { bass, bell, horn, marimba, music, shaker, soundFiles, ukulele } from '#audio';

const mallets = { instrument: marimba, level: 0.9, pan: -0.2 };
const brass = { instrument: horn, level: 0.5, pan: 0.2, octave: -1 };
const chimes = { instrument: bell, level: 0.25, pan: 0.4 };

const opening = `E5:.5 G5:.5 C6:.5 G5 E5:.5 G5 | A5:.5 G5:.5 E5:.5 C5 E5:.5 A5 |
  F5:.5 A5:.5 D6:.5 A5 F5:.5 A5 | G5:.5 F5:.5 D5:.5 B4 D5:.5 G5`;
const question = {
  chords: 'C Am Dm G7 C F Dm G7',
  melody: `${opening} | E5 E5:.5 G5 A5:.5 G5 | F5 F5:.5 A5 C6:.5 A5 | F5:.5 E5:.5 D5 F5:.5 A5:1.5 | G5 - G4 B4`,
};
const answer = {
  chords: 'C Am Dm G7 C F G7 C',
  melody: `${opening} | C6 G5:.5 E5 G5:.5 C6 | A5 F5:.5 C5 F5:.5 A5 | G5:.5 A5:.5 B5 G5:.5 D5:1.5 | C5 G4 C5 -`,
};
const bridge = {
  chords: 'F F C C Dm Em F G7',
  melody: `A5:1.5 A5:.5 C6 A5 | F5:.5 G5:.5 A5:2 - | G5:1.5 G5:.5 C6 G5 | E5:.5 F5:.5 G5:2 - |
    F5 D5:.5 F5:1.5 A5 | G5 E5:.5 G5:1.5 B5 | C6 A5 F5 A5 | B5 G5 F5 D5`,
};

export const sounds = [music(91, 'slot_machine', {
  tempo: 138,
  beatsPerBar: 4,
  swing: 0.15,
  loops: true,
  accompaniment: [
    { instrument: bass, level: 0.5, pattern: [[0, 0], [2, 1]] },
    { instrument: ukulele, level: 0.3, pan: 0.4, pattern: [[1, 2, 3, 4, 5], [3, 2, 3, 4, 5], [3.5, 5, 4]] },
    { instrument: shaker, level: 0.14, pan: -0.5, pattern: [[0, 0], [1, 0], [1.5, 0], [2, 0], [3, 0], [3.5, 0]] },
  ],
  sections: [
    { ...question, leads: [mallets] },
    { ...bridge, leads: [brass, chimes] },
    { ...answer, leads: [mallets, chimes] },
  ],
})];

export default () => soundFiles(sounds);
