import type { FrameTexts } from '../../shared/model';
import { BELTS, HEAT_NAMES, MOISTURE, beltOf, heatClass, interpolate, type BeltId, type Climate, type HeatClass } from '../shared/belts';

export const VEGETATION_FRAME: FrameTexts = {
  title: '植被类型与气候',
  description: '植被类型随水热条件变化，从湿润区到干旱区依次出现森林、草原和荒漠，体现植被与气候的对应关系',
  keywords: ['植被', '森林', '草原', '荒漠', '气候'],
};

export const TEMPERATURE_RANGE = { min: -30, max: 30, step: 0.5 } as const;
export const PRECIPITATION_RANGE = { min: 0, max: 3000, step: 50 } as const;

/**
 * Warmest month (°C) of a place with a given annual mean, as it goes on the
 * continents from the equator to the pole; the chart needs it for the tree line
 * (10 °C) and the ice (0 °C), which depend on summer heat.
 */
export const WARMEST_FROM_ANNUAL: readonly (readonly [number, number])[] = [
  [-30, -8],
  [-23, -3],
  [-18, 0],
  [-9, 8],
  [-1, 14],
  [5, 18],
  [13, 24],
  [19, 28],
  [30, 29],
];

export function climateOf(annualC: number, precipitationMm: number): Climate {
  return { annualC, warmestC: interpolate(WARMEST_FROM_ANNUAL, annualC), precipitationMm };
}

export function vegetationAt(annualC: number, precipitationMm: number): BeltId {
  return beltOf(climateOf(annualC, precipitationMm));
}

export interface Region {
  belt: BeltId;
  t1: number;
  t2: number;
  p1: number;
  p2: number;
}

/** Where along the temperature axis the heat class changes (found every 0.1 °C). */
export function heatSegments(): { heat: HeatClass; t1: number; t2: number }[] {
  const segments: { heat: HeatClass; t1: number; t2: number }[] = [];
  for (let k = 0; k <= (TEMPERATURE_RANGE.max - TEMPERATURE_RANGE.min) * 10; k++) {
    const t = TEMPERATURE_RANGE.min + k / 10;
    const heat = heatClass(climateOf(t, 1000));
    const last = segments[segments.length - 1];
    if (last && last.heat === heat) last.t2 = t;
    else {
      if (last) last.t2 = t - 0.05;
      segments.push({ heat, t1: last ? t - 0.05 : t, t2: t });
    }
  }
  return segments;
}

/** The chart's fields: one rectangle per belt and heat class, split by the moisture thresholds of the class. */
export function chartRegions(): Region[] {
  const top = PRECIPITATION_RANGE.max;
  return heatSegments().flatMap(({ heat, t1, t2 }) => {
    const cut = heat === 'tropical' || heat === 'subtropical' || heat === 'temperate' ? MOISTURE[heat] : null;
    const bands: [number, number][] = cut ? [[cut[0], top], [cut[1], cut[0]], [0, cut[1]]] : [[0, top]];
    return bands.map(([p1, p2]) => ({ belt: vegetationAt((t1 + t2) / 2, (p1 + p2) / 2), t1, t2, p1, p2 }));
  });
}

export interface Place {
  name: string;
  annualC: number;
  precipitationMm: number;
}

/** Places whose natural vegetation the chart should name (annual mean °C, annual precipitation mm). */
export const PLACES: readonly Place[] = [
  { name: '马瑙斯', annualC: 27, precipitationMm: 2300 },
  { name: '卡诺', annualC: 26, precipitationMm: 900 },
  { name: '开罗', annualC: 22, precipitationMm: 25 },
  { name: '广州', annualC: 22, precipitationMm: 1800 },
  { name: '雅典', annualC: 18.5, precipitationMm: 400 },
  { name: '北京', annualC: 12.5, precipitationMm: 570 },
  { name: '包头', annualC: 7, precipitationMm: 310 },
  { name: '和田', annualC: 12.5, precipitationMm: 35 },
  { name: '阿尔汉格尔斯克', annualC: 1.3, precipitationMm: 600 },
  { name: '巴罗', annualC: -11, precipitationMm: 120 },
  { name: '格陵兰冰盖', annualC: -28, precipitationMm: 200 },
];

export const DEFAULT_PLACE = PLACES[5];

export interface VegetationReadout {
  belt: BeltId;
  vegetation: string;
  note: string;
  heat: string;
  warmestC: number;
  /** What limits it: heat or water. */
  limit: string;
}

export function vegetationReadout(annualC: number, precipitationMm: number): VegetationReadout {
  const climate = climateOf(annualC, precipitationMm);
  const belt = beltOf(climate);
  const heat = heatClass(climate);
  const byHeat = heat === 'boreal' || heat === 'tundra' || heat === 'ice';
  const dry = belt === 'tropical-desert' || belt === 'temperate-desert' || belt === 'savanna' || belt === 'sclerophyll' || belt === 'temperate-steppe';
  return {
    belt,
    vegetation: BELTS[belt].vegetation,
    note: BELTS[belt].note,
    heat: HEAT_NAMES[heat],
    warmestC: Math.round(climate.warmestC * 10) / 10,
    limit: byHeat ? '热量不足是主要限制' : dry ? '水分不足是主要限制' : '水热充足，森林发育',
  };
}

export const VEGETATION_OBSERVE =
  '拖动年均温和年降水量（或点选地点），红点在水热图上移动：热量决定植被属于哪一个温度带，同一温度带内从湿润到干旱依次为森林、草原（或灌丛）、荒漠。';

export const VEGETATION_KEY_POINTS: readonly string[] = [
  '植被类型由热量和水分共同决定：热量定“带”，水分定“型”',
  '同一温度带内，从湿润到干旱依次为森林—草原—荒漠',
  '最热月均温低于10°C，树木不能生长，只有苔原；低于0°C为冰原',
  '植被是自然环境的“镜子”，能反映当地气候的水热组合',
];
