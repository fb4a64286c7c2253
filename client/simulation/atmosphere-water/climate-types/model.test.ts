import { describe, expect, it } from 'vitest';
import { insidePolygon } from '../../shared/geometry';
import { DARK_SURFACE, LIGHT_SURFACE, contrastRatio } from '../../../lib/display';
import {
  CITIES,
  CLIMATE_TYPES,
  CONTINENT_LABELS,
  LAND_OUTLINES,
  FROST_COLDEST_C,
  IDLE_TINT,
  PARALLELS,
  POLAR_WARMEST_C,
  TROPICAL_COLDEST_C,
  buttonInk,
  climateBox,
  climateBoxes,
  climateDetail,
  cityPoint,
  climographRows,
  mapY,
  precipitationFill,
  readClimate,
  readingLines,
  stationClimateName,
  project,
  symbolAnchor,
  temperatureColour,
  temperatureSegment,
  tintOver,
  type Station,
} from './model';

const PANEL = { top: 30, bottom: 350, left: 30, right: 770 };
const parallelY = (label: string) => PARALLELS.find((p) => p.label === label)!.y;

describe('one projection for the map', () => {
  it('draws every parallel where the projection puts its latitude, the equator at y 190', () => {
    for (const p of PARALLELS) expect(p.y).toBe(mapY(p.latitude));
    expect(parallelY('赤道')).toBe(190);
    const ys = PARALLELS.map((p) => p.y);
    expect([...ys].sort((a, b) => a - b)).toEqual(ys);
  });

  it.each(CITIES.map((c) => [c.name, c.latitude] as const))('puts %s on the right side of every parallel', (name, latitude) => {
    const { y } = cityPoint(CITIES.find((c) => c.name === name)!);
    for (const p of PARALLELS) {
      // North of a parallel is higher on the map (smaller y).
      if (latitude > p.latitude) expect(y).toBeLessThan(p.y);
      if (latitude < p.latitude) expect(y).toBeGreaterThan(p.y);
    }
  });

  it('puts 海口 and 广州 south of the Tropic and 北京 south of 40°N', () => {
    const y = (name: string) => cityPoint(CITIES.find((c) => c.name === name)!).y;
    expect(y('海口')).toBeGreaterThan(parallelY('23.5°N'));
    expect(y('广州')).toBeGreaterThan(parallelY('23.5°N'));
    expect(y('北京')).toBeGreaterThan(parallelY('40°N'));
    expect(y('哈尔滨')).toBeLessThan(parallelY('40°N'));
  });

  it('keeps every climate box inside the map panel, the polar ones included', () => {
    for (const type of CLIMATE_TYPES) {
      for (const box of climateBoxes(type)) {
        expect(box.y).toBeGreaterThanOrEqual(PANEL.top);
        expect(box.y + box.height).toBeLessThanOrEqual(PANEL.bottom);
        expect(box.x).toBeGreaterThanOrEqual(PANEL.left);
        expect(box.x + box.width).toBeLessThanOrEqual(PANEL.right);
      }
      const box = climateBox(type);
      expect(box.y).toBeGreaterThanOrEqual(PANEL.top);
      expect(box.y + box.height).toBeLessThanOrEqual(PANEL.bottom);
      expect(box.x).toBeGreaterThanOrEqual(PANEL.left);
      expect(box.x + box.width).toBeLessThanOrEqual(PANEL.right);
      // The box's edges are the projection of its spans.
      expect(Math.min(box.y, box.y + box.height)).toBeCloseTo(mapY(Math.max(...type.lat)), 9);
      expect(box.y + box.height).toBeCloseTo(mapY(Math.min(...type.lat)), 9);
    }
  });

  it('places the rainforest box at the equator over the Amazon, 40 units wide', () => {
    const box = climateBox(CLIMATE_TYPES[0]);
    expect(box).toMatchObject({ cx: 280, cy: 190, width: 40, height: 35 });
  });

  it('spans the full map width for the subarctic and tundra belts', () => {
    for (const id of ['subarctic', 'tundra']) {
      const box = climateBox(CLIMATE_TYPES.find((t) => t.id === id)!);
      expect(box.width).toBe(720);
      expect(box.x).toBe(40);
    }
  });

  it('stands each continent name on its own continent', () => {
    for (const label of CONTINENT_LABELS) {
      const land = LAND_OUTLINES.find((l) => l.id === label.landId)!;
      expect(insidePolygon(label, land.points), label.name).toBe(true);
    }
  });

  it.each(CITIES.map((c) => [c.name]))('puts the dot of %s on land', (name) => {
    const p = cityPoint(CITIES.find((c) => c.name === name)!);
    expect(LAND_OUTLINES.some((l) => insidePolygon(p, l.points))).toBe(true);
  });

  it('marks the ice cap over Antarctica and inland Greenland, not over the Arctic Ocean', () => {
    const ice = CLIMATE_TYPES.find((t) => t.id === 'ice-cap')!;
    const onIce = (lng: number, lat: number) =>
      ['antarctica', 'greenland'].find((id) => insidePolygon(project([lng, lat]), LAND_OUTLINES.find((l) => l.id === id)!.points));
    const found = new Set<string>();
    for (const area of [ice, ...(ice.more ?? [])]) {
      // Sample each area on a grid of latitude and longitude: nearly all of it is ice-sheet land, and poleward of 60°.
      let hits = 0;
      let total = 0;
      const [lat0, lat1] = [Math.min(...area.lat), Math.max(...area.lat)];
      const [lng0, lng1] = [Math.min(...area.lng), Math.max(...area.lng)];
      expect(Math.min(Math.abs(lat0), Math.abs(lat1))).toBeGreaterThanOrEqual(60);
      for (let lat = lat0 + 0.5; lat < lat1; lat += 1) {
        for (let lng = lng0 + 0.5; lng < lng1; lng += 2) {
          total += 1;
          const land = onIce(lng, lat);
          if (land) {
            hits += 1;
            found.add(land);
          }
        }
      }
      expect(hits / total).toBeGreaterThan(0.8);
    }
    expect([...found].sort()).toEqual(['antarctica', 'greenland']);
  });

  it('keeps every weather symbol inside the panel', () => {
    for (const type of CLIMATE_TYPES) {
      const at = symbolAnchor(climateBox(type));
      expect(at.y - 30).toBeGreaterThanOrEqual(PANEL.top);
      expect(at.y + 30).toBeLessThanOrEqual(PANEL.bottom);
    }
    expect(symbolAnchor(climateBox(CLIMATE_TYPES[0]))).toEqual({ x: 280, y: 190 });
  });
});

describe('theory card', () => {
  it.each([
    // id, segment left %, width %, precipitation fill %
    ['tropical-rainforest', 84, 6, 96],
    ['ice-cap', 0, 50, 2],
    ['tropical-desert', 74, 26, 4],
    ['temperate-continental', 40, 50, 12],
  ] as const)('%s: segment from %d %% over %d %%, rain bar %d %%', (id, left, width, fill) => {
    const detail = climateDetail(id);
    expect(temperatureSegment(detail.range)).toEqual({ left, width });
    expect(precipitationFill(detail.annualMm)).toBe(fill);
  });

  it('fills the rain bar at 2500 mm and beyond', () => {
    expect(precipitationFill(2500)).toBe(100);
    expect(precipitationFill(4000)).toBe(100);
  });

  it.each([
    [-60, 'hsl(220, 70%, 50%)'],
    [-10, 'hsl(95, 70%, 50%)'],
    [28, 'hsl(0, 70%, 50%)'],
    [40, 'hsl(0, 70%, 50%)'],
    [-80, 'hsl(270, 70%, 50%)'],
  ])('colours %d °C as %s', (t, colour) => {
    expect(temperatureColour(t)).toBe(colour);
  });
});

describe('reading the climate from a station (以温定带、以水定型)', () => {
  it.each(CITIES.map((c) => [c.name, c.climateName] as const))('%s reads as %s', (name, climateName) => {
    const city = CITIES.find((c) => c.name === name)!;
    expect(stationClimateName(readClimate(city).climate)).toBe(climateName);
  });

  // Reference stations for the branches no Chinese city takes (rounded normals).
  const station = (latitude: number, temperatureC: number[], precipitationMm: number[], altitudeM = 50): Station => ({
    latitude,
    altitudeM,
    temperatureC,
    precipitationMm,
    annualMm: precipitationMm.reduce((a, b) => a + b, 0),
  });
  it.each([
    ['新加坡', station(1.3, [26.5, 27, 27.5, 28, 28.3, 28.3, 27.9, 27.9, 27.6, 27.6, 27, 26.4], [240, 160, 180, 190, 170, 160, 160, 175, 165, 190, 255, 290]), '热带雨林'],
    ['开罗', station(30, [14, 15.5, 18, 21.5, 25, 27.5, 28, 28, 26.5, 24, 19.5, 15.5], [5, 4, 4, 1, 0.5, 0, 0, 0, 0, 0.7, 4, 6]), '热带沙漠'],
    ['罗马', station(41.9, [7.5, 8.5, 11, 13.5, 17.5, 21.5, 24.5, 24.5, 21, 16.5, 11.5, 8.5], [67, 73, 58, 81, 53, 34, 19, 37, 73, 113, 111, 91]), '地中海'],
    ['伦敦', station(51.5, [5.2, 5.3, 7.6, 9.9, 13.3, 16.5, 18.7, 18.5, 15.7, 12, 8, 5.5], [55, 41, 42, 44, 49, 45, 45, 50, 49, 69, 59, 55]), '温带海洋性'],
    ['莫斯科', station(55.8, [-6.5, -6.7, -1, 6.7, 13.2, 17, 19.2, 17, 11.3, 5.6, -1.2, -5.2], [53, 44, 39, 37, 61, 77, 84, 78, 66, 70, 52, 51]), '温带大陆性'],
    ['雅库茨克', station(62, [-38.6, -33.8, -20.1, -4.8, 7.5, 16.4, 19.5, 15.2, 6.1, -7.8, -27, -37.6], [8, 6, 5, 7, 19, 35, 42, 38, 23, 16, 13, 9]), '亚寒带针叶林'],
    ['巴罗', station(71.3, [-25, -26.5, -25, -17, -6, 1.5, 4.5, 3.5, -1, -9, -18, -23], [4, 4, 3, 3, 4, 9, 26, 24, 16, 13, 6, 4]), '苔原'],
    ['东方站', station(-78.5, [-32, -44, -57, -65, -66, -66, -67, -68, -66, -57, -43, -32], [1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1], 3490), '高原山地'],
    ['冰盖站', station(72.6, [-39, -40, -39, -31, -20, -10, -6, -9, -20, -30, -35, -38], [8, 8, 7, 5, 5, 4, 5, 6, 6, 7, 7, 8], 800), '冰原'],
    ['布宜诺斯艾利斯', station(-34.6, [24.5, 23.5, 21.5, 17.5, 14.5, 11.5, 10.5, 12.5, 14.5, 17.5, 20.5, 23], [120, 120, 110, 110, 90, 60, 60, 70, 80, 120, 110, 100]), '亚热带季风'],
    ['珀斯', station(-31.9, [24.5, 24.5, 23, 20, 16.5, 14, 13, 13.5, 15, 17, 20, 22.5], [15, 10, 20, 40, 120, 170, 160, 130, 80, 50, 25, 10]), '地中海'],
    ['达尔文', station(-12.4, [28.5, 28.3, 28.3, 28.2, 26.8, 25.3, 25, 26, 27.7, 29, 29.3, 29], [425, 375, 320, 100, 20, 2, 1, 5, 15, 70, 140, 250]), '热带季风'],
    ['卡诺', station(12, [22, 24.5, 28.5, 31, 30.5, 28, 26, 25.5, 26.5, 27, 25, 22.5], [0, 1, 2, 10, 50, 110, 210, 310, 140, 15, 0, 0]), '热带草原'],
  ])('%s reads as %s', (_name, s, climateName) => {
    expect(stationClimateName(readClimate(s).climate)).toBe(climateName);
  });

  it('explains the belt and the type in two lines', () => {
    const beijing = CITIES.find((c) => c.name === '北京')!;
    expect(readingLines(beijing)).toEqual(['以温定带：最冷月 -3.7°C → 温带', '以水定型：年降水 578 mm，降水集中在夏季 → 温带季风']);
    const lanzhou = CITIES.find((c) => c.name === '兰州')!;
    expect(readingLines(lanzhou)[1]).toBe('以水定型：年降水 266 mm，降水少 → 温带大陆性');
    expect(readingLines(CITIES.find((c) => c.name === '拉萨')!)).toEqual(['海拔约 3650 m，最热月仅 14.5°C', '地势高、气温低 → 高原山地']);
  });
});

describe('the card texts agree with the reading rules', () => {
  const num = (text: string, re: RegExp) => text.match(re)?.slice(1).map(Number);

  it('gives the warmest-month limits of the polar types as the rule does', () => {
    expect(num(climateDetail('ice-cap').temperature, /最热月<(-?\d+)°C/)).toEqual([0]);
    expect(num(climateDetail('tundra').temperature, /最热月<(-?\d+)°C/)).toEqual([POLAR_WARMEST_C]);
    // The typical range of each stays under its limit.
    expect(climateDetail('ice-cap').range[1]).toBeLessThan(0);
    expect(climateDetail('tundra').range[1]).toBeLessThan(POLAR_WARMEST_C);
  });

  it('states the subtropical monsoon winter as the coldest month between the frost and tropical limits', () => {
    expect(num(climateDetail('subtropical-monsoon').temperature, /最冷月(-?\d+)-(\d+)°C/)).toEqual([FROST_COLDEST_C, TROPICAL_COLDEST_C]);
    // The Mediterranean mild winter lies inside the same band.
    const [lo, hi] = num(climateDetail('mediterranean').temperature, /最冷月约(-?\d+)-(\d+)°C/)!;
    expect(lo).toBeGreaterThanOrEqual(FROST_COLDEST_C);
    expect(hi).toBeLessThan(TROPICAL_COLDEST_C);
  });

  it.each(['subarctic', 'tundra', 'ice-cap'] as const)('names causes for %s, not what the climate produces', (id) => {
    const cause = climateDetail(id).cause;
    for (const result of ['针叶林', '冻土', '苔藓', '地衣', '冰雪覆盖']) expect(cause).not.toContain(result);
    expect(cause).toMatch(/纬度/);
  });
});

describe('climate-type buttons', () => {
  it.each(CLIMATE_TYPES.map((t) => [t.name, t.colour] as const))('%s reads at 4.5 : 1 or more, chosen and idle, in both themes', (_name, colour) => {
    const ink = buttonInk(colour);
    expect(contrastRatio(ink.selected.color, ink.selected.backgroundColor)).toBeGreaterThanOrEqual(4.5);
    expect(contrastRatio(ink.idleLight, tintOver(LIGHT_SURFACE, colour, IDLE_TINT))).toBeGreaterThanOrEqual(4.5);
    expect(contrastRatio(ink.idleDark, tintOver(DARK_SURFACE, colour, IDLE_TINT))).toBeGreaterThanOrEqual(4.5);
  });
});

describe('climograph rows', () => {
  it('pairs each month with its temperature and precipitation', () => {
    const rows = climographRows(CITIES.find((c) => c.name === '兰州')!);
    expect(rows).toHaveLength(12);
    expect(rows[0]).toEqual({ month: '1月', temperature: -5.5, precipitation: 3 });
    expect(rows[11]).toEqual({ month: '12月', temperature: -4, precipitation: 3 });
  });
});
