import type { FrameTexts } from '../../shared/model';

export const INTERACTION_FRAME: FrameTexts = {
  title: '内外力共同作用',
  description: '地表形态是内力与外力共同作用的结果，内力使地表高低不平，外力削高填低，二者共同推动地貌演化',
  keywords: ['内力', '外力', '共同作用', '地貌演化'],
  facts: [
    '内力（地壳抬升）使地表隆起，高差加大',
    '外力（风化、侵蚀）削低高处，把碎屑搬到低处堆积，高差减小',
    '抬升与侵蚀大致相当时，山地高度趋于稳定；抬升停止后，山地被逐渐夷平',
  ],
  tip: '调节抬升速率和侵蚀强度，拖动时间，比较山地在内力和外力作用下的升高与降低',
};

/** Length of the profile, km; the mountain's axis is in the middle. */
export const PROFILE_KM = 40;
export const SAMPLES = 81;
/** Height of the plain before uplift, m. */
export const PLAIN_M = 200;
/** Width of each basin at the mountain's feet that receives debris, km. */
export const BASIN_KM = 6;
/** Share of the eroded rock laid down in those basins; rivers carry the rest out of the section. */
export const TRAPPED_SHARE = 0.15;
export const MAX_TIME_MA = 5;
export const MAX_UPLIFT_MM = 4;

export type UpliftSpan = 'steady' | 'stops';
/** When uplift ends in the 'stops' case, Ma. */
export const UPLIFT_STOP_MA = 2;

export interface InteractionInput {
  /** Uplift rate on the mountain's axis, mm/yr (= km/Ma). */
  upliftMm: number;
  /** Erosion intensity, an index 1–10 (dry climate low, humid and stormy high). */
  erosion: number;
  /** Time since uplift began, Ma (million years). */
  timeMa: number;
  span: UpliftSpan;
}

/** Erosion rate per metre of height above the plain, per Ma. */
export function erosionCoefficient(erosion: number): number {
  return 0.12 * erosion;
}

/** Share of the axis uplift felt at x (km): a dome cut by ridges and valleys. */
export function upliftShape(x: number): number {
  const dome = Math.exp(-(((x - PROFILE_KM / 2) / 8.5) ** 2));
  return dome * (0.82 + 0.18 * Math.cos((2 * Math.PI * (x - PROFILE_KM / 2)) / 5));
}

/** Height above the plain on the axis-scaled profile, for a unit uplift share, after t Ma. */
function risen(rate: number, k: number, t: number, span: UpliftSpan): number {
  const tUp = span === 'stops' ? Math.min(t, UPLIFT_STOP_MA) : t;
  // dh/dt = rate − k h, h(0) = 0; after uplift stops, dh/dt = −k h.
  const atStop = k === 0 ? rate * tUp : (rate / k) * (1 - Math.exp(-k * tUp));
  return atStop * Math.exp(-k * (t - tUp));
}

export interface InteractionState {
  xs: number[];
  /** Ground height at each x, m (rock surface plus the debris laid in the basins). */
  heights: number[];
  /** Thickness of debris in the basins, m. */
  deposit: number;
  meanHeight: number;
  relief: number;
  peak: number;
  /** On the axis, m/Ma: what uplift adds and erosion removes now. */
  upliftRate: number;
  erosionRate: number;
  /** Cross-section area (m·km) raised by uplift and removed by erosion so far. */
  upliftedArea: number;
  erodedArea: number;
}

const dx = PROFILE_KM / (SAMPLES - 1);

export function interactionState({ upliftMm, erosion, timeMa, span }: InteractionInput): InteractionState {
  const k = erosionCoefficient(erosion);
  const rate = upliftMm * 1000;
  const t = Math.max(0, timeMa);
  const xs = Array.from({ length: SAMPLES }, (_, i) => i * dx);
  const shapes = xs.map(upliftShape);
  const rocks = shapes.map((s) => s * risen(rate, k, t, span));
  const tUp = span === 'stops' ? Math.min(t, UPLIFT_STOP_MA) : t;
  const sum = (v: number[]) => v.reduce((a, b) => a + b, 0) * dx;
  const upliftedArea = sum(shapes) * rate * tUp;
  const erodedArea = Math.max(0, upliftedArea - sum(rocks));
  const deposit = (TRAPPED_SHARE * erodedArea) / (2 * BASIN_KM);
  const heights = xs.map((x, i) => PLAIN_M + rocks[i] + (x <= BASIN_KM || x >= PROFILE_KM - BASIN_KM ? deposit : 0));
  const max = Math.max(...heights);
  const min = Math.min(...heights);
  const axis = Math.floor(SAMPLES / 2);
  const upliftNow = span === 'stops' && t >= UPLIFT_STOP_MA ? 0 : rate * shapes[axis];
  return {
    xs,
    heights,
    deposit,
    meanHeight: heights.reduce((a, b) => a + b, 0) / heights.length,
    relief: max - min,
    peak: max,
    upliftRate: upliftNow,
    erosionRate: k * rocks[axis],
    upliftedArea,
    erodedArea,
  };
}

export type Balance = 'internal' | 'external' | 'even';

/** Which force is winning on the axis now: within 10 % counts as a balance. */
export function balance(s: InteractionState): Balance {
  const { upliftRate: u, erosionRate: e } = s;
  if (Math.abs(u - e) <= 0.1 * Math.max(u, e, 1)) return 'even';
  return u > e ? 'internal' : 'external';
}

export const BALANCE_TEXT: Readonly<Record<Balance, string>> = {
  internal: '内力占优：山地升高，高差加大',
  external: '外力占优：山地被削低，低处被填高',
  even: '内外力大致平衡：山地高度基本稳定',
};

// ---- Model to view ----

export const SCENE = { width: 760, height: 430, left: 70, right: 740, top: 40, bottom: 380 } as const;
/** Top of the height axis, m. */
export const AXIS_TOP_M = 6000;

export function toScreen(xKm: number, hM: number): { x: number; y: number } {
  return {
    x: SCENE.left + (xKm / PROFILE_KM) * (SCENE.right - SCENE.left),
    y: SCENE.bottom - (Math.min(hM, AXIS_TOP_M) / AXIS_TOP_M) * (SCENE.bottom - SCENE.top),
  };
}

/** Closed outline of the ground down to the bottom of the section. */
export function groundPath(s: InteractionState): string {
  const pts = s.xs.map((x, i) => toScreen(x, s.heights[i]));
  const head = pts.map((p, i) => `${i ? 'L' : 'M'} ${p.x.toFixed(1)} ${p.y.toFixed(1)}`).join(' ');
  return `${head} L ${SCENE.right} ${SCENE.bottom + 30} L ${SCENE.left} ${SCENE.bottom + 30} Z`;
}
