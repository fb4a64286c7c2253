import type { FrameTexts } from '../../shared/model';

export type RegionKey = 'northwest' | 'north' | 'northeast' | 'central' | 'east' | 'southwest' | 'south';
export type ResourceKey = 'coal' | 'oilGas' | 'water' | 'land';
export type Measure = 'total' | 'perCapita';

export interface Region {
  key: RegionKey;
  name: string;
  provinces: string;
  /** Place on the schematic tile map: column and row from the north-west corner, and the span. */
  tile: { col: number; row: number; cols: number; rows: number };
  /** The three northern regions (东北, 华北, 西北) against the four southern ones. */
  north: boolean;
  /** Population 2020, 百万人. */
  population: number;
  amounts: Readonly<Record<ResourceKey, number>>;
}

export interface Resource {
  key: ResourceKey;
  name: string;
  /** What the amounts measure. */
  basis: string;
}

export const RESOURCES: readonly Resource[] = [
  { key: 'coal', name: '煤炭', basis: '查明储量占全国的百分比（约数）' },
  { key: 'oilGas', name: '石油天然气', basis: '油气探明储量（折油当量）占全国的百分比（约数，近海油气计入相邻大区）' },
  { key: 'water', name: '水资源', basis: '多年平均水资源总量，亿立方米（约数）' },
  { key: 'land', name: '耕地', basis: '耕地面积，亿亩（第三次全国国土调查，取整）' },
];

/** Seven geographic regions with rounded figures; each is a sum of its provinces. */
export const REGIONS: readonly Region[] = [
  { key: 'northwest', name: '西北', provinces: '陕甘青宁新', tile: { col: 1, row: 1, cols: 2, rows: 2 }, north: true, population: 103.5, amounts: { coal: 36, oilGas: 45, water: 2210, land: 2.55 } },
  { key: 'north', name: '华北', provinces: '京津冀晋蒙', tile: { col: 3, row: 1, cols: 2, rows: 1 }, north: true, population: 169.3, amounts: { coal: 43, oilGas: 15, water: 795, land: 3.27 } },
  { key: 'northeast', name: '东北', provinces: '黑吉辽', tile: { col: 5, row: 1, cols: 1, rows: 1 }, north: true, population: 98.5, amounts: { coal: 3, oilGas: 10, water: 1550, land: 4.48 } },
  { key: 'central', name: '华中', provinces: '豫鄂湘', tile: { col: 3, row: 2, cols: 1, rows: 2 }, north: false, population: 223.6, amounts: { coal: 3, oilGas: 2, water: 3050, land: 2.38 } },
  { key: 'east', name: '华东', provinces: '沪苏浙皖闽赣鲁', tile: { col: 4, row: 2, cols: 2, rows: 2 }, north: false, population: 423.4, amounts: { coal: 6, oilGas: 8, water: 5240, land: 3.18 } },
  { key: 'southwest', name: '西南', provinces: '渝川贵云藏', tile: { col: 1, row: 3, cols: 2, rows: 2 }, north: false, population: 205.2, amounts: { coal: 8, oilGas: 15, water: 10650, land: 2.46 } },
  { key: 'south', name: '华南', provinces: '粤桂琼', tile: { col: 3, row: 4, cols: 3, rows: 1 }, north: false, population: 186.2, amounts: { coal: 1, oilGas: 5, water: 4000, land: 0.85 } },
];

/**
 * Whole per cents that sum to exactly 100: floors first, then the largest
 * remainders get the points left over (ties go to the earlier entry).
 */
export function wholeShares(values: readonly number[]): number[] {
  const total = values.reduce((a, v) => a + v, 0);
  if (total <= 0) return values.map(() => 0);
  const exact = values.map((v) => (100 * v) / total);
  const floors = exact.map(Math.floor);
  let left = 100 - floors.reduce((a, v) => a + v, 0);
  const order = exact.map((e, i) => ({ i, r: e - Math.floor(e) })).sort((a, b) => b.r - a.r || a.i - b.i);
  for (const { i } of order) {
    if (left <= 0) break;
    floors[i] += 1;
    left -= 1;
  }
  return floors;
}

export interface RegionValue {
  region: Region;
  /** Whole per cent of the national total; the column sums to 100. */
  share: number;
  /** Whole per cent of the national population. */
  populationShare: number;
  /** Amount per person against the national amount per person, national = 100. */
  perCapitaIndex: number;
}

export function distribution(resource: ResourceKey): RegionValue[] {
  const amounts = REGIONS.map((r) => r.amounts[resource]);
  const shares = wholeShares(amounts);
  const popShares = wholeShares(REGIONS.map((r) => r.population));
  const nationalPerCapita = amounts.reduce((a, v) => a + v, 0) / REGIONS.reduce((a, r) => a + r.population, 0);
  return REGIONS.map((region, i) => ({
    region,
    share: shares[i],
    populationShare: popShares[i],
    perCapitaIndex: (100 * (amounts[i] / region.population)) / nationalPerCapita,
  }));
}

export interface NorthSouth {
  northShare: number;
  southShare: number;
  northPopulation: number;
  southPopulation: number;
}

/** The unrounded north–south split, rounded once, so the two halves also sum to 100. */
export function northSouth(resource: ResourceKey): NorthSouth {
  const sum = (pick: (r: Region) => number, north: boolean) => REGIONS.filter((r) => r.north === north).reduce((a, r) => a + pick(r), 0);
  const [northShare, southShare] = wholeShares([sum((r) => r.amounts[resource], true), sum((r) => r.amounts[resource], false)]);
  const [northPopulation, southPopulation] = wholeShares([sum((r) => r.population, true), sum((r) => r.population, false)]);
  return { northShare, southShare, northPopulation, southPopulation };
}

export const DISTRIBUTION_FRAME: FrameTexts = {
  title: '资源分布',
  description: '矿产、能源、水资源和土地资源在空间上分布不均，资源的数量和组合影响区域发展方向',
  keywords: ['矿产', '能源', '水资源', '土地资源'],
  facts: [
    '煤炭、油气集中在北方和西部，多数人口和工业在东部、南部',
    '水资源南多北少，耕地北多南少，水土资源组合不匹配',
    '总量大不等于人均多：比较资源要同时看总量和人均',
  ],
};
