import type { FrameTexts } from '../../shared/model';

export const RIVER_FRAME: FrameTexts = {
  title: '河流水文特征',
  description: '了解河流流量、水位、含沙量、结冰期等水文特征及其影响因素',
  keywords: ['流量', '水位', '含沙量', '结冰期', '水文特征'],
  facts: ['流量大小取决于流域面积、降水量、蒸发量、下渗量', '水位变化反映河流的补给类型', '含沙量与流域植被覆盖率、土质、地形坡度有关', '秦岭-淮河以北河流有结冰期'],
  tip: '对比中国主要河流的水文特征差异',
};

export const RIVER_KEY_POINTS: readonly string[] = [
  '流量大小取决于：流域面积、降水量、蒸发量、下渗量',
  '水位变化反映河流的补给类型：雨水补给型夏季水位高，冰雪融水补给型春夏水位高',
  '含沙量与流域植被覆盖率、土质、地形坡度有关',
  '结冰期与纬度、气温有关，秦岭-淮河以北河流有结冰期',
];

export type FeatureKey = 'flow' | 'level' | 'sediment' | 'ice';

export interface Feature {
  key: FeatureKey;
  name: string;
  unit: string;
  definition: string;
}

/** In button order. */
export const FEATURES: readonly Feature[] = [
  { key: 'flow', name: '流量', unit: 'm³/s', definition: '单位时间内通过河流某断面的水量' },
  { key: 'level', name: '水位', unit: 'm', definition: '河流水面相对于某一基准面的高度' },
  { key: 'sediment', name: '含沙量', unit: 'kg/m³', definition: '单位体积水中所含泥沙的重量' },
  { key: 'ice', name: '结冰期', unit: '月', definition: '河流封冻的时间长度' },
];

export function feature(key: FeatureKey): Feature {
  return FEATURES.find((f) => f.key === key) ?? FEATURES[0];
}

export const RIVER_COLUMNS: readonly string[] = ['河流', '流量', '水位变化', '含沙量', '结冰期'];

export const RIVERS: readonly (readonly [string, string, string, string, string])[] = [
  ['长江', '大', '夏高冬低', '较小', '无'],
  ['黄河', '较小', '夏高冬低', '大', '有'],
  ['珠江', '大', '夏高冬低', '小', '无'],
  ['松花江', '较大', '春汛、夏汛两次高水位', '较小', '长'],
];

/** Rounded mean annual discharge near each mouth, m³/s: the flow words above rank by it. */
export const MEAN_FLOW_M3S: Readonly<Record<string, number>> = { 长江: 30000, 黄河: 1800, 珠江: 10000, 松花江: 2400 };

/** Flow words from largest to smallest. */
export const FLOW_WORDS: readonly string[] = ['大', '较大', '较小', '小'];

// ---- The sketch (view box 600 × 250) ----

const WAVE = 300;
const AMPLITUDE = 8;

/** The channel's banks wave in opposite senses about y 100 and y 150. */
export function upperBankY(x: number): number {
  return 100 + AMPLITUDE * Math.sin((2 * Math.PI * x) / WAVE);
}

export function lowerBankY(x: number): number {
  return 150 - AMPLITUDE * Math.sin((2 * Math.PI * x) / WAVE);
}

function bankPoints(bank: (x: number) => number): string[] {
  const points: string[] = [];
  for (let x = 0; x <= 600; x += 10) points.push(`${x} ${Math.round(bank(x) * 100) / 100}`);
  return points;
}

/** The water between the two banks. */
export function channelPath(): string {
  const upper = bankPoints(upperBankY);
  const lower = bankPoints(lowerBankY).reverse();
  return `M ${upper.join(' L ')} L ${lower.join(' L ')} Z`;
}

/** The green bank from the lower edge of the channel to the bottom of the picture. */
export function bankPath(): string {
  return `M ${bankPoints(lowerBankY).join(' L ')} L 600 250 L 0 250 Z`;
}

export interface Speck {
  x: number;
  y: number;
  r: number;
}

export const SEDIMENT_SPECKS: readonly Speck[] = Array.from({ length: 20 }, (_, k) => ({
  x: 100 + ((37 * k) % 400),
  y: 110 + ((13 * k) % 30),
  r: 1 + ((7 * k) % 20) / 10,
}));

export const FLOW_ARROWS: readonly [number, number][] = [
  [100, 200],
  [300, 400],
  [500, 580],
];

export const GAUGE = { x: 50, top: 80, length: 90, labels: ['3m', '2m', '1m', '0m'] } as const;
