// The game writes the stage 20 below a button's middle and lays up to three stars along its foot.
import { circle, ellipse, lit, palette, picture, radial, rounded, stroke } from '#art';
import { sheet } from '#assets';

const [X, Y, RADIUS] = [88, 112, 82];

const medal = (face, rim) => picture(176, 200,
  ellipse(X, 178, 86, 21, radial([0.6, '#2d140566'], [1, '#2d140500'])),
  circle(X, Y, RADIUS, stroke(rim.edge, 5, lit(rim))),
  circle(X, Y, RADIUS - 12, stroke(face.edge, 3, rounded(face))),
  ellipse(X, Y - 42, 44, 21, '#ffffff45'));

const slate = { light: '#c4ccd8', base: '#9aa4b6', dark: '#737d92', edge: '#555c70' };

export default sheet('ui/UI/UI', {
  'levelenabled.png': medal(palette.red, palette.gold),
  'levelDisabled.png': medal(slate, palette.grey),
});
