import type { FrameTexts } from '../../shared/model';

export type DietKey = 'grain' | 'current' | 'meat';

export interface Diet {
  key: DietKey;
  name: string;
  /** Grain used per person and year, feed grain for meat, eggs and milk included, kg. */
  kgPerPerson: number;
}

/** Rounded figures: feeding animals takes several kilograms of grain per kilogram of meat, so richer diets need more grain. */
export const DIETS: readonly Diet[] = [
  { key: 'grain', name: '以谷物为主', kgPerPerson: 380 },
  { key: 'current', name: '肉蛋奶增多', kgPerPerson: 490 },
  { key: 'meat', name: '肉蛋奶很多', kgPerPerson: 600 },
];

export interface FoodState {
  /** Cultivated land, 亿亩. */
  area: number;
  /** Grain yield per sown 亩, kg. */
  yieldKg: number;
  /** Multiple-cropping index: sown area ÷ cultivated area. */
  cropping: number;
  /** Population, 亿人. */
  population: number;
  diet: DietKey;
}

export type FoodSlider = Exclude<keyof FoodState, 'diet'>;

/** About the country today, rounded: 19.2 亿亩 of cropland, 390 kg per 亩, index 1.3, 14.1 亿 people. */
export const DEFAULT_FOOD: FoodState = { area: 19.2, yieldKg: 390, cropping: 1.3, population: 14.1, diet: 'current' };

/** The cropland that must be kept, 亿亩. */
export const RED_LINE = 18;
/** Share of the sown area under grain; the rest grows oil crops, cotton, vegetables and fruit. */
export const GRAIN_SHARE = 0.7;

export function dietOf(key: DietKey): Diet {
  return DIETS.find((d) => d.key === key) ?? DIETS[1];
}

export interface FoodBalance {
  /** Grain sown area, 亿亩. */
  grainArea: number;
  /** 亿吨 per year: 亿亩 × kg/亩 = 亿 kg = 0.001 亿吨. */
  supply: number;
  demand: number;
  /** Supply − demand, 亿吨. */
  surplus: number;
  /** Supply ÷ demand. */
  selfSufficiency: number;
  /** Grain per person, kg. */
  perCapitaKg: number;
  belowRedLine: boolean;
}

export function grainSupply(area: number, yieldKg: number, cropping: number): number {
  return (area * cropping * GRAIN_SHARE * yieldKg) / 1000;
}

export function foodBalance(s: FoodState): FoodBalance {
  const grainArea = s.area * s.cropping * GRAIN_SHARE;
  const supply = grainSupply(s.area, s.yieldKg, s.cropping);
  const demand = (s.population * dietOf(s.diet).kgPerPerson) / 1000;
  return {
    grainArea,
    supply,
    demand,
    surplus: supply - demand,
    selfSufficiency: demand > 0 ? supply / demand : Infinity,
    perCapitaKg: s.population > 0 ? (supply * 1000) / s.population : 0,
    belowRedLine: s.area < RED_LINE,
  };
}

export const AREA_RANGE = { min: 15, max: 21 } as const;

/** Self-sufficiency, per cent, over the cropland range with everything else held: the curve of the chart. */
export function sufficiencyByArea(s: FoodState): { area: number; percent: number }[] {
  const points: { area: number; percent: number }[] = [];
  for (let a = AREA_RANGE.min; a <= AREA_RANGE.max + 1e-9; a += 0.5) points.push({ area: a, percent: 100 * foodBalance({ ...s, area: a }).selfSufficiency });
  return points;
}

export const FOOD_FRAME: FrameTexts = {
  title: '粮食安全',
  description: '粮食安全取决于耕地数量、质量和农业生产能力，守住耕地红线、提高单产是保障粮食安全的关键',
  keywords: ['粮食', '耕地', '农业', '安全'],
  facts: [
    '粮食产量 = 耕地面积 × 复种指数 × 粮食播种比例 × 单产',
    '粮食需求 = 人口 × 人均需求；肉蛋奶消费增加，饲料粮需求随之增加',
    '守住18亿亩耕地红线、提高单产是保障粮食安全的关键',
  ],
};
