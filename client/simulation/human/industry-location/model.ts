import type { FrameTexts } from '../../shared/model';

export const INDUSTRY_FRAME: FrameTexts = {
  title: '工业区位因素',
  description: '理解原料、市场、劳动力、技术等因素如何决定工业布局',
  keywords: ['工业区位', '原料导向', '市场导向', '劳动力导向', '技术导向'],
  facts: ['工业区位因素：原料、市场、劳动力、技术、交通、能源、政策等', '主导因素决定工业布局的主要方向', '产业转移：从发达地区向欠发达地区转移，追求更低成本'],
  tip: '切换不同工业类型查看布局原因和典型工业',
};

export type OrientationKey = 'raw' | 'market' | 'labor' | 'tech';

export interface Point {
  x: number;
  y: number;
}

export interface Orientation {
  key: OrientationKey;
  name: string;
  factor: string;
  examples: string;
  reason: string;
  node: Point;
  color: string;
  arrow: { from: Point; to: Point };
}

export const FACTORY: Point = { x: 300, y: 125 };

/** The factory's smoke rises to this height above its centre (scene units, the plumes' tops). */
export const SMOKE_RISE = 110;
/** Baseline of the factory's own label, below its body. */
export const FACTORY_LABEL_DY = 62;
/** The other factors' line, across the foot of the scene, clear of the smoke above the factory. */
export const OTHER_FACTORS = { text: '其他因素：交通、能源、政策、环境等', x: 300, y: 243 } as const;
export const NODE_R = 35;

export const ORIENTATIONS: readonly Orientation[] = [
  { key: 'raw', name: '原料导向型', factor: '原料', examples: '钢铁、制糖、水产加工', reason: '原料不便运输或运输成本高', node: { x: 80, y: 60 }, color: '#854d0e', arrow: { from: { x: 115, y: 60 }, to: { x: 240, y: 100 } } },
  { key: 'market', name: '市场导向型', factor: '市场', examples: '啤酒、家具、印刷', reason: '产品不便运输或需要快速响应市场', node: { x: 520, y: 60 }, color: '#3b82f6', arrow: { from: { x: 485, y: 60 }, to: { x: 360, y: 100 } } },
  { key: 'labor', name: '劳动力导向型', factor: '劳动力', examples: '服装、电子装配', reason: '需要大量廉价劳动力', node: { x: 80, y: 190 }, color: '#22c55e', arrow: { from: { x: 115, y: 190 }, to: { x: 240, y: 150 } } },
  { key: 'tech', name: '技术导向型', factor: '技术', examples: '航空航天、集成电路', reason: '需要高技术人才和研发能力', node: { x: 520, y: 190 }, color: '#8b5cf6', arrow: { from: { x: 485, y: 190 }, to: { x: 360, y: 150 } } },
];

export function orientation(key: OrientationKey): Orientation {
  return ORIENTATIONS.find((o) => o.key === key) ?? ORIENTATIONS[0];
}

/** Arrowhead (a 10 × 7 triangle) with its tip at the end of the line, turned along it. */
export function arrowHead({ from, to }: { from: Point; to: Point }): string {
  const angle = Math.atan2(to.y - from.y, to.x - from.x);
  const back = (d: number, side: number) => ({
    x: to.x - d * Math.cos(angle) - side * Math.sin(angle),
    y: to.y - d * Math.sin(angle) + side * Math.cos(angle),
  });
  const a = back(10, 3.5);
  const b = back(10, -3.5);
  return `${to.x},${to.y} ${a.x},${a.y} ${b.x},${b.y}`;
}
