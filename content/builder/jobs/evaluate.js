// Runs one source module and lists its assets, with their bulky parts moved to the store.
import { pathToFileURL } from 'node:url';

function storePicture({ svg, width, height }, store) {
  const flaw = svg.match(/.{0,60}(\bNaN|\bundefined\b|\[object Object]).{0,20}/);
  if (flaw) throw new Error(`a picture has a missing value: ${flaw[0]}`);
  return { svg: store.put(svg), width, height };
}

function storeAsset({ picture, data, ...asset }, store) {
  if (!asset.kind) throw new Error('the default export holds something that is no asset');
  if (asset.kind === 'file') return { ...asset, blob: store.put(data) };
  if (asset.kind !== 'frame' && asset.kind !== 'image') return asset;
  if (!picture?.svg) throw new Error(`"${asset.name ?? asset.path}" is not a picture()`);
  return { ...asset, ...storePicture(picture, store) };
}

export default async function evaluate(module, store) {
  const { default: exported = [] } = await import(pathToFileURL(module));
  const assets = typeof exported === 'function' ? await exported() : exported;
  return [assets].flat(Infinity).map((asset) => storeAsset(asset, store));
}
