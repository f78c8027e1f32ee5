import { mix } from '#art';
import { dice, multiply, painting, put, recolored } from './brush.js';

/** A landscape of any width, from which pictures are cut. Each holds only the parts that reach into it. */
export class Canvas {
  #strokes = [];
  #standing = [];

  constructor(season, width, seed) {
    this.season = season;
    this.width = width;
    this.roll = dice(seed);
  }

  /** `art` in the season's light, and `haze` (0 to 1) of the way to the colour of the horizon. */
  lit(art, haze = 0) {
    const { light, sky } = this.season;
    return recolored(art, (color) => mix(multiply(color, light), sky[2], haze));
  }

  /** Paints over what is there. `art` lies within `reach` of x. */
  paint(x, reach, art) {
    this.#strokes.push({ x, reach, draw: () => art });
  }

  /** Paints something that runs the whole width: `draw(left, right)` gives any stretch of it. */
  paintAcross(draw) {
    this.#strokes.push({ x: 0, reach: Infinity, draw });
  }

  /** Stands something on the ground, in front of all that is painted and all that stands higher up. */
  stand(x, y, reach, art, scale = 1) {
    const placed = this.lit(put(x, y, art, scale));
    this.#standing.push({ x, y, reach: reach * scale, draw: () => placed });
  }

  /** Paints in front of everything, untouched by the season's light. */
  overlay(x, reach, art) {
    this.#standing.push({ x, y: Number.MAX_VALUE, reach, draw: () => art });
  }

  /** Calls `visit(x)` from edge to edge, at uneven steps of about `step`. */
  along(step, visit) {
    const stride = () => step * this.roll.between(0.6, 1.4);
    for (let x = stride() - step * 0.7; x < this.width + 100; x += stride()) visit(x);
  }

  cut(left, width, height) {
    const parts = [...this.#strokes, ...this.#standing.sort((a, b) => a.y - b.y)];
    const seen = parts.filter(({ x, reach }) => x + reach > left && x - reach < left + width);
    return painting(width, height, put(-left, 0, seen.map(({ draw }) => draw(left - 40, left + width + 40)).join('')));
  }
}
