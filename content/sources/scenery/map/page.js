// All the files of one map page. The pages are listed in several modules, which the builder runs in parallel.
import { mix, times } from '#art';
import { file, image, layout, sheet } from '#assets';
import { HEIGHT } from '../parts/backdrop.js';
import { dice, mirrored, multiply, painting, put, recolored } from '../parts/brush.js';
import { crops, plant } from '../parts/crops.js';
import { seasons } from '../seasons.js';
import { paintCountryside } from './countryside.js';
import { FARMS, PAGE_WIDTH, PANEL_WIDTH, planPage } from './plan.js';

const CROP = { width: 132, height: 156, foot: 16 };
const PRODUCE_SIZE = 84;
const SWAY_DEGREES = 4;
/** For each of a crop's two looks: where produce rises from the plant, then how many pieces. */
const HARVEST_GROUPS = ['66,84,1', '44,70,88,84,2'];

/** A frame lives in one sheet only, so each page has its own names. */
const cropName = (season, kind) => `${kind}${season.number}`;
const cropOfFarm = (season, farm) => cropName(season, season.crops[farm % season.crops.length]);

function cropFrames(season, kind, index) {
  // Crops take only half of the season's light, so that they stand out from their field even at night.
  const halfLight = mix(season.light, '#ffffff', 0.5);
  const frames = [1, 2, 3].flatMap((growth) => HARVEST_GROUPS.map((_, look) => {
    const art = recolored(plant(kind, growth, dice(growth * 2 + look)), (color) => multiply(color, halfLight));
    const placed = put(CROP.width / 2, CROP.height - CROP.foot, look ? mirrored(art) : art);
    return [`${cropName(season, kind)}_${growth}_${look + 1}.png`, painting(CROP.width, CROP.height, placed)];
  }));
  const produce = put(PRODUCE_SIZE / 2, PRODUCE_SIZE / 2, crops[kind].produce(PRODUCE_SIZE - 8));
  return [
    sheet(`ui/scene/farm${season.number}_${index < 3 ? 1 : 2}`, Object.fromEntries(frames)),
    sheet('ui/scene/crops', { [`${cropName(season, kind)}.png`]: painting(PRODUCE_SIZE, PRODUCE_SIZE, produce) }),
  ];
}

function farmPanel(season, { buttons, field }, farm) {
  const upright = ([x, y]) => [Math.round(x), Math.round(HEIGHT - y)];
  const farmData = { customNumber: SWAY_DEGREES, customText: [cropOfFarm(season, farm), ...HARVEST_GROUPS].join('-') };
  const crop = (spot, i) => ({
    type: 'CustomImage', position: upright(spot), anchor: [0.5, CROP.foot / CROP.height], customInt: 1 + (i % 2),
    ...(i === 0 && farmData),
  });
  const button = (spot) => ({ type: 'Button', position: upright([spot[0], spot[1] + 10]) });
  const children = [...buttons.map(button), ...field.rows.flat().map(crop)];
  return { type: 'Panel', name: `Panel_Level${farm + 1}`, position: [0, 0], children };
}

export function mapPage(scene) {
  const season = seasons[scene - 1];
  const plan = planPage(scene);
  const canvas = paintCountryside(season, plan);
  const panels = plan.farms.map((farm, i) => farmPanel(season, farm, i));
  const background = (i) => canvas.cut(i * PANEL_WIDTH, PANEL_WIDTH, HEIGHT);
  return [
    times(FARMS, (i) => image(`ui/scene/bg${scene}/changjing${i + 1}.jpg`, background(i))),
    layout(`ui/UIScene${scene}.csb`, { type: 'Panel', size: [PAGE_WIDTH, HEIGHT], children: panels }),
    season.crops.map((kind, i) => cropFrames(season, kind, i)),
    file(`ui/scene/harvest${scene}.txt`, times(FARMS, (farm) => `${cropOfFarm(season, farm)}.png\n`).join('')),
  ];
}
