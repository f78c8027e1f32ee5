// The level browser and the ads test dialog's button, which only debug builds show.
import { image } from '#assets';
import { button, buttonArt, framedBoard, label, list, panel, screen, tile } from '#kit';

const SIZE = [2048, 1536];
const ROW = [720, 120];
const HELP = 'Tap a level twice to play it.\nF5 reads the folder again.';

const rowTemplate = tile('Panel_Item', { size: ROW, visible: false }, [
  label('Label_Level', 'level001', { style: 'strong', at: [0, 6], maxWidth: 640 }),
  label('Label_Score', '0', { style: 'strong', at: [-180, 6], maxWidth: 320 }),
  label('Label_Step', '0', { style: 'strong', at: [180, 6], maxWidth: 320 }),
]);

const scores = framedBoard('Image_Scores', { size: [940, 760], at: [490, 340] }, [
  panel('Panel_Item_Tile_Score', { size: [720, 240], at: [0, 160] }, [
    label('Label_Level', 'level001', { style: 'title', at: [0, 50], maxWidth: 700, visible: false }),
    label('Label_ScoreHeading', 'Score', { at: [-180, -70] }),
    label('Label_StepHeading', 'Steps', { at: [180, -70] }),
  ]),
  list('ListView_Score', { size: [ROW[0], 300], at: [0, -120] }),
]);

export default [
  image('ui/GUI/button.png', buttonArt('blue', 200, 85)),
  screen('ui/A_Test.csb', [
    panel('Panel_Backdrop', { size: [3 * SIZE[0], SIZE[1]], fill: '#559c30', at: [0, 0] }),
    framedBoard('Image_Levels', { size: [940, 1440], at: [-490, 0] }, list('ListView', {
      size: [ROW[0], 1240], gap: 0, at: [0, 0],
    })),
    scores,
    label('Label_Help', HELP, { style: 'light', at: [490, -220] }),
    button('Button', 'Map', { colour: 'blue', at: [490, -560] }),
    rowTemplate,
  ], { size: SIZE }),
];
