import { basename } from 'node:path';
import { layout, sheet } from '#assets';
import { panel } from './nodes.js';

/** What is visible on every screen shape; wider or taller windows add to it. */
export const safeArea = [2048, 1152];

const pictureKeys = ['picture', 'pressed', 'disabled'];

/** The layout at `path` ('ui/UIShop.csb'). Pictures given in place of frame names go to a sheet of its own. */
export function screen(path, children, rootOptions = {}) {
  const name = basename(path, '.csb');
  const names = new Map();
  const frames = {};

  function frameFor(drawn) {
    if (!names.has(drawn.svg)) names.set(drawn.svg, `${name}_${names.size}.png`);
    frames[names.get(drawn.svg)] = drawn;
    return `#${names.get(drawn.svg)}`;
  }

  function withFrameNames(node) {
    const named = pictureKeys.filter((key) => node[key]?.svg).map((key) => [key, frameFor(node[key])]);
    return { ...node, ...Object.fromEntries(named), children: node.children?.map(withFrameNames) };
  }

  const root = withFrameNames(panel(name, { size: safeArea, ...rootOptions }, children));
  return [layout(path, root), sheet(`ui/layouts/${name}`, frames)];
}
