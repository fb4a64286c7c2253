import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { polylinePath, type Point } from '../shared/geometry';

export const PLATE_TECTONICS_FRAME: FrameTexts = {
  title: '板块构造',
  description: '自动轮播三类板块边界，观察地震、火山和地形隆升随运动参数的变化',
  keywords: ['板块构造', '汇聚边界', '离散边界', '转换边界', '地震'],
  facts: ['汇聚边界：板块相向运动，形成海沟、火山弧和山脉', '离散边界：板块背离运动，岩浆上涌形成新洋壳', '转换边界：板块沿断层水平错动，地震活动频繁'],
  tip: '调节运动速度、密度和挤压强度，观察指标变化',
};

export type BoundaryType = 'convergent' | 'divergent' | 'transform';

export interface Boundary {
  key: BoundaryType;
  name: string;
  description: string;
  landforms: string;
}

export const BOUNDARIES: readonly Boundary[] = [
  { key: 'convergent', name: '汇聚边界', description: '板块相向运动，大洋板块俯冲，形成海沟、火山弧和山脉。', landforms: '海沟 / 山脉 / 火山弧' },
  { key: 'divergent', name: '离散边界', description: '板块背离运动，岩浆上涌冷却形成新洋壳，常见海岭和裂谷。', landforms: '海岭 / 裂谷 / 新洋壳' },
  { key: 'transform', name: '转换边界', description: '板块沿断层水平错动，地震活动频繁，火山活动相对较弱。', landforms: '转换断层 / 地震带' },
];

export function boundary(key: BoundaryType): Boundary {
  return BOUNDARIES.find((b) => b.key === key) ?? BOUNDARIES[0];
}

/** The carousel order: convergent → divergent → transform → convergent. */
export function nextBoundary(key: BoundaryType): BoundaryType {
  const i = BOUNDARIES.findIndex((b) => b.key === key);
  return BOUNDARIES[(i + 1) % BOUNDARIES.length].key;
}

/** Timer periods of the carousel: a new boundary type, and the animation step. */
export const CAROUSEL_MS = 2600;
export const TICK_MS = 90;

export interface PlateParams {
  /** S, percent. */
  plateSpeed: number;
  /** D, percent. */
  oceanicDensity: number;
  /** C, percent. */
  compression: number;
}

export type PlateParamKey = keyof PlateParams;

export const DEFAULT_PARAMS: Readonly<PlateParams> = { plateSpeed: 64, oceanicDensity: 70, compression: 68 };

export const PLATE_SLIDERS: readonly { key: PlateParamKey; label: string }[] = [
  { key: 'plateSpeed', label: '运动速度' },
  { key: 'oceanicDensity', label: '大洋板块密度' },
  { key: 'compression', label: '挤压/拉张' },
];

export interface PlateIndices {
  seismicity: number;
  magmatism: number;
  uplift: number;
}

/** The three indices (unrounded) of a boundary type. */
export function plateIndices(type: BoundaryType, { plateSpeed: S, oceanicDensity: D, compression: C }: PlateParams): PlateIndices {
  switch (type) {
    case 'convergent':
      return {
        seismicity: Math.min(100, 0.48 * S + 0.38 * C + 10),
        magmatism: Math.min(100, 0.56 * D + 0.24 * S),
        uplift: Math.min(100, 0.64 * C + 0.26 * D),
      };
    case 'divergent':
      return {
        seismicity: Math.min(100, 0.48 * S + 0.38 * C + 10),
        magmatism: Math.min(100, 0.72 * S),
        uplift: Math.min(42, 0.36 * S),
      };
    case 'transform':
      return {
        seismicity: Math.min(100, 0.48 * S + 0.38 * C + 24),
        magmatism: Math.min(35, 0.22 * S),
        uplift: Math.min(30, 0.22 * C),
      };
  }
}

export const INDEX_CARDS: readonly { key: keyof PlateIndices; label: string }[] = [
  { key: 'seismicity', label: '地震活动' },
  { key: 'magmatism', label: '岩浆火山' },
  { key: 'uplift', label: '地形隆升' },
];

/** An index as shown: a whole number, halves up. */
export function indexText(value: number): string {
  return String(roundHalfUp(value));
}

// ---- Earthquake marks ----

/** How many earthquake marks: one per 13 points of seismicity, at least 3. */
export function quakeMarkCount(seismicity: number): number {
  return Math.max(3, roundHalfUp(seismicity / 13));
}

export function quakeMarks(seismicity: number): Point[] {
  return Array.from({ length: quakeMarkCount(seismicity) }, (_, k) => ({
    x: roundHalfUp(420 + 80 * Math.sin(1.7 * k), 2),
    y: 250 + 13 * k,
  }));
}

// ---- Convergent boundary: ocean plate under a continent ----

/** The sea floor and the continent's surface. */
export const SURFACE_Y = 300;
/** Where the ocean plate meets the continent. */
export const TRENCH_X = 474;
/** Base of the continental plate. */
export const CONTINENT_BASE = 366;
/** The volcanic arc stands inland of the trench on the overriding plate. */
export const VOLCANO_X = 352;
const SLAB_THICKNESS = 42;

function cubic(p0: Point, p1: Point, p2: Point, p3: Point, t: number): Point {
  const u = 1 - t;
  return {
    x: u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
    y: u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y,
  };
}

export interface Slab {
  /** Control points of the slab's upper surface from the trench down to its leading edge. */
  top: readonly [Point, Point, Point, Point];
  path: string;
}

/**
 * The subducting ocean plate: flat under the sea, bending down at the trench
 * and sinking under the continent, past the volcanic arc. A denser plate
 * sinks deeper (its leading edge 420 to 465 units down).
 */
export function slab(density: number): Slab {
  const tip = { x: 300, y: 420 + 0.45 * density };
  const top: [Point, Point, Point, Point] = [{ x: TRENCH_X, y: SURFACE_Y }, { x: 435, y: SURFACE_Y }, { x: 410, y: 352 }, tip];
  // The far end of the plate is square to its dip, SLAB_THICKNESS below the upper surface.
  const dip = { x: tip.x - top[2].x, y: tip.y - top[2].y };
  const len = Math.hypot(dip.x, dip.y);
  const below = { x: tip.x + (-dip.y / len) * -SLAB_THICKNESS, y: tip.y + (dip.x / len) * -SLAB_THICKNESS };
  const bottomY = SURFACE_Y + SLAB_THICKNESS;
  const n = (v: number) => roundHalfUp(v, 1);
  const path =
    `M 920 ${SURFACE_Y} L ${TRENCH_X} ${SURFACE_Y} C ${top[1].x} ${top[1].y} ${top[2].x} ${top[2].y} ${n(tip.x)} ${n(tip.y)}` +
    ` L ${n(below.x)} ${n(below.y)} C 410 ${bottomY + 40} 450 ${bottomY} 500 ${bottomY} L 920 ${bottomY} Z`;
  return { top, path };
}

/** Depth (y) of the slab's upper surface under a given x, by sampling its curve; null where the slab does not reach. */
export function slabTopAt(s: Slab, x: number): number | null {
  let best: Point | null = null;
  for (let i = 0; i <= 400; i += 1) {
    const p = cubic(...s.top, i / 400);
    if (!best || Math.abs(p.x - x) < Math.abs(best.x - x)) best = p;
  }
  return best && Math.abs(best.x - x) < 1 ? best.y : null;
}

export interface ConvergentShapes {
  slab: Slab;
  mountain: string;
  /** Where the range's label goes: over its highest point. */
  mountainLabel: Point;
  volcano: string;
  volcanoOpacity: number;
  glow: { cx: number; cy: number; r: number };
  /** Melt rising from the sinking slab to the volcano. */
  magmaRise: string;
  magmaWidth: number;
  /** A notch in the sea floor: wide at the floor, narrowing to its deepest point. */
  trench: readonly [Point, Point, Point];
}

export function convergentShapes(density: number, uplift: number, magmatism: number): ConvergentShapes {
  const s = slab(density);
  const slabTop = slabTopAt(s, VOLCANO_X - 6) ?? SURFACE_Y + 100;
  return {
    slab: s,
    mountain: `M 358 ${SURFACE_Y} C 390 ${roundHalfUp(230 - 0.55 * uplift, 2)} 430 ${roundHalfUp(224 - 0.38 * uplift, 2)} ${TRENCH_X} ${SURFACE_Y} Z`,
    mountainLabel: { x: 410, y: roundHalfUp(235 - 0.35 * uplift, 1) },
    volcano: `M 330 ${SURFACE_Y} L ${VOLCANO_X} 246 L 380 ${SURFACE_Y} Z`,
    volcanoOpacity: roundHalfUp(0.46 + magmatism / 180, 3),
    glow: { cx: VOLCANO_X, cy: 244, r: roundHalfUp(6 + magmatism / 13, 2) },
    magmaRise: `M ${VOLCANO_X - 6} ${roundHalfUp(slabTop, 1)} C ${VOLCANO_X - 22} ${roundHalfUp((slabTop + SURFACE_Y) / 2, 1)} ${VOLCANO_X + 10} 300 ${VOLCANO_X} 252`,
    magmaWidth: roundHalfUp(3 + magmatism / 20, 2),
    trench: [
      { x: TRENCH_X - 24, y: SURFACE_Y },
      { x: TRENCH_X + 24, y: SURFACE_Y },
      { x: TRENCH_X, y: SURFACE_Y + 46 },
    ],
  };
}

export interface PlateArrow {
  from: Point;
  to: Point;
}

/** Plates move toward each other: each arrow on its own plate, pointing at the boundary. */
export const CONVERGENT_ARROWS: readonly PlateArrow[] = [
  { from: { x: 760, y: 324 }, to: { x: 540, y: 324 } },
  { from: { x: 190, y: 324 }, to: { x: 330, y: 324 } },
];

// ---- Divergent boundary: a spreading ridge with a rift at its crest ----

export const RIDGE_X = 441;

/** Plates with a central ridge whose crest is split by a rift valley. */
export const RIDGE_PATH = `M 0 310 L 390 310 L ${RIDGE_X - 16} 250 L ${RIDGE_X} 276 L ${RIDGE_X + 16} 250 L 492 310 L 920 310 L 920 370 L 0 370 Z`;
/** The rift floor and the ridge's crests on either side of it. */
export const RIFT = { floor: { x: RIDGE_X, y: 276 }, crests: [{ x: RIDGE_X - 16, y: 250 }, { x: RIDGE_X + 16, y: 250 }] } as const;

export function ridgeMagma(magmatism: number): { points: readonly Point[]; opacity: number } {
  return {
    points: [
      { x: RIDGE_X - 18, y: 330 },
      { x: RIDGE_X, y: RIFT.floor.y + 12 },
      { x: RIDGE_X + 18, y: 330 },
    ],
    opacity: roundHalfUp(0.35 + magmatism / 160, 3),
  };
}

/** Plates move apart: each arrow starts near the ridge and points away from it. */
export const DIVERGENT_ARROWS: readonly PlateArrow[] = [
  { from: { x: 410, y: 330 }, to: { x: 230, y: 330 } },
  { from: { x: 485, y: 330 }, to: { x: 665, y: 330 } },
];

// ---- Transform boundary: a block diagram seen obliquely from above ----

/**
 * At a transform fault the plates slide past each other horizontally, along
 * the fault. The fault runs into the picture, so the blocks are drawn with
 * their top faces in an oblique view: the fault's trace on the surface runs
 * along DEPTH, and each block's motion is parallel to it, in opposite senses.
 */
export const FAULT_X = 460;
export const DEPTH: Point = { x: 96, y: -68 };
export const BLOCK_FRONT = { top: 300, bottom: 370 } as const;

export const FAULT_TRACE: readonly [Point, Point] = [
  { x: FAULT_X, y: BLOCK_FRONT.top },
  { x: FAULT_X + DEPTH.x, y: BLOCK_FRONT.top + DEPTH.y },
];

/** Top face of a block between x0 and x1 on the front edge. */
export function topFace(x0: number, x1: number): Point[] {
  return [
    { x: x0, y: BLOCK_FRONT.top },
    { x: x1, y: BLOCK_FRONT.top },
    { x: x1 + DEPTH.x, y: BLOCK_FRONT.top + DEPTH.y },
    { x: x0 + DEPTH.x, y: BLOCK_FRONT.top + DEPTH.y },
  ];
}

export const TRANSFORM_ARROWS: readonly PlateArrow[] = [
  // Left block slides away from the viewer, the right block toward the viewer.
  { from: { x: 216, y: 294 }, to: { x: 216 + 0.75 * DEPTH.x, y: 294 + 0.75 * DEPTH.y } },
  { from: { x: 700 + 0.75 * DEPTH.x, y: 294 + 0.75 * DEPTH.y }, to: { x: 700, y: 294 } },
];

/** Furrows across each block's top face, one every STRIPE_STEP of the depth, that slide with their block. */
export const STRIPE_STEP = 0.25;
const SLIDE_PER_TICK = 0.02;

/**
 * How far the blocks have slid at a tick, as a vector along the fault for the
 * left block; the right block moves by the opposite vector. Periodic in the
 * furrow spacing, so the loop is seamless. Nothing moves up or down.
 */
export function transformSlide(tick: number): Point {
  const f = ((tick * SLIDE_PER_TICK) % STRIPE_STEP + STRIPE_STEP) % STRIPE_STEP;
  return { x: roundHalfUp(f * DEPTH.x, 3), y: roundHalfUp(f * DEPTH.y, 3) };
}

/** Furrow lines of a block's top face, parallel to its front edge, before sliding. */
export function furrows(x0: number, x1: number): string {
  const lines: string[] = [];
  for (let f = -STRIPE_STEP; f < 1 + STRIPE_STEP; f += STRIPE_STEP) {
    const a = { x: x0 + f * DEPTH.x, y: BLOCK_FRONT.top + f * DEPTH.y };
    const b = { x: x1 + f * DEPTH.x, y: BLOCK_FRONT.top + f * DEPTH.y };
    lines.push(polylinePath([a, b]));
  }
  return lines.join(' ');
}
