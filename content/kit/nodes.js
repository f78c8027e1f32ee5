// The plain building blocks. Options are `at`, `pin`, `fit` and any key of the layout format.

export function node(type, name, options = {}, children = []) {
  const present = [children].flat(Infinity).filter(Boolean);
  return { type, name, ...options, ...(present.length > 0 && { children: present }) };
}

/** An invisible group. */
export const panel = (name, options, children) => node('Panel', name, options, children);

/** `picture` is '#frame.png', the path of an image, or a picture made on the spot. */
export const imageView = (name, picture, options, children) => node('Image', name, { picture, ...options }, children);

/** Scrolls its children, which it places itself. */
export function list(name, options, items) {
  return node('List', name, { direction: 'vertical', gap: 12, clip: true, ...options }, items);
}

function spaced(nodes, [stepX, stepY], [x, y]) {
  const middle = (nodes.length - 1) / 2;
  return nodes.map((item, i) => ({ ...item, at: [x + (i - middle) * stepX, y + (i - middle) * stepY] }));
}

/** Places nodes `step` apart, centred on `at`. They stay children of whatever holds the result. */
export const row = ({ step, at = [0, 0] }, nodes) => spaced(nodes, [step, 0], at);
export const column = ({ step, at = [0, 0] }, nodes) => spaced(nodes, [0, -step], at);

export function grid({ columns, step: [stepX, stepY], at: [x, y] = [0, 0] }, nodes) {
  const rows = Math.ceil(nodes.length / columns);
  const rowAt = (i) => row({ step: stepX, at: [x, y + ((rows - 1) / 2 - i) * stepY] },
    nodes.slice(i * columns, (i + 1) * columns));
  return Array.from({ length: rows }, (_, i) => rowAt(i)).flat();
}
