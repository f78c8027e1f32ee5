// What the desktop host shows where a phone would show the system's own views.
import { circle, clipped, ellipse, icon, palette, picture, rect, stroke, vertical } from '#art';
import { button, dialog, emojiArt, imageView, label, progressBar, row, screen, well } from '#kit';

const answers = (y) => row({ step: 440, at: [0, y] }, [
  button('Button_No', 'Cancel', { colour: 'blue' }),
  button('Button_Yes', 'OK'),
]);

const purchase = dialog({ title: 'Test store', banner: 'blue', size: [1240, 900], close: false }, [
  well('Image_Receipt', { size: [720, 230], at: [0, 160] }, [
    imageView('Image_Cart', emojiArt('shopping-cart', 170), { at: [-220, 0] }),
    label('Label_Price', '$19.99', { style: 'gold', fontSize: 110, at: [100, 4], maxWidth: 420 }),
  ]),
  label('Label_Message', 'This is a test store. No money is taken.', { at: [0, -58], size: [980, 160] }),
  answers(-258),
]);

function meadow(width, height) {
  const frame = (paint) => rect(4, 4, width - 8, height - 8, 36, paint);
  return picture(width, height,
    clipped(frame('#fff'),
      frame(vertical('#6cc6f5', '#dff5ff')),
      circle(width - 170, 100, 56, '#ffe14d'),
      icon('cloud', 220, 100, 170),
      icon('cloud', 640, 76, 110),
      ellipse(260, height + 10, 520, 210, '#a5d95a'),
      ellipse(width - 200, height + 20, 520, 200, '#8bcb45'),
      icon('deciduous-tree', 330, 215, 140),
      icon('house-with-garden', 880, 235, 150),
      rect(0, height - 90, width, 90, 0, vertical('#72b937', '#57a02a'))),
    frame(stroke(palette.wood.edge, 6)));
}

const video = dialog({ title: 'Video break', banner: 'blue', size: [1380, 1000], close: 'Button_No' }, [
  imageView('Image_Film', meadow(1120, 460), { at: [0, 120] },
    imageView('Image_Actor', emojiArt('rabbit', 170), { at: [-440, -110], flipX: true })),
  progressBar('Bar_Progress', { width: 1120, percent: 0, at: [0, -170] }),
  label('Label_Message', 'Wait for the end to get your reward.', { at: [0, -305], size: [1080, 160] }),
]);

const alert = dialog({ size: [1160, 640], close: false }, [
  label('Label_Message', 'Something to know.', { style: 'strong', at: [0, 80], size: [920, 250] }),
  answers(-135),
]);

export default [
  screen('ui/host/HostPurchase.csb', purchase),
  screen('ui/host/HostVideo.csb', video),
  screen('ui/host/HostAlert.csb', alert),
];
