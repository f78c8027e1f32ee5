// A rough 1920 x 1080 picture of a layout, for judging it without starting the game.
import { at, clipped, define, element, picture, rect, text, textWidth } from '#art';
import { anchorOf, sizeOf } from '../arrange.js';
import { bitmap } from './contactSheet.js';

export const backdrop = 'ui/bg/bg1.jpg';
const [pageWidth, pageHeight] = [1920, 1080];
const lineHeight = 1.15;

function sliced(drawn, [width, height], [left, top, right, bottom] = [0, 0, 0, 0]) {
  const href = define('g', {}, bitmap(drawn, 0, 0, drawn.width, drawn.height)).slice('url('.length, -1);
  const bands = (near, far, from, to) => [
    [0, near, 0, near], [near, from - near - far, near, to - near - far], [from - far, far, to - far, far],
  ].filter(([, length, , stretched]) => length > 0 && stretched > 0);
  return bands(left, right, drawn.width, width).map(([u, du, x, dx]) => (
    bands(top, bottom, drawn.height, height).map(([v, dv, y, dy]) => clipped(
      rect(x, y, dx, dy, 0, { shapeRendering: 'crispEdges' }),
      at(x - u * dx / du, y - v * dy / dv, element('use', { href }), { scale: [dx / du, dy / dv] })))));
}

function wrapped(words, size, width) {
  return words.split('\n').flatMap((paragraph) => paragraph.split(' ').reduce((lines, word) => {
    const longer = `${lines.at(-1)} ${word}`;
    return lines.length > 0 && textWidth(longer, size) <= width ? [...lines.slice(0, -1), longer] : [...lines, word];
  }, []));
}

function lettering(node, x, y, align) {
  const { text: words = '', fontSize, textColor: fill, outline, shadow, maxWidth, size } = node;
  const lines = wrapped(words, fontSize, size?.[0] ?? Infinity).filter(Boolean);
  const style = { fill, outline: outline?.color, outlineWidth: outline?.size, drop: -(shadow?.offset[1] ?? 0) };
  const middleOf = (row) => y + (row - (lines.length - 1) / 2) * fontSize * lineHeight;
  return lines.map((line, row) => text(line, x, middleOf(row), fontSize, { ...style, align, maxWidth }));
}

function caption(node, [width, height]) {
  const sides = ['left', 'center', 'right'];
  const { title } = node;
  if (title) return lettering({ ...title, maxWidth: width * 0.85 }, width / 2, height / 2 - title.offset[1], 'center');
  if (node.type !== 'Text') return [];
  const align = node.size ? node.alignX ?? 'left' : sides[Math.round(anchorOf(node)[0] * 2)];
  return lettering(node, width * sides.indexOf(align) / 2, height / 2, align);
}

function listItems({ children = [], direction, gap = 0 }, [, height], pictures) {
  let offset = 0;
  return children.map((item) => {
    const size = sizeOf(item, pictures);
    const corner = direction === 'horizontal' ? [offset, height - size[1]] : [0, height - offset - size[1]];
    offset += size[direction === 'horizontal' ? 0 : 1] + gap;
    return { ...item, anchor: [0, 0], position: corner };
  });
}

function draw(node, pictures, parentHeight) {
  if (node.visible === false) return '';
  const size = sizeOf(node, pictures);
  const [[width, height], [x, y], [anchorX, anchorY]] = [size, node.position ?? [0, 0], anchorOf(node)];
  const children = node.type === 'List' ? listItems(node, size, pictures) : node.children ?? [];
  const face = node.picture && sliced(pictures.get(node.picture), size, node.slice);
  const body = [
    node.fill && rect(0, 0, width, height, 0, node.fill),
    node.flipX ? at(width, 0, face, { scale: [-1, 1] }) : face,
    caption(node, size),
    [...children].sort((a, b) => (a.z ?? 0) - (b.z ?? 0)).map((child) => draw(child, pictures, height)),
  ];
  const shownWidth = node.type === 'LoadingBar' ? width * node.percent / 100 : width;
  const isClipped = node.clip || shownWidth < width;
  const shown = isClipped ? clipped(rect(0, 0, shownWidth, height, 0), body) : body;
  const pose = { scale: node.scale, rotate: node.rotation };
  return at(x, parentHeight - y, at(-anchorX * width, (anchorY - 1) * height, shown), pose);
}

/** `pictures` maps every name that the arranged layout uses to its drawn picture. */
export function mockUp(root, pictures) {
  const scenery = pictures.get(backdrop);
  const isDialog = root.children?.some(({ name }) => name === 'Panel_Dialog');
  const [width, height] = root.size;
  return picture(pageWidth, pageHeight,
    scenery ? bitmap(scenery, 0, 0, pageWidth, pageHeight) : rect(0, 0, pageWidth, pageHeight, 0, '#6aa85a'),
    isDialog && rect(0, 0, pageWidth, pageHeight, 0, '#000000c8'),
    at(0, 0, draw(root, pictures, height), { scale: Math.min(pageWidth / width, pageHeight / height) }));
}
