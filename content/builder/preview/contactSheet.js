import { at, element, picture, rect, text } from '#art';

const pageWidth = 1920;
const captionHeight = 26;
const gap = 14;

/** A drawn picture, `{width, height, uri}`, stretched over a box. */
export function bitmap({ uri }, x, y, width, height) {
  return element('image', { x, y, width, height, href: uri }).replace('<image', '<image preserveAspectRatio="none"');
}

/** Lays drawn pictures out in captioned rows, none larger than `largest`. */
export function contactSheet(pictures, largest) {
  let [x, y, rowHeight] = [gap, gap, 0];
  const cells = pictures.map((drawn) => {
    const scale = Math.min(1, largest / Math.max(drawn.width, drawn.height));
    const [width, height] = [drawn.width * scale, drawn.height * scale];
    const cellWidth = Math.max(width, 110);
    if (x + cellWidth + gap > pageWidth) [x, y, rowHeight] = [gap, y + rowHeight + gap, 0];
    const caption = (drawn.name ?? drawn.path).replace(/^.*\/|\.png$/g, '');
    const cell = at(x, y, [
      bitmap(drawn, (cellWidth - width) / 2, 0, width, height),
      text(caption, cellWidth / 2, height + captionHeight / 2, 17, { maxWidth: cellWidth }),
    ]);
    x += cellWidth + gap;
    rowHeight = Math.max(rowHeight, height + captionHeight);
    return cell;
  });
  const pageHeight = Math.ceil(y + rowHeight + gap);
  return picture(pageWidth, pageHeight, rect(0, 0, pageWidth, pageHeight, 0, '#5f8a6b'), cells);
}
