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
  /** Years from the start, the rates held constant all along. */
  year: number;
  label: string;
  /** Hundred millions. */
  population: number;
}

export const START_POPULATION = 10;
export const CURVE_SPAN_YEARS = 250;
export const CURVE_STEP_YEARS = 25;

/** Population after `years` at a constant natural increase (‰ a year), compounded yearly: never zero, however negative. */
export function populationAfter(increase: number, years: number, start = START_POPULATION): number {
  return start * (1 + increase / 1000) ** years;
}

/** The curve from the start value (year 0) to 250 years on. */
export function populationCurve(increase: number): CurvePoint[] {
  return Array.from({ length: CURVE_SPAN_YEARS / CURVE_STEP_YEARS + 1 }, (_, i) => {
    const year = i * CURVE_STEP_YEARS;
    return { year, label: `${year}年`, population: populationAfter(increase, year) };
  });
}

/** A population in hundred millions at three significant figures, in 万亿 from ten thousand up. */
export function populationText(value: number): string {
  if (value >= 10000) return `${Number((value / 10000).toPrecision(3))}万亿`;
  return `${Number(value.toPrecision(3))}亿`;
}

/** Ten-year age bands, youngest first. */
export const AGE_BANDS = 8;

/**
 * Survival from birth to age a (years), for birth and death rates in ‰.
 * Deaths above the pre-transition level (20‰) are taken as deaths at every
 * age (infections, famine); below it deaths come with old age (a Gompertz
 * term). A shrinking population is an old one, whose deaths are mostly the
 * old's: there the deaths at every age are held under half the decline.
 */
export function survival(birth: number, death: number, age: number): number {
  let young = (1.1 * Math.max(0, death - HIGH_DEATH_RATE)) / 1000;
  if (birth < death) young = Math.min(young, (death - birth) / 2000);
  return Math.exp(-young * age - 0.0005 * (Math.exp(0.1 * age) - 1));
}

/** Birth and death rates (‰) in force `yearsAgo` years before now. */
export type RateHistory = (yearsAgo: number) => { birth: number; death: number };

/** Rates held constant. */
export const constantRates = (birth: number, death: number): RateHistory => () => ({ birth, death });

/**
 * The modern pattern came out of the traditional one: births and deaths fell
 * between 50 and 10 years ago. Its older cohorts were born when births were
 * high, which is why its base is the narrow part.
 */
export function transitionHistory(from: { birth: number; death: number }, to: { birth: number; death: number }): RateHistory {
  return (yearsAgo) => {
    const t = Math.min(1, Math.max(0, (yearsAgo - 10) / 40));
    return { birth: to.birth + t * (from.birth - to.birth), death: to.death + t * (from.death - to.death) };
  };
}

/**
 * Share (%) of the population in each age band, youngest first: a cohort's
 * size is the births in the year it was born, times the growth of the whole
 * population since then reversed, times its survival to its age.
 */
export function ageShares(history: RateHistory, birth: number, death: number): number[] {
  const sizes = Array.from({ length: AGE_BANDS }, (_, k) => {
    let size = 0;
    for (let age = 10 * k; age < 10 * k + 10; age += 1) {
      let grown = 0;
      for (let y = 0; y < age; y += 1) {
        const r = history(y + 0.5);
        grown += (r.birth - r.death) / 1000;
      }
      size += history(age + 0.5).birth * Math.exp(-grown) * survival(birth, death, age + 0.5);
    }
    return size;
  });
  const total = sizes.reduce((a, b) => a + b, 0);
  return sizes.map((s) => (100 * s) / total);
}

/** The rate history behind a state: the modern pattern after its transition, anything else held constant. */
export function historyOf(state: GrowthState): RateHistory {
  const { birth, death } = rates(state);
  if (!state.custom && state.pattern === 'modern') return transitionHistory(pattern('traditional'), { birth, death });
  return constantRates(birth, death);
}

export interface PyramidRow {
  age: string;
  /** Per cent of the whole population, each sex half of its band. */
  male: number;
  female: number;
}

/** Rows of the age-pyramid chart, "0-9" first. */
export function pyramidRows(shares: readonly number[]): PyramidRow[] {
  return shares.map((share, k) => ({ age: `${10 * k}-${10 * k + 9}`, male: roundHalfUp(share / 2, 1), female: roundHalfUp(share / 2, 1) }));
}

/** Scene units of half-width per per cent of the population. */
const SCENE_UNITS_PER_PERCENT = 2.6;

/** Half-widths of the schematic pyramid's bands, youngest first. */
export function schematicHalfWidths(shares: readonly number[]): number[] {
  return shares.map((share) => roundHalfUp(SCENE_UNITS_PER_PERCENT * share, 2));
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

