import { roundHalfUp } from '../../../lib/format';
import type { Choice } from '../../shared/ChoiceButtons';
import type { FrameTexts } from '../../shared/model';
import { pointsAttr, type Drifter, type Point } from '../shared/geometry';

const FACTS = [
  '喀斯特地貌形成条件：可溶性岩石（石灰岩）+ 水的溶蚀作用',
  '我国喀斯特地貌主要分布在云贵高原、广西等地',
  '钟乳石从上往下生长，石笋从下往上生长，相连形成石柱',
] as const;

export const KARST_FRAME: FrameTexts = {
  title: '喀斯特地貌',
  description: '观察地表和地下喀斯特地貌的类型及形成条件',
  keywords: ['喀斯特', '峰林', '石林', '溶洞', '钟乳石'],
  facts: FACTS,
  tip: '切换地表和地下喀斯特地貌类型',
};

export const KARST_KEY_POINTS: readonly string[] = FACTS;

export type KarstLevel = 'surface' | 'underground';

export const DEFAULT_KARST_LEVEL: KarstLevel = 'surface';

export const KARST_CHOICES: readonly Choice<KarstLevel>[] = [
  { key: 'surface', label: '地表喀斯特', detail: '峰林、石林、溶蚀洼地' },
  { key: 'underground', label: '地下喀斯特', detail: '溶洞、钟乳石、石笋、地下河' },
];

export const KARST_TITLES: Readonly<Record<KarstLevel, string>> = {
  surface: '地表喀斯特地貌',
  underground: '地下喀斯特地貌',
};

// ---- Rain ----

/** A streak's slant: from its top it runs this far. */
export const STREAK: Point = { x: -6, y: 15 };
/** How far a drop falls on one run, along its own slant; rain never rises. */
export const RAIN_FALL: Point = { x: roundHalfUp((STREAK.x * 28) / STREAK.y, 2), y: 28 };

export const RAIN: readonly Drifter[] = Array.from({ length: 14 }, (_, k) => ({
  x: 36 + 38 * k,
  y: 28 + ((17 * k) % 46),
  delay: roundHalfUp((k % 5) * 0.2, 2),
}));

// ---- Surface karst ----

/** The ground of the surface scene, with the solution depression carved into it. */
export const GROUND_Y = 230;
export const SURFACE_GROUND = `M 0 ${GROUND_Y} L 420 ${GROUND_Y} Q 480 280 540 ${GROUND_Y} L 600 ${GROUND_Y} L 600 300 L 0 300 Z`;

/**
 * Solution depression, in its group's coordinates (offset 420, 150): the
 * floor is M 0 80 Q 60 130 120 80 and the pond lies level in its bottom,
 * its shore where the floor crosses the water line (y 88).
 */
export const DEPRESSION = {
  floor: 'M 0 80 Q 60 130 120 80 Z',
  pond: 'M 10.52 88 Q 60 122 109.48 88 Z',
  waterLine: 88,
  ripples: ['M24 94 C44 88 72 100 96 94', 'M24 98 C44 92 72 104 96 98'],
} as const;

/** Sinkhole: an opening in the ground between the peak forest and the stone forest, a shaft draining down. */
export const SINKHOLE = { x: 260, rx: 14, ry: 5, depth: 34 } as const;

// ---- The cave ----

export const CAVE = { cx: 300, cy: 160, rx: 180, ry: 80 } as const;

function halfHeight(x: number): number {
  const u = (x - CAVE.cx) / CAVE.rx;
  return CAVE.ry * Math.sqrt(Math.max(0, 1 - u * u));
}

/** Height of the cave's roof above x. */
export function roofY(x: number): number {
  return CAVE.cy - halfHeight(x);
}

/** Height of the cave's floor at x. */
export function floorY(x: number): number {
  return CAVE.cy + halfHeight(x);
}

/** Whether a point lies inside (or on) the cave. */
export function insideCave(p: Point, tolerance = 1e-9): boolean {
  return ((p.x - CAVE.cx) / CAVE.rx) ** 2 + ((p.y - CAVE.cy) / CAVE.ry) ** 2 <= 1 + tolerance;
}

export interface Dripstone {
  x: number;
  halfWidth: number;
  length: number;
}

/**
 * A stalactite: grows down from the roof where water drips, so its broad
 * base is on the roof and it tapers to a point below.
 */
export function stalactite({ x, halfWidth, length }: Dripstone): Point[] {
  return [
    { x: x - halfWidth, y: roofY(x - halfWidth) },
    { x: x + halfWidth, y: roofY(x + halfWidth) },
    { x, y: roofY(x) + length },
  ];
}

/** A stalagmite: builds up from the floor where the drops land, broad on the floor, tapering upward. */
export function stalagmite({ x, halfWidth, length }: Dripstone): Point[] {
  return [
    { x: x - halfWidth, y: floorY(x - halfWidth) },
    { x: x + halfWidth, y: floorY(x + halfWidth) },
    { x, y: floorY(x) - length },
  ];
}

/** A column: a stalactite and a stalagmite grown together, flaring where it meets the roof and the floor. */
export function column(x: number, end: number, waist: number): Point[] {
  const top = roofY(x);
  const bottom = floorY(x);
  const mid = (top + bottom) / 2;
  return [
    { x: x - end, y: roofY(x - end) },
    { x: x + end, y: roofY(x + end) },
    { x: x + waist, y: mid },
    { x: x + end, y: floorY(x + end) },
    { x: x - end, y: floorY(x - end) },
    { x: x - waist, y: mid },
  ];
}

export const STALACTITES: readonly Dripstone[] = [
  { x: 180, halfWidth: 5, length: 50 },
  { x: 250, halfWidth: 8, length: 70 },
  { x: 320, halfWidth: 10, length: 60 },
  { x: 400, halfWidth: 8, length: 40 },
];

export const STALAGMITES: readonly Dripstone[] = [
  { x: 200, halfWidth: 10, length: 60 },
  { x: 232, halfWidth: 14, length: 74 },
  { x: 380, halfWidth: 12, length: 50 },
];

export const COLUMN_X = 440;
export const COLUMN = column(COLUMN_X, 11, 6);

/** Water level of the underground river where it runs through the cave's lowest part. */
export const RIVER_LEVEL = 236;

/** The river's pool: the part of the cave below its water level. */
export function riverPool(): Point[] {
  const half = CAVE.rx * Math.sqrt(1 - ((RIVER_LEVEL - CAVE.cy) / CAVE.ry) ** 2);
  const points: Point[] = [];
  for (let i = 0; i <= 20; i += 1) {
    const x = CAVE.cx - half + (2 * half * i) / 20;
    points.push({ x, y: i === 0 || i === 20 ? RIVER_LEVEL : Math.max(RIVER_LEVEL, floorY(x)) });
  }
  return points;
}

export const RIVER_POOL = pointsAttr(riverPool());

/** The river's course: in from a conduit in the rock, across the cave's bottom, out through the rock again. */
export const RIVER_COURSE = `M 60 248 Q 170 240 ${CAVE.cx - 44} ${RIVER_LEVEL + 2} L ${CAVE.cx + 44} ${RIVER_LEVEL + 2} Q 430 240 540 248`;

export const STALACTITE_POINTS = STALACTITES.map((s) => pointsAttr(stalactite(s)));
export const STALAGMITE_POINTS = STALAGMITES.map((s) => pointsAttr(stalagmite(s)));
export const COLUMN_POINTS = pointsAttr(COLUMN);
