import { Resvg } from '@resvg/resvg-js';

function unpremultiply(data) {
  for (let i = 0; i < data.length; i += 4) {
    const alpha = data[i + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = i; channel < i + 3; channel++) data[channel] = Math.min(255, data[channel] * 255 / alpha + 0.5);
  }
  return data;
}

/** Draws an SVG document into a straight-alpha bitmap. */
export function rasterise(svg, zoom) {
  const options = { font: { loadSystemFonts: false }, fitTo: { mode: 'zoom', value: zoom } };
  const { width, height, pixels } = new Resvg(svg, options).render();
  return { width, height, data: unpremultiply(pixels) };
}

export const imageNote = (density, format = 'RGBA8888') => `density=${density} format=${format}`;
