import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { polylinePath, yAt, type Point } from '../shared/geometry';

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

// ---- The section's frame ----

/**
 * The convergent and divergent sections are computed in section units with
 * +z up and sea level at z = 0 (schematic: the relief is exaggerated against
 * the plates' thickness so both read). One transform maps them to the picture.
 */
export interface SectionPoint {
  x: number;
  z: number;
}

/** Where sea level (z = 0) lies in the picture. */
export const SEA_LEVEL_Y = 240;

export function toView(p: SectionPoint): Point {
  return { x: p.x, y: SEA_LEVEL_Y - p.z };
}

export function viewPath(points: readonly SectionPoint[], closed = true): string {
  return polylinePath(points.map(toView), closed);
}

/** The picture's left and right edges, in section units. */
export const SECTION_X: readonly [number, number] = [0, 920];

/** Height of a line running left to right through `points`, at x (clamped to its ends). */
export function zAt(points: readonly SectionPoint[], x: number): number {
  return yAt(points.map((p) => ({ x: p.x, y: p.z })), x);
}

/** Whether a point lies inside a closed outline (even-odd rule). */
export function inside(p: SectionPoint, outline: readonly SectionPoint[]): boolean {
  let hit = false;
  for (let i = 0, j = outline.length - 1; i < outline.length; j = i, i += 1) {
    const a = outline[i];
    const b = outline[j];
    if (a.z > p.z !== b.z > p.z && p.x < ((b.x - a.x) * (p.z - a.z)) / (b.z - a.z) + a.x) hit = !hit;
  }
  return hit;
}

// ---- Earthquake foci ----

/** How many earthquake foci are drawn: one per 13 points of seismicity, at least 3. */
export function quakeMarkCount(seismicity: number): number {
  return Math.max(3, roundHalfUp(seismicity / 13));
}

/** Evenly spread fractions in (0, 1): the k-th of n. */
function spread(k: number, n: number): number {
  return (k + 0.5) / n;
}

// ---- Convergent boundary: an ocean plate sinking under a continent ----

/** The ocean floor, the ocean plate's thickness and the continent's plain. */
export const OCEAN_FLOOR_Z = -50;
export const OCEAN_PLATE_THICKNESS = 45;
export const PLAIN_Z = 12;
/** The continental plate's base, away from the slab. */
export const CONTINENT_BASE_Z = -120;
/** The coast: the land meets sea level here and the continental slope runs down to the trench. */
export const COAST_X = 600;
/** The trench: where the overriding plate's toe rests on the sinking plate. */
export const TRENCH_X = 700;
/** Where the ocean plate starts to bend down toward the trench. */
const OUTER_X = 800;
/** Arc length over which the slab's dip comes within 1/e of its full value, and its whole length past OUTER_X. */
const BEND_LENGTH = 70;
const SLAB_LENGTH = 520;
/** The slab melts the mantle above it at this depth; the volcanic arc stands over that place. */
export const MELT_Z = -175;

/** Full dip of the slab: a denser ocean plate sinks more steeply (18° to 34°). */
export function slabDip(density: number): number {
  return 18 + 0.16 * density;
}

export interface Slab {
  /** Upper surface from the outer rise down to the leading edge, x decreasing. */
  top: SectionPoint[];
  /** Lower surface, in the same order. */
  bottom: SectionPoint[];
  outline: SectionPoint[];
}

/**
 * The sinking plate: level under the sea, bending down toward the trench and
 * steepening to its full dip under the continent, the same thickness all along.
 */
export function slab(density: number): Slab {
  const dip = (slabDip(density) * Math.PI) / 180;
  const step = 2;
  const top: SectionPoint[] = [{ x: SECTION_X[1], z: OCEAN_FLOOR_Z }, { x: OUTER_X, z: OCEAN_FLOOR_Z }];
  const bottom: SectionPoint[] = [
    { x: SECTION_X[1], z: OCEAN_FLOOR_Z - OCEAN_PLATE_THICKNESS },
    { x: OUTER_X, z: OCEAN_FLOOR_Z - OCEAN_PLATE_THICKNESS },
  ];
  let p = { x: OUTER_X, z: OCEAN_FLOOR_Z };
  for (let s = step; s <= SLAB_LENGTH; s += step) {
    const a = dip * (1 - Math.exp(-s / BEND_LENGTH));
    p = { x: p.x - step * Math.cos(a), z: p.z - step * Math.sin(a) };
    top.push(p);
    // Square to the surface, the plate's thickness below it.
    bottom.push({ x: p.x + OCEAN_PLATE_THICKNESS * Math.sin(a), z: p.z - OCEAN_PLATE_THICKNESS * Math.cos(a) });
  }
  return { top, bottom, outline: [...top, ...[...bottom].reverse()] };
}

/** Height of the slab's upper surface under x, or null where the slab does not reach. */
export function slabTopAt(s: Slab, x: number): number | null {
  const pts = [...s.top].reverse();
  if (x < pts[0].x || x > pts[pts.length - 1].x) return null;
  return zAt(pts, x);
}

/** Where the slab's upper surface reaches depth z, searching inland from the trench. */
function slabXAtDepth(s: Slab, z: number): number {
  for (let i = 1; i < s.top.length; i += 1) {
    const a = s.top[i - 1];
    const b = s.top[i];
    if (a.z >= z && b.z <= z) return a.x + ((b.x - a.x) * (a.z - z)) / (a.z - b.z || 1);
  }
  return s.top[s.top.length - 1].x;
}

export interface ConvergentSection {
  slab: Slab;
  /** The trench floor: the slab's surface at the overriding plate's toe. */
  trench: SectionPoint;
  /** The overriding continent: land surface, coast, continental slope, and its base resting on the slab. */
  continent: SectionPoint[];
  /** The land surface from the left edge to the coast. */
  land: SectionPoint[];
  /** The sea: level at z = 0 from the coast to the right edge, down to the sea floor. */
  sea: SectionPoint[];
  /** The volcanic arc: over the place where the slab reaches MELT_Z. */
  volcano: { base: [SectionPoint, SectionPoint]; summit: SectionPoint; opacity: number; glowR: number };
  /** The range's highest point. */
  peak: SectionPoint;
  /** Melt rising from the slab's surface to the volcano. */
  magma: { from: SectionPoint; to: SectionPoint; width: number };
  /** Earthquake foci: along the sinking slab, shallow near the trench, deep down-dip. */
  foci: SectionPoint[];
}

const RANGE_WIDTH = 110;
/** Foci are drawn down the slab to this depth, within the picture. */
const DEEPEST_FOCUS_Z = -240;

export function convergentSection(density: number, uplift: number, magmatism: number, seismicity: number): ConvergentSection {
  const s = slab(density);
  const trench = { x: TRENCH_X, z: slabTopAt(s, TRENCH_X)! };
  const arcX = slabXAtDepth(s, MELT_Z);
  const rangeHeight = 14 + 0.7 * uplift;
  // The land: a plain with a range over the arc, coming down to the sea at the coast.
  const land: SectionPoint[] = [];
  for (let x = SECTION_X[0]; x <= COAST_X; x += 4) {
    const range = rangeHeight * Math.exp(-(((x - arcX) / RANGE_WIDTH) ** 2));
    const shore = Math.min(1, (COAST_X - x) / 30);
    land.push({ x, z: (PLAIN_Z + range) * shore });
  }
  const peak = land.reduce((a, b) => (b.z > a.z ? b : a));
  // The continent's base follows the slab where the slab is higher than it: the plates touch, never overlap.
  const base: SectionPoint[] = [];
  for (let x = TRENCH_X; x >= SECTION_X[0]; x -= 4) {
    const onSlab = slabTopAt(s, x);
    base.push({ x, z: onSlab === null ? CONTINENT_BASE_Z : Math.max(CONTINENT_BASE_Z, onSlab) });
  }
  const continent = [...land, trench, ...base];
  const sea: SectionPoint[] = [
    { x: COAST_X, z: 0 },
    { x: SECTION_X[1], z: 0 },
    ...s.top.filter((p) => p.x >= TRENCH_X),
    trench,
    { x: COAST_X, z: 0 },
  ];
  const ground = zAt(land, arcX);
  const summit = { x: arcX, z: ground + 30 };
  const foci = Array.from({ length: quakeMarkCount(seismicity) }, (_, k) => {
    // From just past the trench down the slab, a third of the plate's thickness under its surface.
    const startIndex = s.top.findIndex((p) => p.x <= TRENCH_X - 12);
    const deepest = s.top.findIndex((p) => p.z < DEEPEST_FOCUS_Z);
    const endIndex = (deepest < 0 ? s.top.length : deepest) - 3;
    const i = Math.round(startIndex + (k / (quakeMarkCount(seismicity) - 1)) * (endIndex - startIndex));
    const t = s.top[i];
    const b = s.bottom[i];
    return { x: roundHalfUp(t.x + (b.x - t.x) / 3, 2), z: roundHalfUp(t.z + (b.z - t.z) / 3, 2) };
  });
  return {
    slab: s,
    trench,
    continent,
    land,
    sea,
    volcano: {
      base: [
        { x: arcX - 22, z: zAt(land, arcX - 22) },
        { x: arcX + 22, z: zAt(land, arcX + 22) },
      ],
      summit,
      opacity: roundHalfUp(0.46 + magmatism / 180, 3),
      glowR: roundHalfUp(6 + magmatism / 13, 2),
    },
    peak,
    magma: { from: { x: arcX, z: slabTopAt(s, arcX)! }, to: summit, width: roundHalfUp(3 + magmatism / 20, 2) },
    foci,
  };
}

export interface PlateArrow {
  from: Point;
  to: Point;
}

/** Plates move toward each other: each arrow inside its own plate, pointing at the boundary. */
export const CONVERGENT_ARROWS: readonly { from: SectionPoint; to: SectionPoint }[] = [
  { from: { x: 900, z: OCEAN_FLOOR_Z - 13 }, to: { x: 760, z: OCEAN_FLOOR_Z - 13 } },
  { from: { x: 60, z: -60 }, to: { x: 220, z: -60 } },
];

// ---- Divergent boundary: a spreading ridge with a rift at its crest ----

export const RIDGE_X = 441;
/** The sea floor away from the ridge, the crests beside the rift, the rift floor, and the plates' base. */
export const RIDGE_FLOOR_Z = -80;
export const RIDGE_CREST_Z = -22;
export const RIFT_FLOOR_Z = -46;
export const RIDGE_BASE_Z = -140;

/** The sea floor across the ridge, left to right. */
export const RIDGE_FLOOR: readonly SectionPoint[] = [
  { x: SECTION_X[0], z: RIDGE_FLOOR_Z },
  { x: RIDGE_X - 60, z: RIDGE_FLOOR_Z },
  { x: RIDGE_X - 16, z: RIDGE_CREST_Z },
  { x: RIDGE_X, z: RIFT_FLOOR_Z },
  { x: RIDGE_X + 16, z: RIDGE_CREST_Z },
  { x: RIDGE_X + 60, z: RIDGE_FLOOR_Z },
  { x: SECTION_X[1], z: RIDGE_FLOOR_Z },
];

export const RIDGE_PLATES: readonly SectionPoint[] = [...RIDGE_FLOOR, { x: SECTION_X[1], z: RIDGE_BASE_Z }, { x: SECTION_X[0], z: RIDGE_BASE_Z }];
export const RIDGE_SEA: readonly SectionPoint[] = [{ x: SECTION_X[0], z: 0 }, { x: SECTION_X[1], z: 0 }, ...[...RIDGE_FLOOR].reverse()];

/** The rift floor and the ridge's crests on either side of it. */
export const RIFT = {
  floor: { x: RIDGE_X, z: RIFT_FLOOR_Z },
  crests: [
    { x: RIDGE_X - 16, z: RIDGE_CREST_Z },
    { x: RIDGE_X + 16, z: RIDGE_CREST_Z },
  ],
} as const;

export function ridgeMagma(magmatism: number): { points: readonly SectionPoint[]; opacity: number } {
  return {
    points: [
      { x: RIDGE_X - 22, z: RIDGE_BASE_Z },
      { x: RIDGE_X, z: RIFT_FLOOR_Z - 14 },
      { x: RIDGE_X + 22, z: RIDGE_BASE_Z },
    ],
    opacity: roundHalfUp(0.35 + magmatism / 160, 3),
  };
}

/** Foci at a ridge: shallow, in the plates' crust under the rift walls and the crests, either side of the axis. */
export function ridgeFoci(seismicity: number): SectionPoint[] {
  const n = quakeMarkCount(seismicity);
  return Array.from({ length: n }, (_, k) => {
    const side = k % 2 === 0 ? -1 : 1;
    const x = RIDGE_X + side * (10 + 34 * spread(k, n));
    return { x: roundHalfUp(x, 2), z: roundHalfUp(zAt(RIDGE_FLOOR, x) - 8 - 10 * spread((k * 3) % n, n), 2) };
  });
}

/** Plates move apart: each arrow inside its plate, starting near the ridge and pointing away from it. */
export const DIVERGENT_ARROWS: readonly { from: SectionPoint; to: SectionPoint }[] = [
  { from: { x: 370, z: -110 }, to: { x: 190, z: -110 } },
  { from: { x: 512, z: -110 }, to: { x: 692, z: -110 } },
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

/**
 * Foci at a transform fault: on the fault plane, shown where it meets the
 * blocks' front face, in the upper part of the plates (shallow), never in
 * the air above the blocks or under their base.
 */
export function faultFoci(seismicity: number): Point[] {
  const n = quakeMarkCount(seismicity);
  const depth = BLOCK_FRONT.bottom - BLOCK_FRONT.top;
  return Array.from({ length: n }, (_, k) => ({
    x: FAULT_X + (k % 2 === 0 ? -6 : 6),
    y: roundHalfUp(BLOCK_FRONT.top + 6 + 0.55 * depth * spread(k, n), 2),
  }));
}
