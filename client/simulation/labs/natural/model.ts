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
  description: '空气冷却到露点以下时达到饱和，多余的水汽依附凝结核凝结成小水滴。凝结核越多，水滴越多越小。',
  facts: ['冷却使空气达到饱和，多余水汽凝结成云雾', '是否饱和只取决于水汽含量和温度', '凝结核越多，水滴越多越小，越不易降水'],
  tip: '观察初始相对湿度、降温幅度和凝结核数量对云雾形成的影响',
  badge: 'Cloud Chamber',
  tone: 'sky',
  background: { angle: 180, stops: [['#0c4a6e'], ['#0f172a', 52], ['#111827']] },
  params: [
    { key: 'v', label: '初始相对湿度', defaultValue: 70, min: 40, max: 95, unit: '%' },
    { key: 'c', label: '降温幅度', defaultValue: 8, min: 0, max: 20, unit: '°C' },
    { key: 'n', label: '凝结核数量指数', defaultValue: 46 },
  ],
};

/** Air temperature in the chamber before cooling, °C. */
export const CHAMBER_START_C = 20;
/** Water per nucleus (g/kg per nuclei index point) above which droplets grow big enough to fall. */
const RAIN_WATER_PER_NUCLEUS = 0.06;

/** Saturation vapour pressure over water, hPa (Magnus formula). */
export function saturationVapourPressure(celsius: number): number {
  return 6.112 * Math.exp((17.67 * celsius) / (celsius + 243.5));
}

export interface CloudState {
  /** Relative humidity the cooled air would have without condensing, per cent (over 100 = supersaturated). */
  humidity: number;
  /** Water condensed out of the air, g/kg. */
  water: number;
  nuclei: number;
  saturated: boolean;
  /** Optical density of the cloud, 0 to 100: more water and more (smaller) droplets look denser. */
  density: number;
  rain: boolean;
}

/**
 * Chamber air at 20 °C with the given relative humidity is cooled. Whether
 * it saturates depends on its vapour and its new temperature only; the
 * nuclei decide how the condensed water is shared out: many nuclei, many
 * small droplets (a denser cloud that rains less), few nuclei, fewer big drops.
 */
export function cloudState({ v, c, n }: LabValues<CloudKey>): CloudState {
  const vapour = (v / 100) * saturationVapourPressure(CHAMBER_START_C);
  const cap = saturationVapourPressure(CHAMBER_START_C - c);
  const humidity = (100 * vapour) / cap;
  const water = Math.max(0, (622 * (vapour - cap)) / 1013);
  const density = water > 0 ? clamp(100 * (1 - Math.exp(-(water * Math.cbrt(n / 46)) / 3)), 0, 100) : 0;
  return { humidity, water, nuclei: n, saturated: humidity >= 100, density, rain: water / n >= RAIN_WATER_PER_NUCLEUS };
}

export function cloudReadings(s: CloudState): LabReading[] {
  return [
    { label: '冷却后相对湿度', value: `${round(Math.min(100, s.humidity))}%` },
    { label: '饱和状态', value: s.saturated ? '已饱和，凝结成云' : s.humidity >= 90 ? '接近饱和' : '未饱和' },
    { label: '凝结水量', value: `${roundHalfUp(s.water, 1)} g/kg` },
    { label: '云雾浓度指数', value: round(s.density) },
    { label: '降水', value: s.rain ? '可能发生' : '不明显' },
  ];
}

/** The chamber's inner box; rain ends on its floor. */
export const CHAMBER = { left: 110, top: 96, right: 810, floor: 326 } as const;
const CLOUD_CENTRE = { x: 460, y: 176 } as const;

/** The cloud's body: an ellipse under the chamber lid that grows with the condensed water (none when unsaturated). */
export function cloudBody(water: number): { cx: number; cy: number; rx: number; ry: number } | null {
  if (water <= 0) return null;
  const f = Math.min(1, Math.sqrt(water / 8));
  return { cx: CLOUD_CENTRE.x, cy: CLOUD_CENTRE.y, rx: 40 + 270 * f, ry: 16 + 56 * f };
}

/** Droplets drawn in the cloud: more nuclei, more droplets. */
export function dropletCount(nuclei: number): number {
  return 12 + roundHalfUp(0.26 * nuclei);
}

/** Radius of droplet m: the water per nucleus sets its size (volume ∝ water / nuclei). */
export function dropletRadius(water: number, nuclei: number, m: number): number {
  return roundHalfUp(Math.max(1, (1 + 0.3 * (m % 3)) * 6 * Math.cbrt(water / nuclei)), 2);
}

/** Where droplet m of `count` sits: spread over the cloud's body, always inside it. */
export function dropletAt(body: { cx: number; cy: number; rx: number; ry: number }, m: number, count: number): Point {
  const angle = m * 2.39996;
  const radius = 0.85 * Math.sqrt((m + 0.5) / count);
  return { x: body.cx + body.rx * radius * Math.cos(angle), y: body.cy + body.ry * radius * Math.sin(angle) };
}

/** Rain streaks from the cloud's base down to the chamber floor, never past it. */
export function rainStreaks(body: { cx: number; cy: number; rx: number; ry: number }): Array<{ x: number; y1: number; y2: number }> {
  const count = 10;
  return Array.from({ length: count }, (_, k) => {
    const x = body.cx - 0.8 * body.rx + (1.6 * body.rx * (k + 0.5)) / count;
    const y1 = body.cy + 0.6 * body.ry;
    return { x, y1, y2: CHAMBER.floor - 4 };
  });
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
    { key: 'v', label: '水汽含量指数', defaultValue: 70 },
    { key: 'u', label: '风速指数', defaultValue: 56 },
    { key: 'h', label: '山体高度指数', defaultValue: 62 },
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
  description: '向水槽注入一股海水：比槽中海水更冷、更咸时密度更大，沿槽底下沉扩展；更暖、更淡时浮在表层。搅动混合会削弱它。',
  facts: ['低温高盐水密度较大，沿底部下沉扩展形成密度流', '搅动混合会稀释密度流、破坏分层', '盐度和温度共同决定海水密度'],
  tip: '观察注入海水的盐度、水温和搅动混合对密度流的影响',
  badge: 'Density Tank',
  tone: 'blue',
  background: { angle: 180, stops: [['#172554'], ['#0f172a', 52], ['#020617']] },
  params: [
    { key: 's', label: '注入水盐度', defaultValue: 37, min: 30, max: 40, unit: '‰' },
    { key: 't', label: '注入水水温', defaultValue: 5, min: 0, max: 30, unit: '°C' },
    { key: 'm', label: '搅动混合指数', defaultValue: 28 },
  ],
};

/** The tank, cm: length and water depth. */
export const TANK = { length: 200, depth: 40 } as const;
/** The water already in the tank. */
export const TANK_WATER = { salinity: 35, temperature: 20 } as const;

/** Seawater density, kg/m³, linearised around 10 °C and 35 ‰ (enough for the sign and size of the difference). */
export function seawaterDensity(salinity: number, celsius: number): number {
  return 1027 + 0.78 * (salinity - 35) - 0.2 * (celsius - 10);
}

export type DensityFlow = 'bottom' | 'surface' | 'mixed';

export interface DensityState {
  /** Density of the inflow, kg/m³. */
  inflow: number;
  /** Inflow minus tank water, kg/m³, after mixing has diluted it. */
  excess: number;
  flow: DensityFlow;
  /** How far the front has run from the inlet wall, cm. */
  runout: number;
  /** Thickness of the current at the inlet, cm. */
  thickness: number;
}

/** Below this density difference the inflow just blends in. */
const MIN_EXCESS = 0.2;

/**
 * A denser inflow sinks and runs along the floor, a lighter one spreads on
 * top; the front runs farther the larger the difference (its speed grows
 * with the reduced gravity). Mixing entrains tank water, diluting the
 * difference and thickening the layer.
 */
export function densityState({ s, t, m }: LabValues<DensityKey>): DensityState {
  const inflow = seawaterDensity(s, t);
  const excess = (inflow - seawaterDensity(TANK_WATER.salinity, TANK_WATER.temperature)) * (1 - 0.008 * m);
  const flow: DensityFlow = excess > MIN_EXCESS ? 'bottom' : excess < -MIN_EXCESS ? 'surface' : 'mixed';
  const runout = flow === 'mixed' ? 20 : clamp((TANK.length * Math.sqrt(Math.abs(excess))) / 2.6, 24, TANK.length);
  return { inflow, excess, flow, runout, thickness: 5 + 0.09 * m };
}

const FLOW_TEXT: Record<DensityFlow, string> = { bottom: '沿底部下沉扩展', surface: '浮在表层扩展', mixed: '与槽中海水混合' };

export function densityReadings(s: DensityState): LabReading[] {
  const sign = s.excess > 0 ? '+' : '';
  return [
    { label: '注入水密度', value: `${roundHalfUp(s.inflow, 1)} kg/m³` },
    { label: '密度差', value: `${sign}${roundHalfUp(s.excess, 1)} kg/m³` },
    { label: '流向', value: FLOW_TEXT[s.flow] },
    { label: '前锋距离', value: `${round(s.runout)} cm` },
  ];
}

/** A point in the tank: x from the inlet wall, z above the floor, both cm. */
export interface TankPoint {
  x: number;
  z: number;
}

/**
 * Outline of the inflow's body in the tank, cm. A bottom current lies on the
 * floor from the inlet wall to its front, thinning towards a rounded head; a
 * surface current is its mirror under the water surface; mixed water is a
 * short diffuse cloud by the inlet.
 */
export function densityOutline(s: DensityState): TankPoint[] {
  const L = s.runout;
  const h0 = s.thickness;
  const head = Math.min(0.7 * h0, 0.25 * L);
  const xs = Array.from({ length: 13 }, (_, i) => (L * i) / 12);
  const height = (x: number) => {
    const base = h0 * (1 - 0.45 * (x / L));
    // Rounded nose over the last stretch before the front.
    const d = L - x;
    return d < head ? base * Math.sqrt(Math.max(0, d / head)) : base;
  };
  if (s.flow === 'mixed') {
    const r = 0.5 * TANK.depth;
    return Array.from({ length: 13 }, (_, i) => {
      const a = (Math.PI * i) / 12 - Math.PI / 2;
      return { x: L * Math.cos(a), z: TANK.depth - r + r * Math.sin(a) * 0.9 };
    });
  }
  const lower = xs.map((x) => ({ x, z: 0 }));
  const upper = [...xs].reverse().map((x) => ({ x, z: height(x) }));
  const body = [...lower, ...upper];
  return s.flow === 'bottom' ? body : body.map((p) => ({ x: p.x, z: TANK.depth - p.z }));
}

/** Centre line of the current, inlet to front (for the drifting particles). */
export function densityCentreLine(s: DensityState): TankPoint[] {
  const xs = Array.from({ length: 7 }, (_, i) => (0.92 * s.runout * i) / 6);
  const mid = (x: number) => 0.45 * s.thickness * (1 - 0.45 * (x / s.runout));
  if (s.flow === 'mixed') return xs.map((x) => ({ x: 0.5 * x, z: 0.5 * TANK.depth }));
  return xs.map((x) => ({ x, z: s.flow === 'bottom' ? mid(x) : TANK.depth - mid(x) }));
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
    { key: 'q', label: '入海流量指数', defaultValue: 56 },
    { key: 'm', label: '泥沙含量指数', defaultValue: 72 },
    { key: 'w', label: '波浪改造指数', defaultValue: 32 },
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
  description: '水进入岩石裂隙后冻结，体积膨胀约 9%，像楔子一样撑开裂隙；反复冻融使裂隙扩大加深，最终导致岩块崩解。',
  facts: ['水冻结膨胀使岩石裂隙扩大', '反复冻融循环加速风化过程', '岩石越坚硬，裂隙扩展越慢'],
  tip: '观察裂隙含水量、冻融循环次数和岩石硬度对风化的影响',
  badge: 'Freeze Thaw',
  tone: 'slate',
  background: { angle: 180, stops: [['#334155'], ['#0f172a', 52], ['#111827']] },
  params: [
    { key: 'w', label: '裂隙充水程度', defaultValue: 68, unit: '%' },
    { key: 'n', label: '冻融循环次数', defaultValue: 40, unit: '次' },
    { key: 'h', label: '岩石硬度指数', defaultValue: 36 },
  ],
};

/** Crack opening before any cycle, mm. */
const CRACK_START_MM = 0.5;
/** Crack opening at which the crack has run through the block, mm. */
export const CRACK_THROUGH_MM = 3;

export interface FreezeState {
  /** Opening of the cracks at the rock face, mm. */
  width: number;
  /** How far down the block the cracks reach, 0 to 1. */
  depth: number;
  broken: boolean;
}

/**
 * Each cycle the ice wedges the cracks a little wider: more with fuller
 * cracks, less in harder rock. The crack deepens with its opening and runs
 * through the block at 3 mm, which splits it.
 */
export function freezeState({ w, n, h }: LabValues<FreezeKey>): FreezeState {
  const width = CRACK_START_MM + 0.07 * n * (w / 100) * (1 - 0.7 * (h / 100));
  const depth = Math.min(1, 0.25 + 0.75 * ((width - CRACK_START_MM) / (CRACK_THROUGH_MM - CRACK_START_MM)));
  return { width, depth, broken: width >= CRACK_THROUGH_MM };
}

export function freezeReadings(s: FreezeState): LabReading[] {
  return [
    { label: '裂隙宽度', value: `${roundHalfUp(s.width, 1)} mm` },
    { label: '裂隙深度', value: `${round(100 * s.depth)}%` },
    { label: '岩块', value: s.broken ? '崩解' : '完整' },
  ];
}

/** The rock block (scene units) standing on its base line. */
export const ROCK_BASE_Y = 334;
const BLOCK = { tl: { x: 230, y: 92 }, tr: { x: 640, y: 126 }, br: { x: 708, y: ROCK_BASE_Y }, bl: { x: 176, y: ROCK_BASE_Y } } as const;
/** The two cracks: from the top face down to the base. */
const CRACKS: ReadonlyArray<{ top: Point; bottom: Point }> = [
  { top: { x: 420, y: 108 }, bottom: { x: 404, y: ROCK_BASE_Y } },
  { top: { x: 530, y: 117 }, bottom: { x: 552, y: ROCK_BASE_Y } },
];
/** Scene units per mm of crack opening (the cracks are drawn enlarged). */
export const CRACK_SCALE = 6;

export interface FreezeGeometry {
  /** Each crack: the wedge of open crack from the face to its tip, filled with ice. */
  cracks: Point[][];
  /** The block, or the pieces it splits into along the cracks, each resting on the base. */
  pieces: Point[][];
}

export function freezeGeometry(s: FreezeState): FreezeGeometry {
  const gap = CRACK_SCALE * s.width;
  const cracks = CRACKS.map(({ top, bottom }) => {
    const tip = { x: top.x + s.depth * (bottom.x - top.x), y: top.y + s.depth * (bottom.y - top.y) };
    // At the face the crack is `gap` wide; at a full-depth crack it still opens a third of that at the base.
    const foot = s.depth >= 1 ? gap / 3 : 0;
    return [
      { x: top.x - gap / 2, y: top.y },
      { x: top.x + gap / 2, y: top.y },
      { x: tip.x + foot / 2, y: tip.y },
      { x: tip.x - foot / 2, y: tip.y },
    ];
  });
  if (!s.broken) return { cracks, pieces: [[BLOCK.tl, BLOCK.tr, BLOCK.br, BLOCK.bl]] };
  // Split along the cracks; the outer pieces lean away by the opening, their feet staying on the base,
  // and the ice fills the gaps they open.
  const [a, b] = CRACKS;
  const lean = (p: Point, dx: number) => ({ x: p.x + dx * ((ROCK_BASE_Y - p.y) / (ROCK_BASE_Y - BLOCK.tl.y)), y: p.y });
  const shift = (ps: Point[], dx: number) => ps.map((p) => lean(p, dx));
  return {
    cracks: [
      [lean(a.top, -gap), a.top, a.bottom],
      [b.top, lean(b.top, gap), b.bottom],
    ],
    pieces: [
      shift([BLOCK.tl, a.top, a.bottom, BLOCK.bl], -gap),
      [a.top, b.top, b.bottom, a.bottom],
      shift([b.top, BLOCK.tr, BLOCK.br, b.bottom], gap),
    ],
  };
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
    { key: 'p', label: '抽水强度指数', defaultValue: 70 },
    { key: 'r', label: '地下水补给指数', defaultValue: 34 },
    { key: 'k', label: '含水层渗透性指数', defaultValue: 54 },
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
    { label: '水位降深指数', value: round(s.drawdown) },
    { label: '沉降风险', value: s.subsidence ? '较高' : '较低' },
  ];
}

export const WELL_X = 460;
export const AQUIFER = { x: 70, y: 178, width: 780, height: 156 } as const;
export const WELL_BOTTOM = 326;

export interface ConeGeometry {
  waterTable: string;
  /** The water table sampled from the aquifer's left end to its right end. */
  points: Point[];
  lowest: Point;
  /** Radius of influence: beyond it the water table stays at rest. */
  halfWidth: number;
}

/** The water table at rest, before pumping (scene y). */
export const REST_TABLE_Y = 216;
/** Radius of the well (scene units). */
const WELL_RADIUS = 6;

/**
 * Water table around a pumping well (steady radial flow): the drawdown falls
 * off with the log of distance, from its full depth at the well to nothing at
 * the radius of influence, so the table sinks steadily towards the well and
 * never rises on the way. A more permeable aquifer spreads the cone wider.
 */
export function coneGeometry(drawdown: number, permeability: number): ConeGeometry {
  const depth = 0.86 * drawdown;
  const halfWidth = 110 + 1.4 * permeability;
  const yAt = (x: number) => {
    const r = Math.max(WELL_RADIUS, Math.abs(x - WELL_X));
    if (r >= halfWidth) return REST_TABLE_Y;
    return REST_TABLE_Y + depth * (Math.log(halfWidth / r) / Math.log(halfWidth / WELL_RADIUS));
  };
  const left = AQUIFER.x + 12;
  const right = AQUIFER.x + AQUIFER.width - 12;
  const xs = new Set<number>([left, right, WELL_X, WELL_X - WELL_RADIUS, WELL_X + WELL_RADIUS]);
  for (let x = left; x < right; x += 8) xs.add(x);
  const points = [...xs].sort((p, q) => p - q).map((x) => ({ x, y: yAt(x) }));
  const lowest = { x: WELL_X, y: REST_TABLE_Y + depth };
  return { waterTable: `M ${points.map(pt).join(' L ')}`, points, lowest, halfWidth };
}
