import { clamp, roundHalfUp } from '../../../lib/format';
import { DARK_SURFACE, LIGHT_SURFACE, labelColors, readableOn } from '../../../lib/display';
import type { FrameTexts } from '../../shared/model';
import type { Point } from '../../shared/geometry';
import { CITIES, CLIMATE_DETAILS, CLIMATE_TYPES, type City, type ClimateId, type ClimateType, type StationClimate } from './data';
import { CONTINENT_NAMES, LAND_MASSES, type LngLat } from './continents';

export * from './data';

export const CLIMATE_FRAME: FrameTexts = {
  title: '气候类型分布',
  description: '观察全球气候类型的分布规律，结合真实城市数据理解气候特征',
  keywords: ['气候类型', '气候分布', '气温', '降水', '气候判断'],
  facts: ['先判断温度带，再判断降水类型', '大陆东岸季风气候为主，西岸地中海+温带海洋性', '气候类型判断：以温定带、以水定型'],
  tip: '点击地图上的城市可查看真实气候数据',
};

export const CLIMATE_KEY_POINTS: readonly string[] = [
  '先判断温度带，再判断降水类型',
  '大陆东岸季风气候为主，西岸地中海+温带海洋性',
  '大陆内部温带大陆性，温差大降水少',
  '气候类型判断：以温定带、以水定型',
  '点击地图上的城市可查看真实气候数据',
];

export const DEFAULT_CLIMATE: ClimateId = 'tropical-rainforest';
export const DEFAULT_CITY = '北京';
export const MONTH_LABELS: readonly string[] = Array.from({ length: 12 }, (_, i) => `${i + 1}月`);

export function climateType(id: ClimateId): ClimateType {
  return CLIMATE_TYPES.find((c) => c.id === id) ?? CLIMATE_TYPES[0];
}

export function cityByName(name: string): City {
  return CITIES.find((c) => c.name === name) ?? CITIES[0];
}

// ---- Map projection ----

/**
 * One equirectangular projection for everything on the map: 2 units per
 * degree of longitude from x 40 (180°W) to x 760 (180°E), and 1.75 units per
 * degree of latitude about the equator at y 190, so that both poles (y 32.5
 * and 347.5) stay inside the map panel (y 30 to 350).
 */
export const MAP = { left: 40, width: 720, equatorY: 190, perLatitude: 1.75 } as const;

export function mapX(lng: number): number {
  return MAP.left + ((lng + 180) / 360) * MAP.width;
}

export function mapY(lat: number): number {
  return MAP.equatorY - MAP.perLatitude * lat;
}

export function project([lng, lat]: LngLat): Point {
  return { x: mapX(lng), y: mapY(lat) };
}

export interface Parallel {
  latitude: number;
  label: string;
  y: number;
  kind: 'polar' | 'minor' | 'equator';
}

const PARALLEL_LATITUDES: readonly [number, string, Parallel['kind']][] = [
  [66.5, '66.5°N', 'polar'],
  [40, '40°N', 'minor'],
  [23.5, '23.5°N', 'minor'],
  [0, '赤道', 'equator'],
  [-23.5, '23.5°S', 'minor'],
  [-40, '40°S', 'minor'],
  [-66.5, '66.5°S', 'polar'],
];

export const PARALLELS: readonly Parallel[] = PARALLEL_LATITUDES.map(([latitude, label, kind]) => ({
  latitude,
  label,
  kind,
  y: mapY(latitude),
}));

export interface MapBox {
  cx: number;
  cy: number;
  width: number;
  height: number;
  x: number;
  y: number;
}

/** A climate type's latitude–longitude box on the map. */
export function climateBox(type: Pick<ClimateType, 'lat' | 'lng'>): MapBox {
  const cx = mapX((type.lng[0] + type.lng[1]) / 2);
  const cy = mapY((type.lat[0] + type.lat[1]) / 2);
  const width = (Math.abs(type.lng[1] - type.lng[0]) / 360) * MAP.width;
  const height = Math.abs(type.lat[1] - type.lat[0]) * MAP.perLatitude;
  return { cx, cy, width, height, x: cx - width / 2, y: cy - height / 2 };
}

/** Every box of a type: the first (where its symbol stands) and any further areas. */
export function climateBoxes(type: Pick<ClimateType, 'lat' | 'lng' | 'more'>): MapBox[] {
  return [climateBox(type), ...(type.more ?? []).map(climateBox)];
}

export function cityPoint(city: Pick<City, 'latitude' | 'longitude'>): Point {
  return { x: mapX(city.longitude), y: mapY(city.latitude) };
}

export const LAND_OUTLINES: readonly { id: string; points: Point[] }[] = LAND_MASSES.map((land) => ({
  id: land.id,
  points: land.outline.map(project),
}));

export const CONTINENT_LABELS = CONTINENT_NAMES.map((n) => ({ ...n, ...project(n.at) }));

/** Where the weather symbol of a box is drawn: its centre, kept far enough inside the panel for the symbol's reach. */
export function symbolAnchor(box: MapBox): Point {
  return { x: box.cx, y: clamp(box.cy, 62, 318) };
}

// ---- Climate-type buttons ----

/** An idle button is the type's colour at this opacity over the page. */
export const IDLE_TINT = 0x20 / 0xff;

/** `colour` laid over `surface` at `share` opacity, as the browser composites it. */
export function tintOver(surface: string, colour: string, share: number): string {
  const c = (hex: string, at: number) => parseInt(hex.slice(at, at + 2), 16);
  const part = (at: number) => Math.round(c(surface, at) * (1 - share) + c(colour, at) * share);
  return `#${[1, 3, 5].map((at) => part(at).toString(16).padStart(2, '0')).join('')}`;
}

export interface ButtonInk {
  /** Fill and text of the chosen button. */
  selected: { backgroundColor: string; color: string };
  /** Text of an idle button on its tint, in the light and the dark theme. */
  idleLight: string;
  idleDark: string;
}

/** Colours of a climate-type button that keep its text readable (pale pinks and yellows included). */
export function buttonInk(colour: string): ButtonInk {
  return {
    selected: labelColors(colour),
    idleLight: readableOn(colour, tintOver(LIGHT_SURFACE, colour, IDLE_TINT)),
    idleDark: readableOn(colour, tintOver(DARK_SURFACE, colour, IDLE_TINT)),
  };
}

// ---- Theory card ----

/** Colour of a temperature: blue at −60 °C through green to red at 28 °C and above. */
export function temperatureColour(t: number): string {
  const h = clamp(220 - (t + 60) * 2.5, 0, 360);
  return `hsl(${roundHalfUp(h, 2)}, 70%, 50%)`;
}

/** The filled part of the −60…40 °C track, as percentages of its length, cut at the track's end. */
export function temperatureSegment([min, max]: readonly [number, number]): { left: number; width: number } {
  const left = clamp(min + 60, 0, 100);
  const right = clamp(max + 60, 0, 100);
  return { left, width: Math.max(0, right - left) };
}

/** The precipitation bar's fill: 2500 mm or more fills it. */
export function precipitationFill(mm: number): number {
  return Math.min(mm / 25, 100);
}

export function climateDetail(id: ClimateId) {
  return CLIMATE_DETAILS[id];
}

// ---- Climograph ----

export interface ClimographRow {
  month: string;
  temperature: number;
  precipitation: number;
}

export function climographRows(city: City): ClimographRow[] {
  return MONTH_LABELS.map((month, i) => ({ month, temperature: city.temperatureC[i], precipitation: city.precipitationMm[i] }));
}

export function cityOptionText(city: City): string {
  return `${city.name} (${city.climateName})`;
}

// ---- Reading a climate from a station's figures: temperature decides the belt, rain the type ----

export interface Station {
  /** °N; negative in the south, where summer falls in December to February. */
  latitude: number;
  altitudeM: number;
  /** January to December. */
  temperatureC: readonly number[];
  precipitationMm: readonly number[];
  /** Annual precipitation, mm. */
  annualMm: number;
}

export const HIGHLAND_ALTITUDE_M = 3000;
/** Coldest month at or above this: tropical; 0 °C up to it: subtropical (or the mild-winter west-coast types). */
export const TROPICAL_COLDEST_C = 15;
export const FROST_COLDEST_C = 0;
/** Warmest month below this: polar (tundra); below 0 °C: ice cap. */
export const POLAR_WARMEST_C = 10;
/** Fewer months than this at or above 10 °C, with a frosty winter: subarctic. */
export const SUBARCTIC_WARM_MONTHS = 4;
/** Annual rain below this: desert (hot belts). */
export const DESERT_MM = 250;
/** Annual rain below this in the frosty temperate belt: continental (the 400 mm line). */
export const CONTINENTAL_MM = 400;
/** A tropical station whose driest month has this much is wet all year. */
export const RAINFOREST_DRIEST_MM = 60;
/** Tropical wet-and-dry stations with at least this much have a monsoon; less, a savanna. */
export const TROPICAL_MONSOON_MM = 1250;
/** Rain counts as even through the year when the driest month has at least this share of the wettest. */
export const EVEN_RAIN_RATIO = 1 / 3;
/** Mild winters and rain all year: oceanic with cool summers below this, humid subtropical with hot ones. */
export const OCEANIC_WARMEST_C = 22;

export interface ClimateReading {
  climate: StationClimate;
  coldest: number;
  warmest: number;
  /** Summer (three months) minus winter (three months) precipitation, mm. */
  summerSurplusMm: number;
  evenRain: boolean;
}

const NORTH_SUMMER = [5, 6, 7];
const NORTH_WINTER = [11, 0, 1];

function seasonTotal(series: readonly number[], months: readonly number[]): number {
  return months.reduce((sum, m) => sum + series[m], 0);
}

/** The climate type a station's figures give, with the values the decision turned on. */
export function readClimate(station: Station): ClimateReading {
  const t = station.temperatureC;
  const p = station.precipitationMm;
  const coldest = Math.min(...t);
  const warmest = Math.max(...t);
  const south = station.latitude < 0;
  const summer = seasonTotal(p, south ? NORTH_WINTER : NORTH_SUMMER);
  const winter = seasonTotal(p, south ? NORTH_SUMMER : NORTH_WINTER);
  const evenRain = Math.min(...p) >= EVEN_RAIN_RATIO * Math.max(...p);
  const base = { coldest, warmest, summerSurplusMm: summer - winter, evenRain };
  const result = (climate: StationClimate): ClimateReading => ({ climate, ...base });

  if (station.altitudeM >= HIGHLAND_ALTITUDE_M) return result('highland');
  if (warmest < 0) return result('ice-cap');
  if (warmest < POLAR_WARMEST_C) return result('tundra');
  if (coldest >= TROPICAL_COLDEST_C) {
    if (station.annualMm < DESERT_MM) return result('tropical-desert');
    if (Math.min(...p) >= RAINFOREST_DRIEST_MM) return result('tropical-rainforest');
    return result(station.annualMm >= TROPICAL_MONSOON_MM ? 'tropical-monsoon' : 'tropical-savanna');
  }
  if (coldest >= FROST_COLDEST_C) {
    if (station.annualMm < DESERT_MM) return result('tropical-desert');
    if (evenRain && warmest < OCEANIC_WARMEST_C) return result('temperate-oceanic');
    return result(summer < winter ? 'mediterranean' : 'subtropical-monsoon');
  }
  if (t.filter((v) => v >= POLAR_WARMEST_C).length < SUBARCTIC_WARM_MONTHS) return result('subarctic');
  if (station.annualMm < CONTINENTAL_MM || evenRain || summer <= winter) return result('temperate-continental');
  return result('temperate-monsoon');
}

export function stationClimateName(climate: StationClimate): string {
  return climate === 'highland' ? '高原山地' : climateType(climate).name;
}

/** The two reasoning lines under a city's figures: the belt from temperature, the type from rain. */
export function readingLines(city: City): [string, string] {
  const reading = readClimate(city);
  const name = stationClimateName(reading.climate);
  if (reading.climate === 'highland') {
    return [`海拔约 ${city.altitudeM} m，最热月仅 ${reading.warmest}°C`, `地势高、气温低 → ${name}`];
  }
  const belt =
    reading.coldest >= TROPICAL_COLDEST_C ? '热带' : reading.coldest >= FROST_COLDEST_C ? '亚热带' : '温带';
  const rain =
    city.annualMm < CONTINENTAL_MM
      ? '降水少'
      : reading.evenRain
        ? '全年降水均匀'
        : reading.summerSurplusMm > 0
          ? '降水集中在夏季'
          : '降水集中在冬季';
  return [`以温定带：最冷月 ${reading.coldest}°C → ${belt}`, `以水定型：年降水 ${city.annualMm} mm，${rain} → ${name}`];
}
