// Turns a stored SVG document into a PNG file, or into a JPEG file if a quality is given.
import jpeg from 'jpeg-js';
import { encodePng } from '../png.js';
import { imageNote, rasterise } from '../raster.js';

export default function draw({ svg, density, quality }, store) {
  const bitmap = rasterise(store.get(svg), density / 2);
  if (!quality) return store.put(encodePng(bitmap, imageNote(density)));
  return store.put(jpeg.encode({ ...bitmap, comments: [imageNote(density, 'RGB888')] }, quality).data);
}
