import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export type PatternKey = 'primitive' | 'traditional' | 'modern';

export interface GrowthPattern {
  key: PatternKey;
  name: string;
  /** Per mille. */
  birth: number;
  death: number;
  features: string;
}

/** The three stages of the demographic transition, in the order they follow one another. */
export const PATTERNS: readonly GrowthPattern[] = [
  { key: 'primitive', name: '原始型', birth: 40, death: 38, features: '高出生率、高死亡率、低自然增长率' },
  { key: 'traditional', name: '传统型', birth: 35, death: 15, features: '高出生率、低死亡率、高自然增长率' },
  { key: 'modern', name: '现代型', birth: 12, death: 10, features: '低出生率、低死亡率、低自然增长率' },
];

export function pattern(key: PatternKey): GrowthPattern {
  return PATTERNS.find((p) => p.key === key) ?? PATTERNS[1];
}

export const RATE_RANGE = { min: 5, max: 50, step: 1 } as const;

export interface GrowthState {
  pattern: PatternKey;
  customBirth: number;
  customDeath: number;
  custom: boolean;
}

export const DEFAULT_STATE: GrowthState = { pattern: 'traditional', customBirth: 35, customDeath: 15, custom: false };

export interface Rates {
  birth: number;
  death: number;
  /** Natural increase, per mille; negative when deaths outnumber births. */
  increase: number;
}

export function rates(state: GrowthState): Rates {
  const p = pattern(state.pattern);
  const birth = state.custom ? state.customBirth : p.birth;
  const death = state.custom ? state.customDeath : p.death;
  return { birth, death, increase: birth - death };
}

/** A death rate at or above this (‰) is a pre-transition level: epidemics, famine, little medicine. */
export const HIGH_DEATH_RATE = 20;

/**
 * The growth type of custom rates. Natural increase alone cannot tell the two
 * low-growth ends of the transition apart: 40‰/38‰ and 12‰/10‰ both grow by
 * 2‰, but the first is the primitive pattern (high births, high deaths) and
 * only the second is modern. Within the low-growth band births and deaths are
 * at most 5‰ apart, so a high death rate means both levels are high.
 */
export function growthType({ death, increase }: Rates): string {
  if (increase < 0) return '负增长';
  if (increase > 15) return '传统型（高增长）';
  if (increase > 5) return '过渡型';
  return death >= HIGH_DEATH_RATE ? '原始型（低增长）' : '现代型（低增长）';
}

export interface CurvePoint {
  year: string;
  /** Hundred millions, one decimal. */
  population: number;
}

export const CURVE_YEARS: readonly number[] = [1800, 1850, 1900, 1950, 2000, 2050];
const START_POPULATION = 10;
/** Years per step of the curve. */
const STEP_YEARS = 50;

/**
 * Population over 250 years, one point per 50-year step, the step applied
 * before the first point. A natural increase at or below −20‰ empties the
 * population within one step; a population never goes below zero, so the
 * curve stays at zero from there on.
 */
export function populationCurve(increase: number): CurvePoint[] {
  const factor = Math.max(0, 1 + (STEP_YEARS * increase) / 1000);
  let population = START_POPULATION;
  return CURVE_YEARS.map((year) => {
    population *= factor;
    return { year: String(year), population: roundHalfUp(population, 1) };
  });
}

/** Ten-year age bands, youngest first. */
export const AGE_BANDS = 8;

/**
 * Relative size of age band k (0 = 0-9 years): births set the base, and each
 * older band is smaller, the faster the higher the death rate. Worked in
 * twentieths so that halves are exact and round up.
 */
function bandTwentieths(birth: number, death: number, k: number): number {
  return 2 * birth * (10 - k) - death * k;
}

export interface PyramidRow {
  age: string;
  male: number;
  female: number;
}

const CHART_MIN_WIDTH = 8;

/** Rows of the age-pyramid chart, "0-9" first. */
export function pyramidRows(birth: number, death: number): PyramidRow[] {
  return Array.from({ length: AGE_BANDS }, (_, k) => {
    const twentieths = Math.max(CHART_MIN_WIDTH * 20, bandTwentieths(birth, death, k));
    return {
      age: `${10 * k}-${10 * k + 9}`,
      male: roundHalfUp(twentieths / 20),
      female: roundHalfUp((98 * twentieths) / 2000),
    };
  });
}

const SCENE_MIN_HALF_WIDTH = 12;

/** Half-widths of the schematic pyramid's bands, youngest first; never narrower than 12. */
export function schematicHalfWidths(birth: number, death: number): number[] {
  return Array.from({ length: AGE_BANDS }, (_, k) => Math.max(SCENE_MIN_HALF_WIDTH, bandTwentieths(birth, death, k) / 20));
}

/**
 * Scene units per per mille of a rate bar: a 50‰ bar standing on y 240 leaves
 * its value label clear of the scene title.
 */
export const BAR_SCALE = 3.6;

/** Height of a rate bar in scene units. */
export function barHeight(rate: number): number {
  return roundHalfUp(BAR_SCALE * rate, 2);
}

export function rateText(value: number): string {
  return `${value}‰`;
}

export const POPULATION_GROWTH_FRAME: FrameTexts = {
  title: '人口增长模式',
  description: '比较原始型、传统型、现代型三种人口增长模式，自定义出生率和死亡率观察变化',
  keywords: ['人口增长', '出生率', '死亡率', '自然增长率', '人口金字塔'],
  facts: ['自然增长率 = 出生率 - 死亡率', '发达国家多为现代型，发展中国家多为传统型向现代型过渡', '发达国家老龄化、劳动力不足；发展中国家人口增长过快'],
  tip: '拖动出生率和死亡率滑块，观察人口增长曲线和年龄金字塔的变化',
};

export const KEY_POINTS: readonly string[] = [
  '自然增长率 = 出生率 - 死亡率',
  '发达国家多为现代型，发展中国家多为传统型向现代型过渡',
  '人口问题：发达国家老龄化、劳动力不足；发展中国家人口增长过快',
  '拖动出生率和死亡率滑块，观察人口增长曲线和年龄金字塔的变化',
];
