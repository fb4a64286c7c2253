import type { FrameTexts } from '../../shared/model';

export type RegionKey = 'yangtze-delta' | 'pearl-delta' | 'north-china' | 'northeast' | 'loess' | 'tibet';
export type IndicatorKey = 'precipitation' | 'temperature' | 'elevation' | 'density' | 'gdp' | 'urbanisation';

export interface Region {
  key: RegionKey;
  name: string;
  values: Readonly<Record<IndicatorKey, number>>;
  /** What makes the region distinct, natural and human. */
  nature: string;
  human: string;
}

// Rounded recent values for the region as a whole (provincial statistics, long-term climate means).
export const REGIONS: readonly Region[] = [
  {
    key: 'yangtze-delta',
    name: '长江三角洲',
    values: { precipitation: 1200, temperature: 16, elevation: 10, density: 820, gdp: 13, urbanisation: 76 },
    nature: '亚热带季风气候，河网密布的冲积平原，地势低平',
    human: '人口和城市密集，制造业和金融、航运发达，城市群以上海为核心',
  },
  {
    key: 'pearl-delta',
    name: '珠江三角洲',
    values: { precipitation: 1800, temperature: 22, elevation: 20, density: 1400, gdp: 15, urbanisation: 87 },
    nature: '南亚热带季风气候，高温多雨，河口三角洲平原',
    human: '毗邻港澳，外向型经济和电子信息产业发达，城镇化水平全国最高之一',
  },
  {
    key: 'north-china',
    name: '华北平原',
    values: { precipitation: 600, temperature: 13, elevation: 50, density: 620, gdp: 7, urbanisation: 62 },
    nature: '温带季风气候，冬冷夏热，降水集中于夏季，春旱明显',
    human: '历史悠久的农耕区，小麦、玉米主产区，人口稠密，水资源紧张',
  },
  {
    key: 'northeast',
    name: '东北地区',
    values: { precipitation: 600, temperature: 5, elevation: 300, density: 120, gdp: 5.6, urbanisation: 67 },
    nature: '温带季风气候，冬季漫长严寒，黑土肥沃，山环水绕、平原广阔',
    human: '重要的商品粮基地和老工业基地，城镇化起步早，正在转型振兴',
  },
  {
    key: 'loess',
    name: '黄土高原',
    values: { precipitation: 450, temperature: 9, elevation: 1500, density: 170, gdp: 6, urbanisation: 56 },
    nature: '温带季风气候向大陆性气候过渡，黄土深厚、沟壑纵横，水土流失严重',
    human: '旱作农业和煤炭等能源开发为主，生态脆弱，退耕还林还草',
  },
  {
    key: 'tibet',
    name: '青藏高原',
    values: { precipitation: 400, temperature: 1, elevation: 4400, density: 5, gdp: 6, urbanisation: 45 },
    nature: '高原山地气候，海拔高、气温低、太阳辐射强，冰川和高寒草甸广布',
    human: '人口稀少，以高寒畜牧业和河谷农业为主，生态保护地位突出',
  },
];

export interface Indicator {
  key: IndicatorKey;
  name: string;
  unit: string;
  /** Range mapped onto 0–100; density on a log scale (it spans three orders of magnitude). */
  min: number;
  max: number;
  log?: boolean;
  decimals: number;
}

export const INDICATORS: readonly Indicator[] = [
  { key: 'precipitation', name: '年降水量', unit: 'mm', min: 0, max: 2000, decimals: 0 },
  { key: 'temperature', name: '年均温', unit: '°C', min: -5, max: 25, decimals: 0 },
  { key: 'elevation', name: '平均海拔', unit: 'm', min: 0, max: 5000, decimals: 0 },
  { key: 'density', name: '人口密度', unit: '人/km²', min: 1, max: 2000, log: true, decimals: 0 },
  { key: 'gdp', name: '人均GDP', unit: '万元', min: 0, max: 20, decimals: 1 },
  { key: 'urbanisation', name: '城镇化率', unit: '%', min: 0, max: 100, decimals: 0 },
];

/** An indicator's value as a score 0–100 on its stated range. */
export function normalise(indicator: Indicator, value: number): number {
  const t = indicator.log
    ? (Math.log10(value) - Math.log10(indicator.min)) / (Math.log10(indicator.max) - Math.log10(indicator.min))
    : (value - indicator.min) / (indicator.max - indicator.min);
  return 100 * Math.min(1, Math.max(0, t));
}

export function regionOf(key: RegionKey): Region {
  return REGIONS.find((r) => r.key === key) ?? REGIONS[0];
}

export interface RadarRow {
  name: string;
  a: number;
  b: number;
}

export function radarRows(a: Region, b: Region): RadarRow[] {
  return INDICATORS.map((i) => ({ name: i.name, a: normalise(i, a.values[i.key]), b: normalise(i, b.values[i.key]) }));
}

export interface Contrast {
  indicator: Indicator;
  /** Score difference, a − b. */
  gap: number;
}

/** Indicators ordered by how far apart the two regions score, the largest first. */
export function largestContrasts(a: Region, b: Region): Contrast[] {
  return INDICATORS.map((i) => ({ indicator: i, gap: normalise(i, a.values[i.key]) - normalise(i, b.values[i.key]) })).sort((x, y) => Math.abs(y.gap) - Math.abs(x.gap));
}

/** "青藏高原的平均海拔约为长江三角洲的440倍" — a ratio where it is meaningful, otherwise the difference. */
export function contrastSentence(a: Region, b: Region, c: Contrast): string {
  const i = c.indicator;
  const [high, low] = c.gap >= 0 ? [a, b] : [b, a];
  const hv = high.values[i.key];
  const lv = low.values[i.key];
  if (i.key === 'temperature') return `${high.name}的${i.name}比${low.name}高 ${Math.round(hv - lv)} ${i.unit}`;
  if (lv > 0 && hv / lv >= 2) return `${high.name}的${i.name}约为${low.name}的 ${Math.round(hv / lv)} 倍`;
  return `${high.name}的${i.name}比${low.name}高 ${Number((hv - lv).toFixed(i.decimals))} ${i.unit}`;
}

export const INITIAL_PAIR: readonly [RegionKey, RegionKey] = ['yangtze-delta', 'loess'];

export const CHARACTERISTICS_FRAME: FrameTexts = {
  title: '区域特征分析',
  description: '选择两个区域，用气候、地形、人口和经济指标比较它们的特征',
  keywords: ['区域', '特征', '差异', '联系'],
  facts: ['区域特征由自然要素和人文要素共同构成', '比较区域要用同一套指标，找出差异最大的方面', '自然条件影响人口分布和经济活动，但不是唯一因素'],
  tip: '比较长江三角洲和青藏高原，再比较长江三角洲和珠江三角洲：哪一对差异更大？',
};
