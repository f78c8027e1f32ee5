import { circle, palette, path, stroke, vertical } from '#art';

const { gold } = palette;

/** The game's bird, about 70 units long, around the origin and facing left. Its feet are 28 below. */
export const wren = [
  path('M-2 19V28M7 18L9 28M-6 28H13', stroke('#6b3a17', 2.2)),
  path('M12 2L19-27Q26-30 31-23L24 8Z', stroke('#57290f', 1.8, '#a05c28')),
  path('M20-20L28-17M18-13L26-10M17-6L24-3', stroke('#57290f', 1.3)),
  path('M-24-12L-35-7L-24-4Z', stroke(gold.edge, 1.4, gold.base)),
  path('M-25-8C-24-22-6-23 0-11C6-4 17-5 25 0C24 16 12 22 0 21C-16 20-26 8-25-8Z',
    stroke('#57290f', 1.8, vertical('#cf8a45', '#a9632b'))),
  path('M-24-3C-14-2-8 12 10 19.5C-8 23-22 13-24-3Z', '#fde9c2'),
  path('M-5 0C3-6 16-1 22 6C12 13-2 13-5 0Z', stroke('#57290f', 1.5, '#8a4a1e')),
  path('M4 1L3 7M10 2L9 8M15 4L14 8', stroke('#f3cf96', 1.4)),
  path('M-21-14Q-14-18-7-12', stroke('#fde9c2', 1.8)),
  circle(-16, -9.5, 2.6, '#2d1405'), circle(-16.8, -10.4, 0.9, '#ffffff'),
];
