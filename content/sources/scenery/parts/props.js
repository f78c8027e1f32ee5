// Every part that can stand in a landscape, by the name that the seasons use, with the room it needs.
import { icon, mix } from '#art';
import {
  dot, downward, glow, groundShadow, ink, line, oval, put, ring, roundedLoop, shaded, shape, sunlit,
} from './brush.js';
import * as buildings from './buildings.js';
import { lavenderBed, tulipBed } from './crops.js';
import * as plants from './plants.js';

const figure = (name, size) => (roll) =>
  groundShadow(size * 0.42) + icon(name, 0, -size * 0.44, size, { flip: roll.chance(0.5) });

function pond(roll, season) {
  const shore = ring(roll, 0, -62, 215, 72, 9, 0.13);
  const inset = (share, drop) => roundedLoop(shore.map(([x, y]) => [x * share, (y + 62) * share - 62 + drop]));
  const glint = (x, y) => line(ink`M${x} ${y}h${roll.between(16, 40)}`, '#ffffff', 3, 0.55);
  const pad = (x, y) => put(x, y, shape('M0 0 17 -5A19 8 0 1 0 18 3Z', '#58b848')
    + (roll.chance(0.5) ? put(-3, -5, plants.bloom('#ffb4d4'), 0.8) : ''));
  const swimmer = oval(0, 0, 46, 10, '#ffffff', 0.4) + icon(season.swimmer, 0, -28, 74, { flip: roll.chance(0.5) })
    + (season.swimmer === 'duck' ? oval(0, 4, 32, 10, mix(season.water, '#ffffff', 0.22)) : '');
  return shape(inset(1.16, 2), shaded(season.ground[2], 0.2), 0.35) + shape(inset(1.08, 0), season.path)
    + shape(inset(1, -2), shaded(season.soil, 0.1))
    + shape(inset(0.99, 4), downward(shaded(season.water, 0.35), season.water, mix(season.water, '#ffffff', 0.4)))
    + plants.sprinkle(roll, 8, -14, -56, 150, 42, glint)
    + (season.snowy ? '' : pad(96, -44) + pad(128, -66) + pad(-110, -46))
    + put(roll.around(30), -58, swimmer) + put(-176, -74, plants.reeds(roll)) + put(168, -16, plants.reeds(roll), 0.9)
    + put(-150, -6, plants.rocks(roll, season), 0.7);
}

/** A few of one animal before a stretch of fence. */
function paddock(roll, season, animal = roll.pick(season.animals.slice(0, 2))) {
  const { draw } = props[animal];
  return buildings.fence([-190, -64], [0, -76], season) + buildings.fence([0, -76], [190, -62], season)
    + put(120, -36, draw(roll), 0.62) + put(-100, -16, draw(roll), 0.95) + put(30, 0, draw(roll));
}

/** Undergrowth crowding round a fence. */
function garden(roll, season) {
  const plant = ([x, y]) => put(x, y, props[roll.pick(season.undergrowth)].draw(roll, season));
  return put(-120, -60, plants.bush(roll, season), 1.1) + put(96, -58, plants.bush(roll, season), 0.9)
    + buildings.fence([-150, -44], [140, -36], season)
    + [[-70, -26], [30, -22], [128, -16], [-140, -10], [-24, 0], [74, 4]].map(plant).join('');
}

const ANIMAL_SIZES = {
  cow: 128, ox: 128, horse: 136, donkey: 116, camel: 140, llama: 120, deer: 120, 'water-buffalo': 128, ewe: 96,
  ram: 100, goat: 98, pig: 92, flamingo: 108, peacock: 100, turkey: 84, dog: 78, goose: 78, rooster: 72, cat: 70,
  penguin: 68, rabbit: 62, owl: 62, monkey: 80, turtle: 66, hedgehog: 56, chipmunk: 58, crab: 54, tractor: 136,
};

// Half the width, and the height.
const SIZES = {
  barn: [200, 220], cottage: [130, 190], windmill: [105, 270], lighthouse: [60, 250], waterTower: [58, 220],
  well: [52, 120], hayBales: [66, 66], beehives: [58, 66], scarecrow: [50, 134], lantern: [24, 144], snowman: [44, 134],
  pumpkinPile: [48, 52], oak: [92, 220], orchardTree: [92, 220], blossomTree: [92, 220], birch: [60, 250],
  cypress: [40, 226], pine: [72, 250], palm: [96, 250], cactus: [54, 164], bush: [58, 72], fern: [62, 80],
  flowers: [50, 40], rocks: [44, 44], mushrooms: [32, 40], reeds: [30, 66], lavenderBed: [54, 60], tulipBed: [54, 56],
  pond: [235, 140], paddock: [200, 125], garden: [185, 125],
};

const drawers = { ...buildings, ...plants, lavenderBed, tulipBed, pond, paddock, garden };

export const props = Object.fromEntries([
  ...Object.entries(SIZES).map(([name, [half, height]]) => [name, { half, height, draw: drawers[name] }]),
  ...Object.entries(ANIMAL_SIZES).map(([name, size]) =>
    [name, { half: size / 2, height: size, draw: figure(name, size) }]),
]);

export function standProp(canvas, name, x, y, scale) {
  const { half, draw } = props[name];
  canvas.stand(x, y, half * 1.8 + 70, draw(canvas.roll, canvas.season), scale);
}

/** Petals, leaves, snowflakes or fireflies, whichever the season has in the air. */
export function paintWeather(canvas, height, step) {
  const { roll, season: { weather, night, snowy } } = canvas;
  if (!weather) return;
  const flake = () => {
    if (night) return dot(0, 0, 20, glow(weather), 0.7) + dot(0, 0, 3.5, sunlit(weather, 0.8));
    return snowy ? dot(0, 0, 5, weather, 0.85) : plants.leaf(17, 7, weather);
  };
  canvas.along(step, (x) => {
    const y = roll.between(night ? height * 0.33 : 0, height);
    canvas.overlay(x, 30, put(x, y, flake(), roll.between(0.6, 1.1), roll.around(180)));
  });
}
