import { roundHalfUp } from '../../../lib/format';
import type { SimulationExhibitionStop, SimulationMode } from '../../SimulationContext';
import type { SimulationMetric } from '../../SimulationWrapper';
import { pathEnd, pt, yAtX, type Point, type SegmentPath } from '../../shared/geometry';

export type CycleKey = 'sea-land' | 'land' | 'sea';

export interface CycleType {
  key: CycleKey;
  name: string;
  description: string;
  steps: readonly string[];
  courseTitle: string;
  experimentTitle: string;
  exhibitionTitle: string;
  exhibitionTip: string;
  courseFacts: readonly string[];
  experimentTip: string;
}

/** In button order. */
export const CYCLE_TYPES: readonly CycleType[] = [
  {
    key: 'sea-land',
    name: '海陆间循环',
    description: '海洋蒸发，水汽输送到陆地，形成降水，再经地表径流和地下径流回到海洋。',
    steps: ['海洋蒸发', '水汽输送', '陆地降水', '地表径流', '地下径流'],
    courseTitle: '水循环：海陆间循环',
    experimentTitle: '探究水循环影响因素',
    exhibitionTitle: '城市内涝：水循环失衡',
    exhibitionTip: '观察城市硬化地面如何减少下渗、增加地表径流，导致内涝。注意排水系统与植被覆盖的调节作用。',
    courseFacts: ['海陆间循环是最重要、最完整的水循环类型', '水汽输送是海陆间循环的关键环节', '地表径流和地下径流将陆地水送回海洋', '人类活动主要影响地表径流和下渗环节'],
    experimentTip: '调节降雨、植被和气温，记录径流量和下渗量的变化。植被增加会减少径流、增加下渗。',
  },
  {
    key: 'land',
    name: '陆地内循环',
    description: '陆地水体和植被蒸腾形成水汽，主要在陆地上空凝结降水，循环水量相对较小。',
    steps: ['湖泊蒸发', '植物蒸腾', '陆地降水', '下渗补给', '短程径流'],
    courseTitle: '水循环：陆地内循环',
    experimentTitle: '陆地内循环变量探究',
    exhibitionTitle: '内陆湖泊萎缩：循环减弱',
    exhibitionTip: '观察内陆地区水循环如何依赖湖泊蒸发和植被蒸腾。植被破坏会导致循环水量减少。',
    courseFacts: ['陆地内循环主要发生在内陆地区', '植物蒸腾是陆地内循环的重要环节', '循环水量较小但对区域气候有重要影响', '森林覆盖率高的地区陆地内循环更活跃'],
    experimentTip: '观察植被覆盖对陆地内循环的影响。植被越多，蒸腾越强，循环越活跃。',
  },
  {
    key: 'sea',
    name: '海上内循环',
    description: '海洋表面大量蒸发，水汽在海上空凝结并降回海洋，是水量最大的循环类型。',
    steps: ['海洋蒸发', '海上凝结', '海上降水', '回到海洋'],
    courseTitle: '水循环：海上内循环',
    experimentTitle: '海上内循环热量驱动',
    exhibitionTitle: '海洋蒸发：水循环的引擎',
    exhibitionTip: '海洋蒸发是全球水循环的最大水源。观察温度如何影响蒸发强度，进而影响全球水循环。',
    courseFacts: ['海上内循环是水量最大的水循环类型', '海洋蒸发量远大于陆地蒸发量', '海上内循环不参与陆地水资源补给', '海上蒸发的水汽在海洋上空凝结，直接降回海洋'],
    experimentTip: '调节温度观察海上蒸发变化。温度越高，蒸发越强，海上内循环越活跃。',
  },
];

export function cycleType(key: CycleKey): CycleType {
  return CYCLE_TYPES.find((c) => c.key === key) ?? CYCLE_TYPES[0];
}

// ---- Conditions and flux indices ----

export interface Conditions {
  /** Percent, 10–100. */
  rainfall: number;
  /** Percent, 0–100. */
  vegetationCover: number;
  /** °C, −10–40. */
  airTemperature: number;
}

export const DEFAULT_CONDITIONS: Conditions = { rainfall: 70, vegetationCover: 50, airTemperature: 25 };
/** The urban-flooding scene of the exhibition: heavy rain on sealed ground; the temperature stays. */
export const EXHIBITION_PRESET: Pick<Conditions, 'rainfall' | 'vegetationCover'> = { rainfall: 85, vegetationCover: 20 };

export interface SliderSpec {
  key: keyof Conditions;
  label: string;
  unit: string;
  min: number;
  max: number;
  ends: readonly [string, string];
}

export const SLIDERS: readonly SliderSpec[] = [
  { key: 'rainfall', label: '降雨强度：', unit: '%', min: 10, max: 100, ends: ['小雨', '暴雨'] },
  { key: 'vegetationCover', label: '植被覆盖：', unit: '%', min: 0, max: 100, ends: ['裸地', '茂密'] },
  { key: 'airTemperature', label: '气温：', unit: '°C', min: -10, max: 40, ends: ['-10°C', '40°C'] },
];

export interface Fluxes {
  evap: number;
  transport: number;
  precipitation: number;
  runoff: number;
  infiltration: number;
}

/**
 * The five flux indices, rounded half up. With t = T/40, v = V/100, r = R/100,
 * each term is computed as coefficient × integer ÷ divisor, so exact halves
 * (45 + 35 × 0.7 = 69.5) stay exact and round up.
 */
export function fluxes(cycle: CycleKey, { rainfall: R, vegetationCover: V, airTemperature: T }: Conditions): Fluxes {
  const t = (k: number) => (k * T) / 40;
  const v = (k: number) => (k * V) / 100;
  const r = (k: number) => (k * R) / 100;
  const raw: Fluxes =
    cycle === 'sea-land'
      ? { evap: 60 + t(30), transport: 50 + r(30), precipitation: 45 + r(35), runoff: 40 + r(30) - v(20), infiltration: 30 + v(35) - r(15) }
      : cycle === 'land'
        ? { evap: 25 + t(25) + v(15), transport: 10 + v(15), precipitation: 30 + r(25), runoff: 15 + r(20) - v(15), infiltration: 40 + v(25) }
        : { evap: 70 + t(25), transport: 20 + t(20), precipitation: 65 + t(25), runoff: 0, infiltration: 0 };
  return {
    evap: roundHalfUp(raw.evap),
    transport: roundHalfUp(raw.transport),
    precipitation: roundHalfUp(raw.precipitation),
    runoff: roundHalfUp(raw.runoff),
    infiltration: roundHalfUp(raw.infiltration),
  };
}

export function metrics(f: Fluxes): SimulationMetric[] {
  return [
    { label: '蒸发强度', value: f.evap, hint: '主要由太阳辐射和下垫面水分决定' },
    { label: '水汽输送', value: f.transport, hint: '海陆间循环中最关键' },
    { label: '降水规模', value: f.precipitation, hint: '水汽凝结后返回地表' },
    { label: '地表径流', value: f.runoff, hint: '联系河流补给与洪涝' },
    { label: '下渗补给', value: f.infiltration, hint: '影响地下水和泉水' },
  ];
}

// ---- Frame texts by mode ----

export interface WaterFrameTexts {
  title: string;
  description?: string;
  keywords: readonly string[];
  facts: readonly string[];
  tip: string;
}

export function frameTexts(mode: SimulationMode, cycle: CycleType, f: Fluxes, stop?: SimulationExhibitionStop): WaterFrameTexts {
  if (mode === 'experiment') {
    return {
      title: cycle.experimentTitle,
      keywords: cycle.steps,
      facts: [`当前循环类型：${cycle.name}`, `蒸发=${f.evap}, 降水=${f.precipitation}, 径流=${f.runoff}`, cycle.experimentTip],
      tip: cycle.experimentTip,
    };
  }
  if (mode === 'exhibition') {
    return {
      title: cycle.exhibitionTitle,
      keywords: cycle.steps,
      facts: [stop?.scene || cycle.exhibitionTitle, stop?.evidence ?? ''].filter((line) => line !== ''),
      tip: cycle.exhibitionTip,
    };
  }
  return { title: cycle.courseTitle, description: cycle.description, keywords: cycle.steps, facts: cycle.courseFacts, tip: '调节参数观察水循环各环节响应' };
}

// ---- The cross-section ----

/** The shore: sea to the left of it, land to the right. */
export const SHORE_X = 370;
export const SEA_CLOUD: Point = pt(272, 128);
export const LAND_CLOUD: Point = pt(555, 128);
/** The ellipses of a cloud, relative to its anchor: dx, dy, rx, ry. */
export const CLOUD_PUFFS: readonly (readonly [number, number, number, number])[] = [
  [0, 22, 62, 24],
  [-44, 28, 38, 22],
  [40, 28, 44, 25],
  [-6, 8, 38, 26],
];

/** Whether a point lies inside the cloud at `anchor`. */
export function inCloud(p: Point, anchor: Point): boolean {
  return CLOUD_PUFFS.some(([dx, dy, rx, ry]) => ((p.x - anchor.x - dx) / rx) ** 2 + ((p.y - anchor.y - dy) / ry) ** 2 <= 1);
}

/** The land's top edge from the shore inland (y down). */
export const LAND_TOP: SegmentPath = {
  from: pt(360, 356),
  segments: [
    { kind: 'cubic', c1: pt(430, 326), c2: pt(520, 312), to: pt(600, 318) },
    { kind: 'cubic', c1: pt(680, 324), c2: pt(720, 336), to: pt(760, 338) },
    { kind: 'cubic', c1: pt(820, 342), c2: pt(860, 330), to: pt(900, 322) },
  ],
};

/** The two mountains: left foot, summit, right foot (their feet reach below the land's edge). */
export const MOUNTAINS: readonly (readonly [Point, Point, Point])[] = [
  [pt(475, 355), pt(555, 215), pt(638, 355)],
  [pt(530, 355), pt(610, 245), pt(705, 355)],
];

function slopeY([left, top, right]: readonly [Point, Point, Point], x: number): number {
  if (x <= left.x || x >= right.x) return Infinity;
  const [a, b] = x <= top.x ? [left, top] : [top, right];
  return a.y + ((b.y - a.y) * (x - a.x)) / (b.x - a.x);
}

/** The top of the land at x (the plain or a mountain slope, whichever is higher); Infinity over the sea. */
export function terrainY(x: number): number {
  if (x < SHORE_X) return Infinity;
  return Math.min(yAtX(LAND_TOP, x), ...MOUNTAINS.map((m) => slopeY(m, x)));
}

/** The inland lake of the land cycle, in a hollow behind the mountains: its flat top at the land's edge. */
export const INLAND_LAKE = { cx: 805, cy: yAtX(LAND_TOP, 805) + 9, rx: 50, ry: 9 } as const;

/** Runoff is drawn this far above the ground it runs over (half its stroke). */
export const RUNOFF_LIFT = 3;

/** Water running over the land from `fromX` to `toX`, following the terrain, then on to `end`. */
function overland(fromX: number, toX: number, end: Point): SegmentPath {
  const step = toX < fromX ? -8 : 8;
  const xs: number[] = [];
  for (let x = fromX + step; step < 0 ? x > toX : x < toX; x += step) xs.push(x);
  const on = (x: number) => pt(x, terrainY(x) - RUNOFF_LIFT);
  return { from: on(fromX), segments: [...xs.map((x) => ({ kind: 'line', to: on(x) }) as const), { kind: 'line', to: on(toX) }, { kind: 'line', to: end }] };
}

export type FlowKey =
  | 'seaEvap'
  | 'vaporTransport'
  | 'landRain'
  | 'seaRain'
  | 'landEvap'
  | 'lakeEvap'
  | 'runoff'
  | 'groundwater';

export type FlowKind = 'rise' | 'fall' | 'across' | 'drain' | 'seep';

export interface Flow {
  key: FlowKey;
  label: string;
  colour: string;
  /** How the water moves: vapour rises, rain falls, vapour drifts across, water runs off over the ground or seeps through it. */
  kind: FlowKind;
  path: SegmentPath;
  active: boolean;
}

const c = (x1: number, y1: number, x2: number, y2: number, x: number, y: number) =>
  ({ kind: 'cubic', c1: pt(x1, y1), c2: pt(x2, y2), to: pt(x, y) }) as const;

type FlowShape = Omit<Flow, 'active'>;

const SEA_EVAP: FlowShape = { key: 'seaEvap', label: '海洋蒸发', colour: '#0284c7', kind: 'rise', path: { from: pt(155, 365), segments: [c(150, 310, 175, 265, 218, 226)] } };
// The vapour arrives at the land cloud's edge, its head in clear sky.
const VAPOR: FlowShape = { key: 'vaporTransport', label: '水汽输送', colour: '#f8fafc', kind: 'across', path: { from: pt(240, 162), segments: [c(320, 100, 410, 96, 460, 148)] } };
const LAND_RAIN: FlowShape = { key: 'landRain', label: '陆地降水', colour: '#2563eb', kind: 'fall', path: { from: pt(560, 182), segments: [c(552, 215, 540, 240, 528, 268)] } };
const SEA_RAIN: FlowShape = { key: 'seaRain', label: '海上降水', colour: '#2563eb', kind: 'fall', path: { from: pt(285, 160), segments: [c(275, 220, 250, 280, 220, 345)] } };
const TRANSPIRATION: FlowShape = { key: 'landEvap', label: '植物蒸腾', colour: '#16a34a', kind: 'rise', path: { from: pt(612, 355), segments: [c(610, 300, 630, 248, 670, 208)] } };
const LAKE_EVAP: FlowShape = { key: 'lakeEvap', label: '湖泊蒸发', colour: '#0ea5e9', kind: 'rise', path: { from: pt(822, 332), segments: [c(830, 270, 790, 205, 700, 168)] } };
// Down the mountain's seaward slope and over the plain into the sea.
const SEA_RUNOFF: FlowShape = { key: 'runoff', label: '地表径流', colour: '#06b6d4', kind: 'drain', path: overland(524, SHORE_X + 4, pt(340, 358)) };
const SEA_GROUNDWATER: FlowShape = { key: 'groundwater', label: '地下径流', colour: '#075985', kind: 'seep', path: { from: pt(660, 430), segments: [c(560, 452, 452, 444, 330, 420)] } };
// Inland, the water that runs off and seeps in stays on land: it feeds the lake behind the mountains.
const LAKE_RUNOFF: FlowShape = { key: 'runoff', label: '短程径流', colour: '#06b6d4', kind: 'drain', path: overland(650, INLAND_LAKE.cx - INLAND_LAKE.rx + 6, pt(INLAND_LAKE.cx - INLAND_LAKE.rx + 20, INLAND_LAKE.cy - INLAND_LAKE.ry + 3)) };
const LAKE_GROUNDWATER: FlowShape = { key: 'groundwater', label: '下渗补给', colour: '#075985', kind: 'seep', path: { from: pt(640, 372), segments: [c(680, 424, 750, 414, 782, 352)] } };

const ACTIVE: Readonly<Record<CycleKey, readonly FlowKey[]>> = {
  'sea-land': ['seaEvap', 'vaporTransport', 'landRain', 'runoff', 'groundwater'],
  land: ['lakeEvap', 'landEvap', 'landRain', 'groundwater', 'runoff'],
  sea: ['seaEvap', 'seaRain'],
};

/** Every flow of the picture for a cycle type, lit or not; the land cycle's runoff and seepage end in the inland lake. */
export function flows(cycle: CycleKey): Flow[] {
  const inland = cycle === 'land';
  const shapes = [SEA_EVAP, VAPOR, LAND_RAIN, SEA_RAIN, TRANSPIRATION, LAKE_EVAP, inland ? LAKE_RUNOFF : SEA_RUNOFF, inland ? LAKE_GROUNDWATER : SEA_GROUNDWATER];
  return shapes.map((shape) => ({ ...shape, active: ACTIVE[cycle].includes(shape.key) }));
}

export function cloudAnchor(cycle: CycleKey): Point {
  return cycle === 'sea' ? SEA_CLOUD : LAND_CLOUD;
}

/** The same path run backwards, so a label written along it reads left to right. */
export function readablePath(path: SegmentPath): SegmentPath {
  const end = pathEnd(path);
  if (end.x >= path.from.x) return path;
  const points = [path.from, ...path.segments.map((s) => s.to)];
  const segments = path.segments
    .map((s, i) => {
      const start = points[i];
      if (s.kind === 'line') return { kind: 'line' as const, to: start };
      if (s.kind === 'quad') return { kind: 'quad' as const, c: s.c, to: start };
      return { kind: 'cubic' as const, c1: s.c2, c2: s.c1, to: start };
    })
    .reverse();
  return { from: end, segments };
}

// ---- Rain ----

export const TICK_MS = 900;
export const RAIN_CYCLE = 36;

export interface RainStreak {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

/** Streaks under the cloud: over the sea for the sea cycle, over the land otherwise; each moves 1 unit per tick and wraps after 36. */
export function rainStreaks(cycle: CycleKey, precipitation: number, tick: number): RainStreak[] {
  const count = Math.max(3, roundHalfUp(precipitation / 18));
  const [x0, step] = cycle === 'sea' ? [235, 24] : [530, 28];
  return Array.from({ length: count }, (_, k) => {
    const x = x0 + step * k;
    const p = (tick + 9 * k) % RAIN_CYCLE;
    return { x1: x, y1: 174 + p, x2: x - 8, y2: 198 + p };
  });
}
