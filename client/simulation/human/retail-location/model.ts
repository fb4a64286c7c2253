import type { FrameTexts } from '../../shared/model';

/** The settlement plain, km; +y north. Centres stand on a triangular lattice about its middle. */
export const PLAIN = { width: 120, height: 80 } as const;

export type OrderKey = 'low' | 'middle' | 'high';

export interface GoodOrder {
  key: OrderKey;
  name: string;
  example: string;
  /** Threshold population at the reference income, people. */
  basePopulation: number;
  /** Longest trip a shopper makes for it, minutes. */
  maxTripMinutes: number;
  color: string;
}

/** Higher orders: larger thresholds and longer trips. */
export const ORDERS: readonly GoodOrder[] = [
  { key: 'low', name: '低级', example: '便利店·菜市场', basePopulation: 3000, maxTripMinutes: 15, color: '#16a34a' },
  { key: 'middle', name: '中级', example: '超市·服装店', basePopulation: 30000, maxTripMinutes: 40, color: '#2563eb' },
  { key: 'high', name: '高级', example: '大型商场·专卖店', basePopulation: 300000, maxTripMinutes: 90, color: '#dc2626' },
];

/** Income at which the base thresholds hold, 万元 per person and year. */
export const REFERENCE_INCOME = 3;

export interface RetailState {
  /** People per km². */
  density: number;
  /** Disposable income, 万元 per person and year. */
  income: number;
  /** Mean travel speed, km/h. */
  speed: number;
}

export const INITIAL_RETAIL: RetailState = { density: 200, income: 3, speed: 30 };
export const DENSITY_RANGE = { min: 50, max: 400, step: 10 } as const;
export const INCOME_RANGE = { min: 1, max: 5, step: 0.5 } as const;
export const SPEED_RANGE = { min: 10, max: 60, step: 5 } as const;

/** Spacing of the lowest lattice, km: no closer, so the plain stays readable. */
const MIN_SPACING = 2.5;
const ROOT3 = Math.sqrt(3);

/** Richer shoppers spend more, so fewer of them keep a shop going. */
export function thresholdPopulation(order: GoodOrder, income: number): number {
  return (order.basePopulation * REFERENCE_INCOME) / income;
}

/** How far a shopper travels for the good, km. */
export function serviceRange(order: GoodOrder, speed: number): number {
  return (speed * order.maxTripMinutes) / 60;
}

/** Spacing of centres whose hexagonal market areas hold exactly the threshold population, km. */
export function thresholdSpacing(population: number, density: number): number {
  const area = population / density;
  return Math.sqrt((2 * area) / ROOT3);
}

export interface OrderResult {
  order: GoodOrder;
  threshold: number;
  range: number;
  /** Lattice level: spacing = base × √3^level, each level rotated 30°. */
  level: number;
  spacing: number;
  /** Farthest point of a market hexagon from its centre, km. */
  marketRadius: number;
  /** The population within the range reaches the threshold all over the market area. */
  viable: boolean;
  centres: readonly Point[];
}

export interface Point {
  x: number;
  y: number;
}

/**
 * Christaller's market principle (K = 3): the lowest good sets the base lattice; each
 * higher order takes the first coarser, nested lattice whose market areas hold its
 * threshold. A good is offered only where its market hexagon lies within its range, so
 * everyone in it finds the good within reach and the shop reaches its threshold.
 */
export function centralPlaces(state: RetailState): OrderResult[] {
  const thresholds = ORDERS.map((o) => thresholdPopulation(o, state.income));
  const base = Math.max(MIN_SPACING, thresholdSpacing(thresholds[0], state.density));
  let level = -1;
  return ORDERS.map((order, i) => {
    const need = thresholdSpacing(thresholds[i], state.density);
    level += 1;
    while (base * ROOT3 ** level < need - 1e-9) level += 1;
    const spacing = base * ROOT3 ** level;
    const range = serviceRange(order, state.speed);
    const marketRadius = spacing / ROOT3;
    const viable = marketRadius <= range;
    return { order, threshold: thresholds[i], range, level, spacing, marketRadius, viable, centres: viable ? latticePoints(base, level) : [] };
  });
}

/** Points of the level-k lattice inside the plain, centred on its middle. */
export function latticePoints(base: number, level: number): Point[] {
  const s = base * ROOT3 ** level;
  const a = (level * Math.PI) / 6;
  const u = { x: s * Math.cos(a), y: s * Math.sin(a) };
  const v = { x: s * Math.cos(a + Math.PI / 3), y: s * Math.sin(a + Math.PI / 3) };
  const cx = PLAIN.width / 2;
  const cy = PLAIN.height / 2;
  const n = Math.ceil(Math.hypot(PLAIN.width, PLAIN.height) / s) + 1;
  const out: Point[] = [];
  for (let i = -n; i <= n; i += 1) {
    for (let j = -n; j <= n; j += 1) {
      const x = cx + i * u.x + j * v.x;
      const y = cy + i * u.y + j * v.y;
      if (x >= -1e-9 && x <= PLAIN.width + 1e-9 && y >= -1e-9 && y <= PLAIN.height + 1e-9) out.push({ x, y });
    }
  }
  return out;
}

/** Corners of a centre's hexagonal market area (the lattice's Voronoi cell), km. */
export function marketHexagon(centre: Point, result: Pick<OrderResult, 'level' | 'marketRadius'>): Point[] {
  const a0 = (result.level * Math.PI) / 6 + Math.PI / 6;
  return Array.from({ length: 6 }, (_, k) => ({
    x: centre.x + result.marketRadius * Math.cos(a0 + (k * Math.PI) / 3),
    y: centre.y + result.marketRadius * Math.sin(a0 + (k * Math.PI) / 3),
  }));
}

export function retailSummary(results: readonly OrderResult[]): string {
  const offered = results.filter((r) => r.viable).map((r) => r.order.name);
  if (offered.length === results.length) return '三级中心齐全：级别越高，数量越少、间距越大，服务范围越广。';
  const missing = results.filter((r) => !r.viable).map((r) => `${r.order.name}商品`);
  if (offered.length === 0) return '人口和交通都不足以支撑任何商业中心。';
  return `${missing.join('、')}在服务范围内达不到门槛人口，无法设点；提高人口密度、收入或改善交通试试。`;
}

export const RETAIL_FRAME: FrameTexts = {
  title: '商业网点布局',
  description: '调节人口密度、收入和交通条件，观察各级商业中心能否存在、数量多少、相距多远',
  keywords: ['中心地', '门槛人口', '服务范围', '商圈', '六边形市场区'],
  facts: [
    '门槛：维持一种商业服务所需的最低人口（购买力）',
    '服务范围：顾客愿意为购买商品而出行的最远距离',
    '等级越高的商品，门槛和服务范围越大，中心越少、间距越大',
  ],
  tip: '先把交通速度调到最低，再逐渐提高，看高级中心何时出现',
};
