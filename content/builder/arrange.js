// Turns the sources' way of placing nodes (`at`, `pin`, `fit`) into the positions and sizes of a layout file.

const cornerAnchored = ['Node', 'Panel', 'List'];
const fractions = { left: 0, bottom: 0, center: 0.5, stretch: 0.5, right: 1, top: 1 };

export const anchorOf = (node) => node.anchor ?? (cornerAnchored.includes(node.type) ? [0, 0] : [0.5, 0.5]);

export function sizeOf({ size, picture, fit }, pictures) {
  if (size || !picture) return size ?? [0, 0];
  const { width, height } = pictures.get(picture);
  const scale = fit ? fit / Math.max(width, height) : 1;
  return [width * scale, height * scale].map(Math.round);
}

function placement(node, size, parentSize) {
  const { at = [0, 0], pin = '' } = node;
  const { pinX = pin.match(/left|right/)?.[0] ?? 'center', pinY = pin.match(/top|bottom/)?.[0] ?? 'center' } = node;
  const position = [pinX, pinY].map((edge, axis) => (
    parentSize[axis] * fractions[edge] + at[axis] + (anchorOf(node)[axis] - 0.5) * size[axis]));
  return { position, pinX, pinY };
}

/**
 * `at` is the offset of a node's centre from its parent's centre, or from the edge or corner that `pin` names.
 * A node with a `position`, the root and the items of a list stay as they are.
 */
export function arrange(node, pictures, parentSize) {
  const { at, pin, fit, children, ...kept } = node;
  const size = sizeOf(node, pictures);
  return {
    ...kept,
    ...(fit && { size }),
    ...(parentSize && !node.position && placement(node, size, parentSize)),
    children: children?.map((child) => arrange(child, pictures, node.type === 'List' ? undefined : size)),
  };
}
