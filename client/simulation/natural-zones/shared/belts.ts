import { clamp } from '../../../lib/format';

/** The natural belts the family's models name. */
export type BeltId =
  | 'rainforest'
  | 'savanna'
  | 'tropical-desert'
  | 'subtropical-evergreen'
  | 'sclerophyll'
  | 'temperate-deciduous'
  | 'temperate-steppe'
  | 'temperate-desert'
  | 'taiga'
  | 'tundra'
  | 'ice';

export interface Belt {
  id: BeltId;
  /** Name of the belt on a map ("热带雨林带"). */
  name: string;
  /** Name of its vegetation ("热带雨林"). */
  vegetation: string;
  /** Fill in the scenes. */
  colour: string;
  /** What grows there, one sentence. */
  note: string;
}

export const BELTS: Readonly<Record<BeltId, Belt>> = {
  rainforest: { id: 'rainforest', name: '热带雨林带', vegetation: '热带雨林', colour: '#15803d', note: '全年高温多雨，林木高大茂密，层次复杂，常见板根、茎花和藤本' },
  savanna: { id: 'savanna', name: '热带草原带', vegetation: '热带草原', colour: '#a3b83a', note: '全年高温，分干湿两季，草原上散生耐旱的乔木' },
  'tropical-desert': { id: 'tropical-desert', name: '热带荒漠带', vegetation: '热带荒漠', colour: '#e5b45f', note: '炎热干燥，植被稀少，植物根深叶小、耐旱' },
  'subtropical-evergreen': {
    id: 'subtropical-evergreen',
    name: '亚热带常绿阔叶林带',
    vegetation: '亚热带常绿阔叶林',
    colour: '#4d9a3a',
    note: '夏季高温多雨、冬季温和，四季常绿，叶片革质有光泽',
  },
  sclerophyll: {
    id: 'sclerophyll',
    name: '亚热带常绿硬叶林带',
    vegetation: '亚热带常绿硬叶林',
    colour: '#8aa05a',
    note: '降水偏少，多见于夏季炎热干燥、冬季温和多雨的地区；叶片小而坚硬，利于保水',
  },
  'temperate-deciduous': {
    id: 'temperate-deciduous',
    name: '温带落叶阔叶林带',
    vegetation: '温带落叶阔叶林',
    colour: '#6aa84f',
    note: '四季分明，夏季枝叶繁茂，冬季集体落叶',
  },
  'temperate-steppe': { id: 'temperate-steppe', name: '温带草原带', vegetation: '温带草原', colour: '#c9c46a', note: '降水较少，以耐旱的多年生草本为主，树木稀少' },
  'temperate-desert': { id: 'temperate-desert', name: '温带荒漠带', vegetation: '温带荒漠', colour: '#d9bf8f', note: '深居内陆，降水极少，冬冷夏热，只有稀疏的旱生灌木' },
  taiga: { id: 'taiga', name: '亚寒带针叶林带', vegetation: '亚寒带针叶林', colour: '#2f6b4f', note: '冬季漫长严寒，夏季短暖，以耐寒的云杉、冷杉、落叶松为主' },
  tundra: { id: 'tundra', name: '苔原带', vegetation: '苔原', colour: '#9bb0a5', note: '最热月也不足10°C，树木不能生长，只有苔藓、地衣和矮小灌木' },
  ice: { id: 'ice', name: '冰原带', vegetation: '冰原', colour: '#e6f1f8', note: '终年严寒，最热月气温在0°C以下，冰雪覆盖，几乎没有植物' },
};

/** The belts from the equator to the pole, the order every transect keeps. */
export const BELT_ORDER: readonly BeltId[] = [
  'rainforest',
  'savanna',
  'tropical-desert',
  'subtropical-evergreen',
  'sclerophyll',
  'temperate-deciduous',
  'temperate-steppe',
  'temperate-desert',
  'taiga',
  'tundra',
  'ice',
];

/** Climate of a place: annual mean and warmest-month temperature (°C), annual precipitation (mm). */
export interface Climate {
  annualC: number;
  warmestC: number;
  precipitationMm: number;
}

/** Heat thresholds: annual mean (°C) of the tropical, subtropical and temperate classes; warmest month for trees and for ice. */
export const HEAT = { tropical: 24, subtropical: 14, temperate: 3, treeWarmest: 10, iceWarmest: 0 } as const;

/** Broadleaf trees also give way to conifers where summers stay short and cool: warmest month under 17 °C with an annual mean under 8 °C. */
export const COOL_SUMMER = { warmestC: 17, annualC: 8 } as const;

/** Moisture thresholds (mm per year) inside each heat class: forest above the first, grass or shrub above the second. */
export const MOISTURE = {
  tropical: [1600, 500],
  subtropical: [800, 300],
  temperate: [400, 200],
} as const;

export type HeatClass = 'tropical' | 'subtropical' | 'temperate' | 'boreal' | 'tundra' | 'ice';

export const HEAT_NAMES: Readonly<Record<HeatClass, string>> = {
  tropical: '热带',
  subtropical: '亚热带',
  temperate: '温带',
  boreal: '亚寒带',
  tundra: '寒带（苔原）',
  ice: '寒带（冰原）',
};

/** The heat class: trees need a warmest month of 10 °C, ice stays below 0 °C; warmer places by their annual mean. */
export function heatClass({ annualC, warmestC }: Climate): HeatClass {
  if (warmestC < HEAT.iceWarmest) return 'ice';
  if (warmestC < HEAT.treeWarmest) return 'tundra';
  if (annualC >= HEAT.tropical) return 'tropical';
  if (annualC >= HEAT.subtropical) return 'subtropical';
  if (annualC >= HEAT.temperate && !(warmestC < COOL_SUMMER.warmestC && annualC < COOL_SUMMER.annualC)) return 'temperate';
  return 'boreal';
}

/** Natural belt from heat, then moisture: heat sets the class, precipitation the forest, grass or desert within it. */
export function beltOf(climate: Climate): BeltId {
  const heat = heatClass(climate);
  const p = climate.precipitationMm;
  switch (heat) {
    case 'ice':
      return 'ice';
    case 'tundra':
      return 'tundra';
    case 'boreal':
      return 'taiga';
    case 'tropical':
      return p >= MOISTURE.tropical[0] ? 'rainforest' : p >= MOISTURE.tropical[1] ? 'savanna' : 'tropical-desert';
    case 'subtropical':
      // Subtropical deserts (the Sahara's north, Arabia) belong to the tropical desert belt.
      return p >= MOISTURE.subtropical[0] ? 'subtropical-evergreen' : p >= MOISTURE.subtropical[1] ? 'sclerophyll' : 'tropical-desert';
    case 'temperate':
      return p >= MOISTURE.temperate[0] ? 'temperate-deciduous' : p >= MOISTURE.temperate[1] ? 'temperate-steppe' : 'temperate-desert';
  }
}

/** Linear interpolation in a table of [x, y] rows sorted by x; clamped at both ends. */
export function interpolate(table: readonly (readonly [number, number])[], x: number): number {
  if (x <= table[0][0]) return table[0][1];
  for (let i = 1; i < table.length; i++) {
    const [x1, y1] = table[i];
    if (x <= x1) {
      const [x0, y0] = table[i - 1];
      return y0 + ((y1 - y0) * (x - x0)) / (x1 - x0);
    }
  }
  return table[table.length - 1][1];
}

/** Sea-level annual mean temperature (°C) over the northern continents, by latitude. */
export const ANNUAL_BY_LATITUDE: readonly (readonly [number, number])[] = [
  [0, 26],
  [10, 26],
  [20, 24],
  [30, 19],
  [40, 13],
  [50, 5],
  [60, -1],
  [70, -9],
  [80, -18],
  [90, -23],
];

/** Sea-level warmest-month temperature (°C), by latitude. */
export const WARMEST_BY_LATITUDE: readonly (readonly [number, number])[] = [
  [0, 27],
  [10, 28],
  [20, 29],
  [30, 28],
  [40, 24],
  [50, 18],
  [60, 14],
  [70, 8],
  [80, 0],
  [90, -3],
];

/** Temperature falls about 0.6 °C per 100 m of height. */
export const LAPSE_C_PER_M = 0.006;

/** Sea-level temperatures at a latitude (°, either hemisphere), cooled by height (m) and shifted by `offsetC`. */
export function temperaturesAt(latitude: number, heightM = 0, offsetC = 0): Pick<Climate, 'annualC' | 'warmestC'> {
  const lat = clamp(Math.abs(latitude), 0, 90);
  const cooling = LAPSE_C_PER_M * Math.max(0, heightM) - offsetC;
  return { annualC: interpolate(ANNUAL_BY_LATITUDE, lat) - cooling, warmestC: interpolate(WARMEST_BY_LATITUDE, lat) - cooling };
}

/** "35°N", "12.5°S", "0°" */
export function latitudeText(latitude: number): string {
  const r = Math.round(Math.abs(latitude) * 10) / 10;
  if (r === 0) return '0°';
  return `${r}°${latitude > 0 ? 'N' : 'S'}`;
}

/** One run of equal belts along a transect, from `from` to `to` in the transect's own unit. */
export interface BeltRun {
  belt: BeltId;
  from: number;
  to: number;
}

/** Samples `beltAt` from `from` to `to` in `steps` and joins equal neighbours into runs (boundaries at the midpoints). */
export function beltRuns(from: number, to: number, steps: number, beltAt: (x: number) => BeltId): BeltRun[] {
  const runs: BeltRun[] = [];
  const dx = (to - from) / steps;
  for (let i = 0; i <= steps; i++) {
    const x = from + i * dx;
    const belt = beltAt(x);
    const last = runs[runs.length - 1];
    if (last && last.belt === belt) last.to = Math.min(to, x + dx / 2);
    else {
      if (last) last.to = x - dx / 2;
      runs.push({ belt, from: i === 0 ? from : x - dx / 2, to: Math.min(to, x + dx / 2) });
    }
  }
  runs[runs.length - 1].to = to;
  return runs;
}
