// A walking tune for flute and guitar. The map restarts it every 70 seconds, so it comes to an end before then.
import { bass, bell, flute, guitar, marimba, music, shaker, soundFiles, strings, ukulele } from '#audio';

const tune = { instrument: flute, level: 0.38, pan: -0.1 };
const mallets = { instrument: marimba, level: 0.85, pan: -0.2 };
const shimmer = { instrument: bell, level: 0.1, pan: 0.4, octave: 1 };

const picking = [[0, 2], [0.5, 4], [1, 3], [1.5, 5], [2, 2], [2.5, 4], [3, 3], [3.5, 4]];
const band = [
  { instrument: guitar, level: 0.46, pan: 0.35, pattern: picking },
  { instrument: bass, level: 0.42, pattern: [[0, 0], [2, 1]] },
  { instrument: ukulele, level: 0.16, pan: -0.45, pattern: [[1, 3, 4, 5], [3, 3, 4, 5]] },
  { instrument: shaker, level: 0.09, pan: 0.5, pattern: [[0.5, 0], [1.5, 0], [2.5, 0], [3, 0], [3.5, 0]] },
];
const held = { instrument: strings, level: 0.11, pan: -0.3, beats: 4, pattern: [[0, 2, 3, 4]] };
const lastChord = { instrument: guitar, level: 0.4, pattern: [[0, 0, 2, 3, 4, 5]] };

const opening = 'E5 G5 G5:1.5 E5:.5 | D5 G5 B4:2 | C5 E5 A5:1.5 G5:.5 | G5 E5 B4:2 | A4:.5 C5:.5 F5 A5 G5:.5 F5:.5';
const question = {
  chords: 'C G Am Em F C Dm G',
  melody: `${opening} | E5 G5 C5:1.5 E5:.5 | F5 E5:.5 D5:.5 A4 C5 | D5:3 -`,
};
const answer = { chords: 'C G Am Em F C G7', melody: `${opening} | E5 G5 C6:1.5 G5:.5 | F5:.5 E5:.5 D5 B4 D5` };
const home = { chords: 'C', melody: 'C5:3 -' };
const bridge = {
  chords: 'F G Em Am Dm G F G',
  melody: `A5:1.5 G5:.5 F5 A5 | G5:1.5 F5:.5 D5:2 | G5:1.5 F5:.5 E5 G5 | E5:1.5 D5:.5 C5:2 |
    D5:.5 E5:.5 F5 A5 F5 | G5 D5 B4 D5 | C5 F5 A5 C6 | B5:2 G5 -`,
};

export const sounds = [music(46, 'map', {
  tempo: 116,
  beatsPerBar: 4,
  swing: 0.08,
  accompaniment: band,
  sections: [
    { ...question, leads: [mallets] },
    { ...answer, leads: [tune] },
    { ...home, leads: [tune] },
    { ...bridge, leads: [tune], accompaniment: [...band, held] },
    { ...answer, leads: [tune, shimmer], accompaniment: [...band, held] },
    { ...home, leads: [tune, shimmer], accompaniment: [lastChord, held] },
  ],
})];

export default () => soundFiles(sounds);
