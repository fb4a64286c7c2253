import type { FrameTexts } from '../../shared/model';

/** The city map, km; +y north; the centre (CBD) in the middle. */
export const CITY = { width: 24, height: 16 } as const;
export const CENTRE = { x: 12, y: 8 } as const;
export const RING_RADIUS = 5;
/** Expressway along the south of the city, with one interchange. */
export const EXPRESSWAY_Y = 2;
export const INTERCHANGE = { x: 19, y: 2 } as const;
/** An existing cluster of car dealers near the interchange (汽车城). */
export const AUTO_CLUSTER = { x: 19.5, y: 3.6 } as const;
export const CELL = 0.5;

export interface Point {
  x: number;
  y: number;
}

const RESIDENTIAL: readonly (Point & { peak: number; spread: number })[] = [
  { x: 8, y: 10.5, peak: 16000, spread: 1.8 },
  { x: 15.5, y: 11, peak: 15000, spread: 1.7 },
  { x: 8.5, y: 5, peak: 13000, spread: 1.6 },
  { x: 14.5, y: 4.8, peak: 11000, spread: 1.4 },
  { x: 12, y: 13, peak: 9000, spread: 1.4 },
];

const dist = (a: Point, b: Point) => Math.hypot(a.x - b.x, a.y - b.y);

/** Residents per km²: residential districts, few in the commercial core. */
export function populationDensity(p: Point): number {
  const homes = RESIDENTIAL.reduce((s, r) => s + r.peak * Math.exp(-(dist(p, r) ** 2) / (2 * r.spread ** 2)), 0);
  const core = 1 - 0.75 * Math.exp(-(dist(p, CENTRE) ** 2) / 2);
  return homes * core + 300;
}

/** Land price index: 100 at the centre, falling outward (bid rent). */
export function landPrice(p: Point): number {
  return 100 * Math.exp(-dist(p, CENTRE) / 4.5);
}

/** Distance to the nearest road a car can use: ring road, the two arterial axes, the expressway. */
export function roadDistance(p: Point): number {
  return Math.min(Math.abs(dist(p, CENTRE) - RING_RADIUS), Math.abs(p.x - CENTRE.x), Math.abs(p.y - CENTRE.y), Math.abs(p.y - EXPRESSWAY_Y));
}

export type FacilityKey = 'convenience' | 'hypermarket' | 'hospital' | 'logistics' | 'dealer' | 'office';
export type FactorKey = 'market' | 'transport' | 'land' | 'agglomeration';

export interface Facility {
  key: FacilityKey;
  name: string;
  icon: string;
  /** Radius of its customers, km. */
  marketRadius: number;
  weights: Readonly<Record<FactorKey, number>>;
  /** What transport means for it. */
  transport: 'road' | 'interchange';
  /** Where its like already cluster, if that draws it. */
  cluster?: Point;
  rule: string;
}

export const FACILITIES: readonly Facility[] = [
  { key: 'convenience', name: '便利店', icon: '🏪', marketRadius: 0.6, weights: { market: 0.75, transport: 0.1, land: 0.15, agglomeration: 0 }, transport: 'road', rule: '门槛低、服务范围小，靠近居民，布局在居住区内部。' },
  { key: 'hypermarket', name: '大型超市', icon: '🛒', marketRadius: 4, weights: { market: 0.35, transport: 0.3, land: 0.35, agglomeration: 0 }, transport: 'road', rule: '占地大、顾客驾车购物，多布局在城市边缘交通便利、地价较低处，靠近居住区。' },
  { key: 'hospital', name: '综合医院', icon: '🏥', marketRadius: 5, weights: { market: 0.45, transport: 0.45, land: 0.1, agglomeration: 0 }, transport: 'road', rule: '服务全市居民，要求交通通达、人口集中，布局在城区交通干道旁。' },
  { key: 'logistics', name: '物流中心', icon: '🚚', marketRadius: 8, weights: { market: 0.05, transport: 0.55, land: 0.4, agglomeration: 0 }, transport: 'interchange', rule: '占地大、货流量大，布局在城市边缘高速公路出入口附近、地价低处。' },
  { key: 'dealer', name: '汽车4S店', icon: '🚗', marketRadius: 8, weights: { market: 0.05, transport: 0.3, land: 0.3, agglomeration: 0.35 }, transport: 'road', cluster: AUTO_CLUSTER, rule: '占地大、需试驾场地，集聚在城市边缘交通便利、地价低的汽车城。' },
  { key: 'office', name: '商务写字楼', icon: '🏢', marketRadius: 3, weights: { market: 0.1, transport: 0.4, land: 0, agglomeration: 0.5 }, transport: 'road', cluster: CENTRE, rule: '需要信息交流和集聚效益，付得起高地价，集中在市中心商务区。' },
];

export const FACTOR_NAMES: Readonly<Record<FactorKey, string>> = { market: '市场', transport: '交通', land: '地价', agglomeration: '集聚' };
export const FACTOR_KEYS: readonly FactorKey[] = ['market', 'transport', 'land', 'agglomeration'];

export interface Grid {
  cols: number;
  rows: number;
  /** Cell centres, row by row from the south. */
  centres: Point[];
  population: number[];
}

export function cityGrid(): Grid {
  const cols = Math.round(CITY.width / CELL);
  const rows = Math.round(CITY.height / CELL);
  const centres: Point[] = [];
  for (let r = 0; r < rows; r += 1) for (let c = 0; c < cols; c += 1) centres.push({ x: (c + 0.5) * CELL, y: (r + 0.5) * CELL });
  return { cols, rows, centres, population: centres.map((p) => populationDensity(p) * CELL * CELL) };
}

const GRID = cityGrid();

/** Residents within the facility's customer radius. */
export function marketPopulation(p: Point, radius: number, grid: Grid = GRID): number {
  let sum = 0;
  grid.centres.forEach((c, i) => {
    if (dist(p, c) <= radius) sum += grid.population[i];
  });
  return sum;
}

/** Market of every grid cell for a radius (offsets within the radius, summed per cell), cached. */
const gridMarkets = new Map<number, number[]>();
function gridMarket(radius: number): number[] {
  let m = gridMarkets.get(radius);
  if (!m) {
    const reach = Math.ceil(radius / CELL);
    const offsets: [number, number][] = [];
    for (let dr = -reach; dr <= reach; dr += 1) for (let dc = -reach; dc <= reach; dc += 1) if (Math.hypot(dc, dr) * CELL <= radius) offsets.push([dc, dr]);
    const { cols, rows, population } = GRID;
    m = population.map((_, i) => {
      const c = i % cols;
      const r = Math.floor(i / cols);
      let sum = 0;
      for (const [dc, dr] of offsets) {
        const cc = c + dc;
        const rr = r + dr;
        if (cc >= 0 && rr >= 0 && cc < cols && rr < rows) sum += population[rr * cols + cc];
      }
      return sum;
    });
    gridMarkets.set(radius, m);
  }
  return m;
}

/** The largest market any cell of the map offers, for scaling to 0–1. */
function maxMarket(radius: number): number {
  return Math.max(...gridMarket(radius));
}

export type FactorScores = Readonly<Record<FactorKey, number>>;

/** Each factor 0–1 (1 best) for a facility at p. */
export function factorScores(facility: Facility, p: Point, knownMarket?: number): FactorScores {
  const market = knownMarket ?? marketPopulation(p, facility.marketRadius) / maxMarket(facility.marketRadius);
  const transport = facility.transport === 'interchange' ? Math.exp(-dist(p, INTERCHANGE) / 2) : Math.exp(-roadDistance(p) / 0.6);
  const land = 1 - landPrice(p) / 100;
  const agglomeration = facility.cluster ? Math.exp(-dist(p, facility.cluster) / 1.5) : 0;
  return { market, transport, land, agglomeration };
}

/** Site score 0–100: the facility's weighted factors. */
export function siteScore(facility: Facility, p: Point): number {
  const f = factorScores(facility, p);
  return 100 * FACTOR_KEYS.reduce((s, k) => s + facility.weights[k] * f[k], 0);
}

const scoreMaps = new Map<FacilityKey, number[]>();
/** Score of every grid cell, for the suitability map. */
export function scoreMap(facility: Facility): number[] {
  let m = scoreMaps.get(facility.key);
  if (!m) {
    const market = gridMarket(facility.marketRadius);
    const best = maxMarket(facility.marketRadius);
    m = GRID.centres.map((c, i) => {
      const f = { ...factorScores(facility, c, 0), market: market[i] / best };
      return 100 * FACTOR_KEYS.reduce((sum, k) => sum + facility.weights[k] * f[k], 0);
    });
    scoreMaps.set(facility.key, m);
  }
  return m;
}

export function bestSite(facility: Facility): Point {
  const m = scoreMap(facility);
  return GRID.centres[m.indexOf(Math.max(...m))];
}

export const GRID_CELLS = GRID;

export function verdict(score: number): string {
  if (score >= 70) return '区位优越';
  if (score >= 50) return '区位较好';
  if (score >= 35) return '区位一般';
  return '区位较差';
}

export interface Candidate extends Point {
  key: string;
  name: string;
}

/** Sites a learner can pick without a pointer. */
export const CANDIDATES: readonly Candidate[] = [
  { key: 'cbd', name: '市中心', x: 12.25, y: 8.25 },
  { key: 'homes', name: '居住区', x: 8.25, y: 10.25 },
  { key: 'ring', name: '环路旁', x: 15.75, y: 11.25 },
  { key: 'edge', name: '高速出入口', x: 19.25, y: 2.75 },
  { key: 'field', name: '远郊农田', x: 3.25, y: 14.25 },
];

export const SERVICE_FRAME: FrameTexts = {
  title: '服务业区位因素',
  description: '选择一种服务设施，在城市地图上点击选址，比较市场、交通、地价和集聚对区位的影响',
  keywords: ['服务业', '市场', '交通', '地价', '集聚'],
  facts: ['市场（人口和消费水平）是服务业最主要的区位因素', '交通通达度决定顾客和货物能否方便到达', '占地大的设施向地价低的城市边缘布局，需要交流的服务业向市中心集聚'],
  tip: '切换设施类型，看适宜度地图上最亮的地方移到哪里',
};
