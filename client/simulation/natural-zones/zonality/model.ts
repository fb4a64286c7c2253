import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import {
  BELTS,
  HEAT_NAMES,
  beltOf,
  beltRuns,
  heatClass,
  interpolate,
  temperaturesAt,
  type BeltId,
  type BeltRun,
  type Climate,
} from '../shared/belts';

export const ZONALITY_FRAME: FrameTexts = {
  title: '纬度地带性',
  description: '从赤道向两极热量递减，自然带沿纬线方向延伸、沿经线方向更替，体现纬度地带性',
  keywords: ['纬度', '热量', '自然带', '地带性'],
};

export const LATITUDE_RANGE = { min: 0, max: 90, step: 1 } as const;
export const DEFAULT_LATITUDE = 40;

/**
 * Annual precipitation (mm) along the west coast of a continent from the
 * equator to the pole (Africa, Europe, the Arctic): wet under the equatorial
 * low, dry under the subtropical high, wetter again in the westerlies.
 */
export const WEST_COAST_PRECIPITATION: readonly (readonly [number, number])[] = [
  [0, 2200],
  [5, 1900],
  [10, 1200],
  [15, 600],
  [20, 200],
  [25, 80],
  [30, 250],
  [35, 600],
  [40, 800],
  [50, 850],
  [60, 700],
  [70, 400],
  [80, 200],
  [90, 150],
];

/** Climate at a latitude (°N) on the transect. */
export function transectClimate(latitude: number): Climate {
  return { ...temperaturesAt(latitude), precipitationMm: interpolate(WEST_COAST_PRECIPITATION, latitude) };
}

export function beltAtLatitude(latitude: number): BeltId {
  return beltOf(transectClimate(latitude));
}

/** The belts from the equator (0°) to the pole (90°N). */
export function transectBelts(): BeltRun[] {
  return beltRuns(0, 90, 360, beltAtLatitude);
}

export interface ZonalityReadout {
  annualC: number;
  warmestC: number;
  precipitationMm: number;
  heat: string;
  belt: BeltId;
  beltName: string;
  note: string;
}

export function zonalityReadout(latitude: number): ZonalityReadout {
  const climate = transectClimate(latitude);
  const belt = beltOf(climate);
  return {
    annualC: roundHalfUp(climate.annualC, 1),
    warmestC: roundHalfUp(climate.warmestC, 1),
    precipitationMm: Math.round(climate.precipitationMm / 10) * 10,
    heat: HEAT_NAMES[heatClass(climate)],
    belt,
    beltName: BELTS[belt].name,
    note: BELTS[belt].note,
  };
}

/** Points of the annual mean temperature curve, every degree of latitude. */
export function temperatureCurve(): { latitude: number; annualC: number }[] {
  return Array.from({ length: 91 }, (_, latitude) => ({ latitude, annualC: temperaturesAt(latitude).annualC }));
}

/** Where the scene draws the temperature curve: °C at its top and bottom. */
export const CURVE_RANGE_C = { max: 30, min: -25 } as const;

export const ZONALITY_OBSERVE =
  '拖动纬度滑块，从赤道走向北极：太阳辐射和热量随纬度递减，自然带沿纬线延伸、从低纬向高纬依次更替；低纬各带的差别来自降水（气压带与风带），而热量的变化贯穿始终。';

export const ZONALITY_KEY_POINTS: readonly string[] = [
  '纬度地带性以热量为基础：太阳辐射从赤道向两极递减',
  '自然带沿纬线方向延伸、沿经线（南北）方向更替',
  '大陆西岸受气压带和风带影响，从赤道到极地的更替最完整（如非洲—欧洲西部）',
  '最热月气温低于10°C树木难以生长（苔原），低于0°C终年冰雪覆盖（冰原）',
];
