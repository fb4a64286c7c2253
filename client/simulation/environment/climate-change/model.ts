import { GTC_PER_PPM, START_YEAR, END_YEAR, STATE_2020, step, type CarbonState } from '../carbon-cycle/model';
import type { FrameTexts } from '../../shared/model';

export { START_YEAR, END_YEAR };

export const CLIMATE_FRAME: FrameTexts = {
  title: '全球气候变化',
  description: '温室气体排放增加导致全球变暖，引发海平面上升和极端天气增多，需要减少碳排放、走低碳发展道路',
  keywords: ['温室效应', '海平面', '碳排放', '低碳'],
  facts: [
    '大气中二氧化碳增多，温室效应增强，全球气温升高',
    '气温升高使冰川融化、海水受热膨胀，海平面上升',
    '升温越多，极端高温等极端天气越频繁',
    '海洋升温需要时间：即使排放下降，气温和海平面仍会继续上升一段时间',
  ],
  tip: '选择排放情景，拖动年份到2100年，比较二氧化碳浓度、升温幅度和海平面上升',
};

export type ScenarioKey = 'neutral' | 'gradual' | 'steady' | 'high';

export interface Scenario {
  key: ScenarioKey;
  label: string;
  detail: string;
  /** CO₂ emission (fossil and land use), Gt C/yr, at 2020 and 2100. */
  from: number;
  to: number;
  /** Year the straight-line path reaches `to`; level afterwards. */
  reach: number;
}

/** Ordered from least to most: every year each path emits at least as much as the one before it. */
export const SCENARIOS: readonly Scenario[] = [
  { key: 'neutral', label: '快速减排', detail: '2060年降到零', from: 11, to: 0, reach: 2060 },
  { key: 'gradual', label: '逐步减排', detail: '2100年降到一半', from: 11, to: 5.5, reach: 2100 },
  { key: 'steady', label: '维持现状', detail: '每年约11 Gt C', from: 11, to: 11, reach: 2100 },
  { key: 'high', label: '高排放', detail: '2100年增至约2.5倍', from: 11, to: 28, reach: 2100 },
];

export function scenario(key: ScenarioKey): Scenario {
  return SCENARIOS.find((s) => s.key === key) ?? SCENARIOS[2];
}

/** Emission of a scenario in a year, Gt C/yr. */
export function emissionAt(s: Scenario, year: number): number {
  const k = Math.min(1, Math.max(0, (year - START_YEAR) / (s.reach - START_YEAR)));
  return s.from + (s.to - s.from) * k;
}

/** Pre-industrial CO₂, ppm. */
export const PREINDUSTRIAL_PPM = 280;
/** Warming since pre-industrial around 2020, °C. */
export const WARMING_2020 = 1.1;
/** Years the ocean-damped surface takes to close most of the gap to equilibrium. */
export const RESPONSE_YEARS = 25;
/** Sea-level rise per year per °C of warming, mm (about 3.7 mm/yr at today's warming). */
export const SEA_MM_PER_YEAR_PER_DEG = 3.4;

/** Warming the surface settles at for a concentration: S per doubling of CO₂. */
export function equilibriumWarming(ppm: number, sensitivity: number): number {
  return sensitivity * Math.log2(ppm / PREINDUSTRIAL_PPM);
}

/** Ten-year hot extremes per decade against warming: once per decade before industry (assessed ratios, linear between). */
const HOT_EXTREMES: readonly (readonly [number, number])[] = [
  [0, 1],
  [1, 2.8],
  [1.5, 4.1],
  [2, 5.6],
  [4, 9.4],
  [6, 13],
];

export function hotExtremesPerDecade(warming: number): number {
  const w = Math.max(0, warming);
  for (let i = 1; i < HOT_EXTREMES.length; i++) {
    const [x1, y1] = HOT_EXTREMES[i];
    const [x0, y0] = HOT_EXTREMES[i - 1];
    if (w <= x1) return y0 + ((w - x0) / (x1 - x0)) * (y1 - y0);
  }
  return HOT_EXTREMES[HOT_EXTREMES.length - 1][1];
}

export interface ClimateYear {
  year: number;
  emission: number;
  ppm: number;
  /** °C above pre-industrial. */
  warming: number;
  /** Since 2020, cm. */
  seaLevelCm: number;
  hotExtremes: number;
}

/**
 * Emission → carbon budget of the air (the carbon-cycle model's stocks and
 * sinks) → concentration → warming, which lags its equilibrium S·log2(C/280)
 * → sea level, rising at a rate proportional to warming.
 */
export function project(key: ScenarioKey, sensitivity = 3): ClimateYear[] {
  const s = scenario(key);
  const out: ClimateYear[] = [];
  let state: CarbonState = STATE_2020;
  let warming = WARMING_2020;
  let seaMm = 0;
  for (let year = START_YEAR; year <= END_YEAR; year++) {
    const emission = emissionAt(s, year);
    const ppm = state.stocks.atmosphere / GTC_PER_PPM;
    out.push({ year, emission, ppm, warming, seaLevelCm: seaMm / 10, hotExtremes: hotExtremesPerDecade(warming) });
    warming += (equilibriumWarming(ppm, sensitivity) - warming) / RESPONSE_YEARS;
    seaMm += SEA_MM_PER_YEAR_PER_DEG * warming;
    // Fossil and land-use emission both leave the fossil stock here: only the air's budget matters for warming.
    state = step(state, { emission, forestChange: 0 });
  }
  return out;
}

export function warmingText(warming: number): string {
  if (warming < 1.5) return '升温低于1.5 °C';
  if (warming < 2) return '升温超过1.5 °C，低于2 °C';
  return '升温超过2 °C，极端天气明显增多';
}

// ---- Scene (view box 900 × 360): emission → concentration → warming → consequences, left to right ----

export const SCENE = { width: 900, height: 360 } as const;
/** Gauge scales of the picture. */
export const PPM_SCALE: readonly [number, number] = [280, 900];
export const WARMING_SCALE: readonly [number, number] = [0, 5];
export const SEA_SCALE_CM: readonly [number, number] = [0, 100];
export const GAUGE = { top: 90, bottom: 300 } as const;

/** Height of a gauge's fill for a value on its scale, view units, clamped to the gauge. */
export function gaugeFill(value: number, [lo, hi]: readonly [number, number]): number {
  const k = Math.min(1, Math.max(0, (value - lo) / (hi - lo)));
  return k * (GAUGE.bottom - GAUGE.top);
}

/** y of a value on a gauge (higher value, higher up). */
export function gaugeY(value: number, scale: readonly [number, number]): number {
  return GAUGE.bottom - gaugeFill(value, scale);
}
