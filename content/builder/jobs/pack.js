// Packs drawn frames into a sheet's image and index.
import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import { decodePng, encodePng } from '../png.js';
import { imageNote } from '../raster.js';

const sides = [512, 1024, 1536, 2048, 3072, 4096];
const margin = 2;

function arrange(frames) {
  for (const side of sides) {
    const packer = new MaxRectsPacker(side, side, 0, { smart: true, pot: false });
    packer.addArray(frames.map((frame) => ({
      width: frame.width + 2 * margin, height: frame.height + 2 * margin, hash: frame.name, frame,
    })));
    const [bin, overflow] = packer.bins;
    if (!overflow && !bin.rects[0].oversized) return bin;
  }
  throw new Error(`the frames do not fit ${sides.at(-1)} pixels square; use a lower density or loose images`);
}

/** The edge is repeated into the margin, so that filtering never blends a frame with its surroundings. */
function blit(target, { width, height, data }, left, top) {
  for (let y = -1; y <= height; y++) {
    const from = Math.min(Math.max(y, 0), height - 1) * width * 4;
    const to = ((top + y) * target.width + left) * 4;
    data.copy(target.data, to, from, from + width * 4);
    data.copy(target.data, to - 4, from, from + 4);
    data.copy(target.data, to + width * 4, from + (width - 1) * 4, from + width * 4);
  }
}

export default function pack({ imageName, density, frames }, store) {
  const { width, height, rects } = arrange(frames.map(({ name, png }) => ({ name, ...decodePng(store.get(png)) })));
  const bitmap = { width, height, data: Buffer.alloc(width * height * 4) };
  const lines = rects.map(({ frame, x, y }) => {
    blit(bitmap, frame, x + margin, y + margin);
    const place = `x="${x + margin}" y="${y + margin}" width="${frame.width}" height="${frame.height}"`;
    return `  <frame name="${frame.name}" ${place}/>\n`;
  });
  return {
    image: store.put(encodePng(bitmap, imageNote(density))),
    index: store.put(`<sheet image="${imageName}">\n${lines.sort().join('')}</sheet>\n`),
  };
}
