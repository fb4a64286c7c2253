import type { FrameTexts } from '../../shared/model';

export type Heat = 'tropical' | 'temperate';
export type Land = 'plain' | 'hills' | 'grassland';
export type Population = 'dense' | 'sparse';
export type Market = 'near' | 'far';
export type Technology = 'high' | 'low';

export interface Conditions {
  heat: Heat;
  /** Annual precipitation, mm. */
  rain: number;
  land: Land;
  population: Population;
  market: Market;
  technology: Technology;
}

export const RAIN_RANGE = { min: 100, max: 2000, step: 50 } as const;

export type FarmType = 'rice' | 'grain' | 'ranch' | 'mixed' | 'dairy';

export interface FarmTypeInfo {
  key: FarmType;
  name: string;
  /** Heat the type needs, or null where either will do. */
  heat: Heat | null;
  /** Precipitation it suits best, mm (full fit inside, none beyond ±300 mm outside). */
  rain: readonly [number, number];
  land: readonly Land[];
  population: Population | null;
  market: Market | null;
  technology: Technology;
  /** Weights of the factors that define it most. */
  marketWeight: number;
  populationWeight: number;
  features: readonly string[];
  regions: string;
}

export const FARM_TYPES: readonly FarmTypeInfo[] = [
  { key: 'rice', name: '季风水田农业（水稻种植业）', heat: 'tropical', rain: [1000, 2500], land: ['plain', 'hills'], population: 'dense', market: null, technology: 'low', marketWeight: 1, populationWeight: 2, features: ['小农经营，规模小', '机械化水平低，精耕细作', '单产高、商品率低', '水利工程量大'], regions: '东亚、东南亚、南亚季风区' },
  { key: 'grain', name: '商品谷物农业', heat: 'temperate', rain: [500, 900], land: ['plain'], population: 'sparse', market: 'far', technology: 'high', marketWeight: 1, populationWeight: 1, features: ['家庭农场，规模大', '机械化水平高', '专业化程度高，商品率高', '主要生产小麦、玉米'], regions: '美国、加拿大、阿根廷、中国东北' },
  { key: 'ranch', name: '大牧场放牧业', heat: null, rain: [150, 450], land: ['grassland'], population: 'sparse', market: 'far', technology: 'high', marketWeight: 1, populationWeight: 1, features: ['牧场面积广，放牧规模大', '专业化、机械化（围栏、水井）', '冷冻船运输，面向国际市场', '主要产品牛肉、羊毛'], regions: '阿根廷潘帕斯、澳大利亚、美国西部' },
  { key: 'mixed', name: '混合农业（小麦-牧羊）', heat: 'temperate', rain: [300, 500], land: ['plain'], population: 'sparse', market: 'far', technology: 'high', marketWeight: 1, populationWeight: 1, features: ['种植业与畜牧业结合', '农牧轮作，合理安排农事', '生态良性循环，抗风险强', '主要产品小麦、羊毛、羊肉'], regions: '澳大利亚墨累-达令盆地' },
  { key: 'dairy', name: '乳畜业', heat: 'temperate', rain: [600, 1200], land: ['grassland', 'plain'], population: 'dense', market: 'near', technology: 'high', marketWeight: 3, populationWeight: 1, features: ['多汁牧草饲养奶牛', '靠近城市市场（鲜奶易变质）', '机械化、科技水平高', '主要产品牛奶及乳制品'], regions: '西欧、北美五大湖、新西兰' },
];

/** 1 inside the suitable band, falling to 0 at 300 mm beyond it. */
export function rainFit(rain: number, [lo, hi]: readonly [number, number]): number {
  if (rain >= lo && rain <= hi) return 1;
  const off = rain < lo ? lo - rain : rain - hi;
  return Math.max(0, 1 - off / 300);
}

/** How well the conditions suit a type; a type whose heat needs are unmet scores −∞. */
export function fitScore(type: FarmTypeInfo, c: Conditions): number {
  if (type.heat && type.heat !== c.heat) return -Infinity;
  let s = 3 * rainFit(c.rain, type.rain);
  s += type.land.includes(c.land) ? 1.5 : 0;
  if (type.population) s += type.population === c.population ? type.populationWeight : 0;
  if (type.market) s += type.market === c.market ? type.marketWeight : 0;
  s += type.technology === c.technology ? 1 : 0;
  return s;
}

/** The type the conditions suit best (first in the table on a tie). */
export function bestType(c: Conditions): { type: FarmTypeInfo; fit: number } {
  let best = FARM_TYPES[0];
  for (const t of FARM_TYPES) if (fitScore(t, c) > fitScore(best, c)) best = t;
  const max = 3 + 1.5 + best.populationWeight * (best.population ? 1 : 0) + best.marketWeight * (best.market ? 1 : 0) + 1;
  return { type: best, fit: Math.max(0, fitScore(best, c)) / max };
}

export interface RegionPreset {
  key: string;
  name: string;
  expected: FarmType;
  conditions: Conditions;
}

export const REGIONS: readonly RegionPreset[] = [
  { key: 'asia', name: '长江中下游', expected: 'rice', conditions: { heat: 'tropical', rain: 1400, land: 'plain', population: 'dense', market: 'near', technology: 'low' } },
  { key: 'usa', name: '美国中部', expected: 'grain', conditions: { heat: 'temperate', rain: 700, land: 'plain', population: 'sparse', market: 'far', technology: 'high' } },
  { key: 'pampas', name: '阿根廷潘帕斯', expected: 'ranch', conditions: { heat: 'temperate', rain: 400, land: 'grassland', population: 'sparse', market: 'far', technology: 'high' } },
  { key: 'murray', name: '墨累-达令盆地', expected: 'mixed', conditions: { heat: 'temperate', rain: 400, land: 'plain', population: 'sparse', market: 'far', technology: 'high' } },
  { key: 'europe', name: '西欧', expected: 'dairy', conditions: { heat: 'temperate', rain: 800, land: 'grassland', population: 'dense', market: 'near', technology: 'high' } },
];

export const AGRICULTURE_TYPES_FRAME: FrameTexts = {
  title: '农业地域类型',
  description: '选择一个地区，或自己组合气候、地形、人口、市场和技术条件，看适合形成哪种农业地域类型',
  keywords: ['水稻种植业', '商品谷物农业', '大牧场放牧业', '混合农业', '乳畜业'],
  facts: ['自然条件（热量、降水、地形）决定能种什么、能养什么', '人口、市场和技术决定经营规模、机械化和商品率', '同样的温带条件，靠近大城市市场时发展乳畜业'],
  tip: '先选“西欧”，再把市场改为“远离市场”，看农业类型如何变化',
};
