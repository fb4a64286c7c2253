// The six natural process labs: configurations, indices and the geometry that
// carries meaning (slopes the air and rain must stay above, a delta standing
// on land, a cone centred on the well). Pure, so tests can check it.

import { roundHalfUp } from '../../../lib/format';
import { insidePolygon, segmentPoint } from '../../shared/geometry';
import { num, pt, type Point } from '../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../shared/lab/model';

const round = (v: number) => String(roundHalfUp(v));

// ---- Cloud condensation ----

export type CloudKey = 'v' | 'c' | 'n';

export const CLOUD_CONFIG: LabConfig<CloudKey> = {
  id: 'cloud-condensation-lab',
  title: '云雾凝结实验',
  description: '空气接近饱和并继续冷却时，水汽会依附凝结核形成小水滴。凝结核越多，云雾更容易形成。',
  facts: ['水汽接近饱和并冷却时形成云雾', '凝结核数量影响云雾形成效率', '达到饱和后可能发生降水'],
  tip: '观察水汽含量、冷却强度和凝结核数量对云雾形成的影响',
  badge: 'Cloud Chamber',
  tone: 'sky',
  background: { angle: 180, stops: [['#0c4a6e'], ['#0f172a', 52], ['#111827']] },
  params: [
    { key: 'v', label: '水汽含量', defaultValue: 68 },
    { key: 'c', label: '冷却强度', defaultValue: 54 },
    { key: 'n', label: '凝结核数量', defaultValue: 46 },
  ],
};

/** Nuclei count the condensed water is measured against (the slider's default). */
const NUCLEI_REFERENCE = 46;

export interface CloudState {
  density: number;
  /** Water condensed by vapour and cooling alone, at the reference nuclei count. */
  water: number;
  nuclei: number;
  saturated: boolean;
  rain: boolean;
}

/**
 * More nuclei share the same condensed water among more droplets: the cloud
 * grows denser, but its droplets stay smaller, so rain comes from vapour and
 * cooling (large droplets), never from adding nuclei.
 */
export function cloudState({ v, c, n }: LabValues<CloudKey>): CloudState {
  const density = clamp(0.42 * v + 0.44 * c + 0.26 * n - 22, 4, 96);
  const water = clamp(0.42 * v + 0.44 * c + 0.26 * NUCLEI_REFERENCE - 22, 4, 96);
  return { density, water, nuclei: n, saturated: density > 45, rain: water > 62 };
}

export function cloudReadings(s: CloudState): LabReading[] {
  return [
    { label: '云雾浓度', value: round(s.density) },
    { label: '饱和状态', value: s.saturated ? '接近/达到' : '不足' },
    { label: '降水', value: s.rain ? '可能发生' : '不明显' },
  ];
}

/** Droplets drawn in the chamber: more nuclei, more droplets. */
export function dropletCount(nuclei: number): number {
  return 12 + roundHalfUp(0.26 * nuclei);
}

/** Radius of droplet m: the water per nucleus sets its size (volume ∝ water / nuclei). */
export function dropletRadius(water: number, nuclei: number, m: number): number {
  return roundHalfUp(Math.max(1, (1 + 0.3 * (m % 3)) * 3.2 * Math.cbrt(water / nuclei)), 2);
}

// ---- Orographic rain ----

export type OrographicKey = 'v' | 'u' | 'h';

export const OROGRAPHIC_CONFIG: LabConfig<OrographicKey> = {
  id: 'orographic-rain-lab',
  title: '地形雨形成实验',
  description: '湿空气沿迎风坡被迫抬升，温度降低并凝结降水；越过山脊后下沉增温，形成背风坡雨影。',
  facts: ['湿空气沿迎风坡抬升形成降水', '背风坡下沉增温形成雨影区', '山体高度影响降水强度'],
  tip: '观察水汽含量、风速和山体高度对地形雨的影响',
  badge: 'Relief Rain',
  tone: 'cyan',
  background: { angle: 180, stops: [['#0c4a6e'], ['#0f172a', 50], ['#365314']] },
  params: [
    { key: 'v', label: '水汽含量', defaultValue: 70 },
    { key: 'u', label: '风速', defaultValue: 56 },
    { key: 'h', label: '山体高度', defaultValue: 62 },
  ],
};

export interface OrographicState {
  rain: number;
  shadow: number;
  height: number;
}

export function orographicState({ v, u, h }: LabValues<OrographicKey>): OrographicState {
  return {
    rain: clamp(0.48 * v + 0.22 * u + 0.4 * h - 20, 6, 95),
    shadow: clamp(0.5 * h + 0.25 * u - 0.18 * v, 8, 86),
    height: h,
  };
}

export function orographicReadings(s: OrographicState): LabReading[] {
  return [
    { label: '迎风坡降水', value: round(s.rain) },
    { label: '背风坡雨影', value: round(s.shadow) },
  ];
}

export const MOUNTAIN_FOOT = { left: 210, right: 720, y: 330 } as const;

export function summit(height: number): Point {
  return { x: 460, y: 128 - 0.5 * height };
}

/** y of the mountain surface at x (the foot line outside the mountain). */
export function mountainSurfaceY(x: number, height: number): number {
  const top = summit(height);
  if (x <= MOUNTAIN_FOOT.left || x >= MOUNTAIN_FOOT.right) return MOUNTAIN_FOOT.y;
  const f = x <= top.x ? (x - MOUNTAIN_FOOT.left) / (top.x - MOUNTAIN_FOOT.left) : (MOUNTAIN_FOOT.right - x) / (MOUNTAIN_FOOT.right - top.x);
  return MOUNTAIN_FOOT.y - f * (MOUNTAIN_FOOT.y - top.y);
}

export interface OrographicGeometry {
  mountain: string;
  /** Moist air climbing the windward slope, a fixed height above it. */
  rising: string;
  risingPoints: Point[];
  /** Air sinking down the lee slope. */
  sinking: string;
  sinkingPoints: Point[];
  /** Rain lines over the windward slope: from the cloud down to the ground. */
  rainLines: Array<{ x1: number; y1: number; x2: number; y2: number }>;
}

const AIR_CLEARANCE = 26;

/** Rain lines on the windward slope: 14, each ending on the slope surface; longer with more rain. */
export function orographicGeometry(height: number, rain: number): OrographicGeometry {
  const top = summit(height);
  const along = (xs: number[]) => xs.map((x) => ({ x, y: mountainSurfaceY(x, height) - AIR_CLEARANCE }));
  const risingPoints = [{ x: 60, y: 300 }, ...along([230, 300, 370, top.x - 30])];
  const sinkingPoints = [...along([top.x + 40, 560, 640, 710]), { x: 840, y: 300 }];
  const rainLines = Array.from({ length: 14 }, (_, d) => {
    const x2 = 250 + 12 * d;
    const y2 = mountainSurfaceY(x2, height);
    const length = 24 + 0.5 * rain;
    return { x1: x2 + 10, y1: y2 - length, x2, y2 };
  });
  const path = (p: Point[]) => `M ${p.map(pt).join(' L ')}`;
  return {
    mountain: `M ${MOUNTAIN_FOOT.left} ${MOUNTAIN_FOOT.y} L ${pt(top)} L ${MOUNTAIN_FOOT.right} ${MOUNTAIN_FOOT.y} Z`,
    rising: path(risingPoints),
    risingPoints,
    sinking: path(sinkingPoints),
    sinkingPoints,
    rainLines,
  };
}

// ---- Density current ----

export type DensityKey = 's' | 't' | 'm';

export const DENSITY_CONFIG: LabConfig<DensityKey> = {
  id: 'density-current-lab',
  title: '海水密度流实验',
  description: '低温高盐水密度较大，会沿底部下沉并形成密度流；搅动增强会破坏分层。',
  facts: ['低温高盐水密度较大下沉形成密度流', '搅动混合会破坏分层结构', '盐度和温度共同决定海水密度'],
  tip: '观察盐度、水温和搅动混合对密度流的影响',
  badge: 'Density Tank',
  tone: 'blue',
  background: { angle: 180, stops: [['#172554'], ['#0f172a', 52], ['#020617']] },
  params: [
    { key: 's', label: '盐度', defaultValue: 70 },
    { key: 't', label: '水温', defaultValue: 34 },
    { key: 'm', label: '搅动混合', defaultValue: 28 },
  ],
};

export interface DensityState {
  current: number;
}

export function densityState({ s, t, m }: LabValues<DensityKey>): DensityState {
  return { current: clamp(0.62 * s + 0.42 * (90 - t) - 0.25 * m, 8, 96) };
}

export function densityReadings(s: DensityState): LabReading[] {
  return [{ label: '底层冷咸密度流', value: round(s.current) }];
}

// ---- Delta growth ----

export type DeltaKey = 'q' | 'm' | 'w';

export const DELTA_CONFIG: LabConfig<DeltaKey> = {
  id: 'delta-growth-lab',
  title: '三角洲增长实验',
  description: '河水入湖入海后流速降低，泥沙在河口堆积；若波浪改造弱，三角洲向外增长并形成分汊水道。',
  facts: ['入海流速降低导致泥沙堆积', '泥沙含量是三角洲增长的关键因素', '波浪改造会削弱三角洲增长'],
  tip: '观察入海流量、泥沙含量和波浪改造对三角洲增长的影响',
  badge: 'Delta Table',
  tone: 'amber',
  background: { angle: 180, stops: [['#0c4a6e'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'q', label: '入海流量', defaultValue: 56 },
    { key: 'm', label: '泥沙含量', defaultValue: 72 },
    { key: 'w', label: '波浪改造', defaultValue: 32 },
  ],
};

export interface DeltaState {
  growth: number;
}

export function deltaState({ q, m, w }: LabValues<DeltaKey>): DeltaState {
  return { growth: clamp(0.62 * m + 0.3 * q - 0.36 * w, 14, 96) };
}

export function deltaReadings(s: DeltaState): LabReading[] {
  return [{ label: '三角洲增长指数', value: round(s.growth) }];
}

/** The coast of the plan view: land west of x 398 (and along the top), sea east of it. */
export const COAST_X = 398;
export const SEA_TOP = 116;
export const RIVER_PATH = `M96 220 C220 180 300 226 ${COAST_X} 210`;
export const LAND_PATH = `M0 0 H920 V${SEA_TOP} H${COAST_X} V430 H0 Z`;

function cubicAt(p0: Point, c1: Point, c2: Point, to: Point, t: number): Point {
  return segmentPoint(p0, { kind: 'cubic', c1, c2, to }, t);
}

export interface DeltaGeometry {
  lobe: string;
  /** The lobe's outline, sampled, for checks. */
  outline: Point[];
  /** Foremost point of the lobe. */
  front: Point;
  /** Distributaries from the river mouth across the lobe to its edge. */
  channels: string[];
  channelEnds: Point[];
}

/**
 * The delta grows from the river mouth on the coast out into the sea, its
 * front 3.2 units further per point of growth. The bulge's controls scale
 * with its length, so a small delta is a small lobe rather than a loop, and
 * the distributaries end at the lobe's edge instead of running on into open sea.
 */
export function deltaGeometry(growth: number): DeltaGeometry {
  const g = growth;
  const mouth = { x: COAST_X, y: 210 };
  const front = { x: 430 + 3.2 * g, y: 242 + 0.42 * g };
  const span = front.x - mouth.x;
  const c1 = { x: mouth.x + 0.52 * span, y: 160 - 0.32 * g };
  const c2 = { x: mouth.x + 1.16 * span, y: 188 - 0.18 * g };
  const foot = { x: 430 + 2.6 * g, y: 338 };
  const base = { x: COAST_X, y: 284 };
  const lobe = `M ${pt(mouth)} C ${pt(c1)} ${pt(c2)} ${pt(front)} L ${pt(foot)} L ${pt(base)} Z`;
  const outline: Point[] = [];
  for (let k = 0; k <= 24; k += 1) outline.push(cubicAt(mouth, c1, c2, front, k / 24));
  for (let k = 1; k <= 8; k += 1) outline.push({ x: front.x + ((foot.x - front.x) * k) / 8, y: front.y + ((foot.y - front.y) * k) / 8 });
  outline.push(base);
  // Ends just inside the edge: on the upper bulge, at the front, and on the lower front edge.
  const edge = [cubicAt(mouth, c1, c2, front, 0.62), front, { x: (front.x + foot.x) / 2, y: (front.y + foot.y) / 2 }];
  const starts = [218, 234, 248];
  const inset = 0.94;
  const channelEnds = edge.map((e, i) => ({ x: mouth.x + inset * (e.x - mouth.x), y: starts[i] + inset * (e.y - starts[i]) }));
  const channels = channelEnds.map((end, i) => {
    const start = { x: mouth.x + 4, y: starts[i] };
    const dx = end.x - start.x;
    return `M ${pt(start)} C ${num(start.x + 0.4 * dx)} ${num(start.y)} ${num(start.x + 0.7 * dx)} ${num(end.y)} ${pt(end)}`;
  });
  return { lobe, outline, front, channels, channelEnds };
}

export { insidePolygon };

// ---- Freeze-thaw weathering ----

export type FreezeKey = 'w' | 'n' | 'h';

export const FREEZE_CONFIG: LabConfig<FreezeKey> = {
  id: 'freeze-thaw-weathering-lab',
  title: '冻融风化实验',
  description: '水进入岩石裂隙后冻结膨胀，反复冻融会使裂隙扩大，最终导致岩块崩解。',
  facts: ['水冻结膨胀使岩石裂隙扩大', '反复冻融循环加速风化过程', '岩石硬度影响风化速率'],
  tip: '观察裂隙含水量、冻融循环次数和岩石硬度对风化的影响',
  badge: 'Freeze Thaw',
  tone: 'slate',
  background: { angle: 180, stops: [['#334155'], ['#0f172a', 52], ['#111827']] },
  params: [
    { key: 'w', label: '裂隙含水量', defaultValue: 68 },
    { key: 'n', label: '冻融循环次数', defaultValue: 58 },
    { key: 'h', label: '岩石硬度', defaultValue: 36 },
  ],
};

export interface FreezeState {
  growth: number;
  broken: boolean;
}

export function freezeState({ w, n, h }: LabValues<FreezeKey>): FreezeState {
  const growth = clamp(0.42 * w + 0.52 * n - 0.32 * h, 4, 96);
  return { growth, broken: growth > 58 };
}

export function freezeReadings(s: FreezeState): LabReading[] {
  return [
    { label: '裂隙扩展指数', value: round(s.growth) },
    { label: '岩块', value: s.broken ? '崩解' : '完整' },
  ];
}

// ---- Groundwater cone ----

export type ConeKey = 'p' | 'r' | 'k';

export const CONE_CONFIG: LabConfig<ConeKey> = {
  id: 'groundwater-cone-lab',
  title: '地下水降落漏斗实验',
  description: '集中抽水会使井周围地下水位下降，形成降落漏斗。补给不足时漏斗扩大，可能诱发地面沉降。',
  facts: ['集中抽水形成降落漏斗', '补给不足时漏斗扩大', '可能诱发地面沉降'],
  tip: '观察抽水强度、地下水补给和含水层渗透性对降落漏斗的影响',
  badge: 'Groundwater Cone',
  tone: 'sky',
  background: { angle: 180, stops: [['#082f49'], ['#0f172a', 48], ['#292524']] },
  params: [
    { key: 'p', label: '抽水强度', defaultValue: 70 },
    { key: 'r', label: '地下水补给', defaultValue: 34 },
    { key: 'k', label: '含水层渗透性', defaultValue: 54 },
  ],
};

export interface ConeState {
  drawdown: number;
  permeability: number;
  subsidence: boolean;
}

/**
 * A more permeable aquifer feeds the well more easily: the drawdown at the
 * well is shallower and the cone spreads wider. The permeability term is
 * centred on its default (54), so the default drawdown stays 42.
 */
export function coneState({ p, r, k }: LabValues<ConeKey>): ConeState {
  const drawdown = clamp(0.62 * p + 0.24 * (108 - k) - 0.42 * r, 8, 96);
  return { drawdown, permeability: k, subsidence: drawdown > 58 };
}

export function coneReadings(s: ConeState): LabReading[] {
  return [
    { label: '水位降深', value: round(s.drawdown) },
    { label: '沉降风险', value: s.subsidence ? '较高' : '较低' },
  ];
}

export const WELL_X = 460;
export const AQUIFER = { x: 70, y: 178, width: 780, height: 156 } as const;
export const WELL_BOTTOM = 326;

export interface ConeGeometry {
  waterTable: string;
  lowest: Point;
  /** Half-width of the cone at the water table's rest level. */
  halfWidth: number;
}

/** The water table dips to a cone whose lowest point sits at the well; a more permeable aquifer widens it. */
export function coneGeometry(drawdown: number, permeability: number): ConeGeometry {
  const lowest = { x: WELL_X, y: 236 + 0.86 * drawdown };
  const halfWidth = 110 + 1.4 * permeability;
  const flank = 236 + 0.72 * drawdown;
  const left = WELL_X - halfWidth;
  const right = WELL_X + halfWidth;
  const waterTable =
    `M ${AQUIFER.x + 22} 224 L ${num(left)} 216 ` +
    `C ${num(left + 0.6 * halfWidth)} 216 ${num(WELL_X - 0.3 * halfWidth)} ${num(flank)} ${pt(lowest)} ` +
    `C ${num(WELL_X + 0.3 * halfWidth)} ${num(flank)} ${num(right - 0.6 * halfWidth)} 216 ${num(right)} 216 L ${AQUIFER.x + AQUIFER.width - 12} 224`;
  return { waterTable, lowest, halfWidth };
}
