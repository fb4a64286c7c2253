import type { FrameTexts } from '../../shared/model';

export const AGRICULTURE_FRAME: FrameTexts = {
  title: '农业区位因素',
  description: '理解影响农业布局的自然因素和社会经济因素',
  keywords: ['农业区位', '气候', '地形', '市场', '交通'],
  facts: ['自然因素是农业生产的基础，社会经济因素影响农业类型和规模', '市场需求决定农业生产的类型和规模，是最主要的社会经济因素', '技术进步可以改变自然条件的限制，扩大农业生产范围'],
  tip: '切换自然因素和社会经济因素查看详细内容',
};

export type GroupKey = 'natural' | 'social';

export interface FactorItem {
  name: string;
  desc: string;
  icon: string;
}

export const FACTOR_GROUPS: ReadonlyArray<{ key: GroupKey; name: string; items: readonly FactorItem[] }> = [
  {
    key: 'natural',
    name: '自然因素',
    items: [
      { name: '气候', desc: '光照、热量、降水', icon: '☀️' },
      { name: '地形', desc: '平原、山地、坡度', icon: '⛰️' },
      { name: '土壤', desc: '肥力、酸碱度', icon: '🌱' },
      { name: '水源', desc: '灌溉条件', icon: '💧' },
    ],
  },
  {
    key: 'social',
    name: '社会经济因素',
    items: [
      { name: '市场', desc: '需求量、距离', icon: '🏪' },
      { name: '交通', desc: '运输条件', icon: '🚛' },
      { name: '劳动力', desc: '数量、素质', icon: '👷' },
      { name: '政策', desc: '补贴、限制', icon: '📋' },
      { name: '技术', desc: '机械化、良种', icon: '🔬' },
    ],
  },
];

export const REGION_TYPES: ReadonlyArray<{ name: string; region: string; feature: string }> = [
  { name: '水稻种植业', region: '东亚、东南亚、南亚', feature: '劳动密集、单产高' },
  { name: '商品谷物农业', region: '美国、加拿大、澳大利亚', feature: '机械化、商品率高' },
  { name: '混合农业', region: '西欧、澳大利亚', feature: '种植业+畜牧业' },
  { name: '乳畜业', region: '北美五大湖、西欧', feature: '靠近市场、集约化' },
];

export interface FactorDisc {
  label: string;
  x: number;
  y: number;
  r: number;
  color: string;
  /** Label colour on the disc, 4.5 : 1 or better. */
  ink: string;
  line: readonly [number, number, number, number];
}

/** Each disc's line starts on its rim and ends on the field's edge. */
export const FACTOR_DISCS: readonly FactorDisc[] = [
  { label: '气候', x: 50, y: 50, r: 30, color: '#fbbf24', ink: '#422006', line: [80, 50, 200, 130] },
  { label: '地形', x: 50, y: 150, r: 25, color: '#4b5563', ink: '#ffffff', line: [75, 150, 200, 160] },
  { label: '土壤', x: 100, y: 220, r: 25, color: '#854d0e', ink: '#ffffff', line: [125, 220, 200, 200] },
  { label: '市场', x: 550, y: 50, r: 30, color: '#2563eb', ink: '#ffffff', line: [520, 50, 400, 130] },
  { label: '交通', x: 550, y: 130, r: 25, color: '#dc2626', ink: '#ffffff', line: [525, 130, 400, 160] },
  { label: '技术', x: 520, y: 210, r: 25, color: '#7c3aed', ink: '#ffffff', line: [495, 210, 400, 190] },
];

export const FIELD = { x: 200, y: 100, width: 200, height: 120 } as const;

/** Sun and rain cloud above the field, clear of the factor discs and their lines. */
export const SUN = { x: 250, y: 44, r: 20 } as const;
export const CLOUD = { x: 352, y: 34, width: 64, height: 22 } as const;

/** Rain streaks from the cloud's base toward the field's top edge. */
export const RAIN: readonly { x1: number; y1: number; x2: number; y2: number }[] = Array.from({ length: 5 }, (_, r) => ({
  x1: CLOUD.x - 22 + 11 * r,
  y1: CLOUD.y + CLOUD.height / 2 + 4,
  x2: CLOUD.x - 26 + 11 * r,
  y2: CLOUD.y + CLOUD.height / 2 + 20,
}));
/** How far the streaks fall while they run (scene units). */
export const RAIN_FALL = 22;

export function groupItems(key: GroupKey): readonly FactorItem[] {
  return (FACTOR_GROUPS.find((g) => g.key === key) ?? FACTOR_GROUPS[0]).items;
}
