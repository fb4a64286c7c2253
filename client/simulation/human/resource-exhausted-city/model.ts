import type { FrameTexts } from '../../shared/model';

export const YEAR_RANGE = { min: 1950, max: 2050, step: 1 } as const;
export const START_RANGE = { min: 1990, max: 2030, step: 1 } as const;
/** Year of peak output of the mine. */
export const PEAK_YEAR = 1985;
/** Years of the rise (and fall) of output around the peak. */
const SPREAD = 9;

export type StrategyKey = 'none' | 'successor' | 'tourism' | 'ecology' | 'combined';

export interface Strategy {
  key: StrategyKey;
  name: string;
  example: string;
  /** Output the new industries reach when grown, 亿元. */
  capacity: number;
  /** Years for them to grow to about two thirds of it. */
  growth: number;
  /** Jobs per 亿元 of their output, 万人. */
  jobsPerOutput: number;
}

export const STRATEGIES: readonly Strategy[] = [
  { key: 'none', name: '不转型', example: '继续依赖采矿', capacity: 0, growth: 1, jobsPerOutput: 0 },
  { key: 'successor', name: '接续替代产业', example: '装备制造、新材料', capacity: 100, growth: 12, jobsPerOutput: 0.06 },
  { key: 'tourism', name: '旅游', example: '工业遗产、矿山公园', capacity: 55, growth: 8, jobsPerOutput: 0.1 },
  { key: 'ecology', name: '生态修复', example: '复垦塌陷区、现代农业', capacity: 35, growth: 10, jobsPerOutput: 0.12 },
  { key: 'combined', name: '综合转型', example: '三者并举', capacity: 150, growth: 11, jobsPerOutput: 0.08 },
];

export interface CityState {
  year: number;
  strategy: StrategyKey;
  /** Year the transformation begins. */
  start: number;
}

export const INITIAL_CITY: CityState = { year: 2010, strategy: 'successor', start: 2005 };

/** Output of the mine, 亿元: a rise, a peak and the fall as reserves run out (a logistic depletion curve). */
export function miningOutput(year: number): number {
  const e = Math.exp(-(year - PEAK_YEAR) / SPREAD);
  return (100 * 4 * e) / (1 + e) ** 2;
}

/** Services that live on the mine (supply, transport, shops of the miners), 亿元. */
const SERVICE_MULTIPLIER = 0.5;
/** Output of the rest of the city's economy, 亿元, held level. */
export const OTHER_OUTPUT = 25;

export function strategyOf(key: StrategyKey): Strategy {
  return STRATEGIES.find((s) => s.key === key) ?? STRATEGIES[0];
}

/** Output of the new industries, 亿元: nothing before the start, then growing towards the strategy's capacity. */
export function newOutput(state: CityState): number {
  const s = strategyOf(state.strategy);
  if (state.year <= state.start) return 0;
  return s.capacity * (1 - Math.exp(-(state.year - state.start) / s.growth));
}

export interface CityReadout {
  mining: number;
  services: number;
  other: number;
  fresh: number;
  gdp: number;
  /** Mining's share of GDP, %. */
  miningShare: number;
  /** Jobs, 万人. */
  employment: number;
  miningJobs: number;
  /** Residents, 万人: the workers and their families. */
  population: number;
}

const MINING_JOBS = 0.12;
const SERVICE_JOBS = 0.08;
const OTHER_JOBS = 0.08;
const PEOPLE_PER_JOB = 2.5;

export function cityReadout(state: CityState): CityReadout {
  const s = strategyOf(state.strategy);
  const mining = miningOutput(state.year);
  const services = SERVICE_MULTIPLIER * mining;
  const fresh = newOutput(state);
  const gdp = mining + services + OTHER_OUTPUT + fresh;
  const miningJobs = MINING_JOBS * mining;
  const employment = miningJobs + SERVICE_JOBS * services + OTHER_JOBS * OTHER_OUTPUT + s.jobsPerOutput * fresh;
  return { mining, services, other: OTHER_OUTPUT, fresh, gdp, miningShare: (100 * mining) / gdp, employment, miningJobs, population: PEOPLE_PER_JOB * employment };
}

export type LifeStage = 'growth' | 'mature' | 'decline' | 'exhausted';

export const LIFE_STAGE_NAMES: Readonly<Record<LifeStage, string>> = { growth: '成长期', mature: '成熟期', decline: '衰退期', exhausted: '资源枯竭' };

/** Stage of the mine from its output relative to the peak and the direction it moves. */
export function lifeStage(year: number): LifeStage {
  const share = miningOutput(year) / miningOutput(PEAK_YEAR);
  if (share >= 0.7) return 'mature';
  if (year < PEAK_YEAR) return 'growth';
  return share >= 0.15 ? 'decline' : 'exhausted';
}

export interface CityPoint {
  year: number;
  mining: number;
  services: number;
  other: number;
  fresh: number;
  /** GDP the city would have without transformation. */
  without: number;
}

export function citySeries(state: CityState, step = 2): CityPoint[] {
  const out: CityPoint[] = [];
  for (let year = YEAR_RANGE.min; year <= YEAR_RANGE.max; year += step) {
    const r = cityReadout({ ...state, year });
    const bare = cityReadout({ ...state, year, strategy: 'none' });
    out.push({ year, mining: r.mining, services: r.services, other: r.other, fresh: r.fresh, without: bare.gdp });
  }
  return out;
}

export const RESOURCE_CITY_FRAME: FrameTexts = {
  title: '资源枯竭型城市转型',
  description: '拖动年份看矿产的兴衰，选择转型策略，比较城市经济、就业和人口的变化',
  keywords: ['资源枯竭', '城市转型', '产业升级', '替代产业'],
  facts: ['资源型城市随矿产开采经历成长、成熟、衰退三个阶段', '不转型，城市经济、就业和人口随资源枯竭一同衰落', '发展接续替代产业、旅游和生态修复，可减小衰退幅度'],
  tip: '选“不转型”拖到2050年，再换成“综合转型”，比较GDP和人口',
};
