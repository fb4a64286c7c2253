import { latticeStars, type FrameTexts } from '../../shared/model';
import type { Choice } from '../../shared/ChoiceButtons';
import type { Point } from '../shared/geometry';

export const INTERNAL_FORCES_FACTS = [
  '内力作用能量来源：地球内部的热能、重力能等',
  '褶皱：背斜成山向斜成谷（初期），背斜成谷向斜成山（后期地形倒置）',
  '断层：地垒形成块状山地，地堑形成谷地或盆地',
] as const;

export const INTERNAL_FORCES_FRAME: FrameTexts = {
  title: '内力作用',
  description: '观察褶皱、断层、火山、地震等内力作用的表现形式和地貌结果',
  keywords: ['褶皱', '断层', '火山', '地震', '内力作用'],
  facts: INTERNAL_FORCES_FACTS,
  tip: '切换不同内力作用类型查看示意',
};

export const INTERNAL_FORCES_KEY_POINTS: readonly string[] = [
  ...INTERNAL_FORCES_FACTS,
  '内力作用总体使地表变得高低不平，外力作用使地表趋于平坦',
];

export type ForceType = 'fold' | 'fault' | 'volcano' | 'earthquake';

export const DEFAULT_FORCE: ForceType = 'fold';

export const FORCE_CHOICES: readonly Choice<ForceType>[] = [
  { key: 'fold', label: '褶皱', icon: '🏔️' },
  { key: 'fault', label: '断层', icon: '⛰️' },
  { key: 'volcano', label: '火山', icon: '🌋' },
  { key: 'earthquake', label: '地震', icon: '⚡' },
];

/** Heading drawn in the picture for each type. */
export const FORCE_TITLES: Readonly<Record<ForceType, string>> = {
  fold: '褶皱构造',
  fault: '断层构造',
  volcano: '火山活动',
  earthquake: '地震',
};

/** Faint specks over the whole picture, the same on every visit. */
export const SPECKS = latticeStars({ count: 24, size: [600, 280], step: [79, 37], radius: [0.6, 1, 3], opacity: [0.08, 0.04, 4] });

// ---- Folds ----

/**
 * A fold in cross-section, in section units (+z up): one sequence of layers,
 * laid down oldest at the bottom, then squeezed into an anticline (arch) and a
 * syncline (trough) and planed off by erosion. The planed surface therefore
 * cuts the oldest layer in the anticline's core and the youngest in the
 * syncline's.
 */
export const FOLD = {
  /** Width of the section; the anticline's axis at a quarter, the syncline's at three quarters. */
  width: 400,
  /** Thickness of each layer and the fold's amplitude. */
  thickness: 24,
  amplitude: 40,
  /** The section's base and the planed ground surface. */
  bottom: -44,
  surface: 62,
} as const;

export const ANTICLINE_AXIS_X = FOLD.width / 4;
export const SYNCLINE_AXIS_X = (3 * FOLD.width) / 4;

/** The layers, oldest first: the order they were laid down in. */
export const FOLD_LAYERS: readonly { age: string; color: string }[] = [
  { age: '最老', color: '#7c2d12' },
  { age: '较老', color: '#b45309' },
  { age: '中间', color: '#ca8a04' },
  { age: '较新', color: '#65a30d' },
  { age: '最新', color: '#a3e635' },
];

/** Height of the base of layer k (k ≥ 1) at x: the same bend for every layer, so the sequence is never reordered. */
export function foldBoundary(k: number, x: number): number {
  return k * FOLD.thickness + FOLD.amplitude * Math.cos((2 * Math.PI * (x - ANTICLINE_AXIS_X)) / (FOLD.width));
}

/** The band of layer i at x, clipped to the section: [bottom, top]; empty when top ≤ bottom. */
export function layerBand(i: number, x: number): [number, number] {
  const lower = i === 0 ? FOLD.bottom : Math.max(FOLD.bottom, foldBoundary(i, x));
  const upper = i === FOLD_LAYERS.length - 1 ? FOLD.surface : Math.min(FOLD.surface, foldBoundary(i + 1, x));
  return [Math.min(lower, FOLD.surface), Math.max(Math.min(lower, FOLD.surface), upper)];
}

/** The layer at a point of the section, by its index (0 = oldest). */
export function layerAt(x: number, z: number): number {
  for (let i = FOLD_LAYERS.length - 1; i > 0; i -= 1) if (z >= foldBoundary(i, x)) return i;
  return 0;
}

/** The layer that crops out on the planed surface at x. */
export function outcropAt(x: number): number {
  return layerAt(x, FOLD.surface - 1e-6);
}

export interface SectionPoint {
  x: number;
  z: number;
}

/** Outline of each layer in the section, oldest first; a layer the section does not reach has none. */
export function foldLayerOutlines(samples = 80): SectionPoint[][] {
  return FOLD_LAYERS.map((_, i) => {
    const xs = Array.from({ length: samples + 1 }, (__, k) => (FOLD.width * k) / samples);
    const bands = xs.map((x) => layerBand(i, x));
    if (bands.every(([lo, hi]) => hi - lo < 1e-9)) return [];
    return [...xs.map((x, k) => ({ x, z: bands[k][1] })), ...xs.map((x, k) => ({ x, z: bands[k][0] })).reverse()];
  });
}

/** The one transform from section units to the picture. */
export const FOLD_VIEW = { x0: 40, scaleX: 0.95, y0: 186, scaleZ: 1.35 } as const;

export function foldToView(p: SectionPoint): Point {
  return { x: FOLD_VIEW.x0 + FOLD_VIEW.scaleX * p.x, y: FOLD_VIEW.y0 - FOLD_VIEW.scaleZ * p.z };
}

/** Lateral squeeze that buckles the layers: both arrows point at the fold, in the section's middle. */
export const SQUEEZE_ARROWS: readonly { from: SectionPoint; to: SectionPoint }[] = [
  { from: { x: -34, z: 14 }, to: { x: -4, z: 14 } },
  { from: { x: FOLD.width + 34, z: 14 }, to: { x: FOLD.width + 4, z: 14 } },
];

// ---- Faults ----

export interface Block {
  x: number;
  y: number;
  width: number;
  height: number;
  color: string;
}

export interface FaultSection {
  label: string;
  example: string;
  blocks: readonly Block[];
  /** Motion of the middle block. */
  arrow: { from: Point; to: Point };
}

/** Horst: the block between two faults rises 40 units above its neighbours. */
export const HORST: FaultSection = {
  label: '地垒（上升）',
  example: '如：华山、庐山',
  blocks: [
    { x: 0, y: 80, width: 60, height: 120, color: '#9ca3af' },
    { x: 140, y: 80, width: 60, height: 120, color: '#9ca3af' },
    { x: 60, y: 40, width: 80, height: 160, color: '#6b7280' },
  ],
  arrow: { from: { x: 100, y: 88 }, to: { x: 100, y: 44 } },
};

/** Graben: the block between two faults sinks 40 units below its neighbours. */
export const GRABEN: FaultSection = {
  label: '地堑（下降）',
  example: '如：渭河平原、汾河谷地',
  blocks: [
    { x: 0, y: 40, width: 60, height: 160, color: '#6b7280' },
    { x: 140, y: 40, width: 60, height: 160, color: '#6b7280' },
    { x: 60, y: 80, width: 80, height: 120, color: '#9ca3af' },
  ],
  arrow: { from: { x: 100, y: 118 }, to: { x: 100, y: 164 } },
};

export const FAULT_LINES_X = [60, 140] as const;

/** Where each fault section sits in the 280-unit-high picture, and its name and example lines. */
export const STAGE_HEIGHT = 280;
export const FAULT_LAYOUT = { top: 45, labelY: 30, exampleY: 222, exampleSize: 14 } as const;

// ---- Volcano ----

/** The parts of the volcano section, in group coordinates. */
export const VOLCANO = {
  crust: { x: 0, y: 180, width: 300, height: 50 },
  chamber: { cx: 150, cy: 200, rx: 60, ry: 30 },
  cone: [
    { x: 50, y: 180 },
    { x: 150, y: 60 },
    { x: 250, y: 180 },
  ] as readonly Point[],
  crater: { cx: 150, cy: 70, rx: 20, ry: 10 },
  /** The vent: from inside the magma chamber, narrowing up through the cone to the crater floor. */
  conduit: [
    { x: 138, y: 196 },
    { x: 146, y: 72 },
    { x: 154, y: 72 },
    { x: 162, y: 196 },
  ] as readonly Point[],
} as const;

/**
 * Drawing order of the volcano. The conduit comes after the opaque cone, so
 * the section shows the vent that joins the magma chamber to the crater.
 */
export const VOLCANO_LAYERS = ['crust', 'chamber', 'cone', 'conduit', 'crater', 'bomb', 'labels'] as const;

/** Half-width of the cone at height y (group coordinates), 0 above the summit. */
export function coneHalfWidth(y: number): number {
  const [base, summit, right] = VOLCANO.cone;
  if (y <= summit.y) return 0;
  const t = Math.min(1, (y - summit.y) / (base.y - summit.y));
  return (t * (right.x - base.x)) / 2;
}

/** Whether a point lies inside an ellipse. */
export function insideEllipse(p: Point, e: { cx: number; cy: number; rx: number; ry: number }): boolean {
  return ((p.x - e.cx) / e.rx) ** 2 + ((p.y - e.cy) / e.ry) ** 2 <= 1;
}

// ---- Earthquake ----

export const QUAKE = {
  crust: { x: 0, y: 100, width: 400, height: 120 },
  focus: { x: 200, y: 160 },
  /** The point of the surface straight above the focus. */
  epicentre: { x: 200, y: 100 },
  buildings: [
    { x: 280, y: 70, size: 30 },
    { x: 100, y: 75, size: 25 },
  ],
  waves: [1, 2, 3] as const,
} as const;

/** Radius range of seismic wave ring t (1…3) and its opacity. */
export function waveRing(t: number): { from: number; to: number; opacity: number } {
  return { from: 30 + 30 * t, to: 50 + 30 * t, opacity: Math.round((0.5 - 0.1 * t) * 10) / 10 };
}
