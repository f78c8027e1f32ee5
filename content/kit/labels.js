import { palette } from '#art';
import { fontPath } from '../builder/texts.js';
import { node } from './nodes.js';

/** White letters that stand out on any surface. */
export function outlinedStyle(edge, fontSize) {
  const size = Math.max(3, Math.round(fontSize / 15));
  const shadow = { color: edge, offset: [0, -Math.round(size * 0.75)] };
  return { font: fontPath, fontSize, textColor: palette.white, outline: { color: edge, size }, shadow };
}

const plainStyle = (textColor, fontSize) => ({ font: fontPath, fontSize, textColor });

const textStyles = {
  title: (size = 88) => outlinedStyle(palette.wood.edge, size),
  light: (size = 56) => outlinedStyle(palette.wood.edge, size),
  gold: (size = 64) => ({ ...outlinedStyle(palette.wood.edge, size), textColor: '#ffe14d' }),
  body: (size = 58) => plainStyle('#d9650a', size),
  strong: (size = 58) => plainStyle('#a32224', size),
  note: (size = 42) => plainStyle('#8a5a2b', size),
};

/**
 * A text in one of the styles above. With `size` it wraps in that box; with `maxWidth` it shrinks to fit.
 * `align: 'left'` or `'right'` puts that end of a one-line text at `at`.
 */
export function label(name, text, { style = 'body', fontSize, align = 'center', ...options } = {}) {
  const anchor = [options.size ? 0.5 : { left: 0, center: 0.5, right: 1 }[align], 0.5];
  const lettering = textStyles[style](fontSize);
  return node('Text', name, { text, ...lettering, anchor, alignX: align, alignY: 'center', ...options });
}
