import { roundHalfUp } from '../../../lib/format';
import { pt, type Point } from '../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../shared/lab/model';

export type FanKey = 'q' | 'm' | 'k';

export const FAN_CONFIG: LabConfig<FanKey> = {
  id: 'alluvial-fan-lab',
  title: '冲积扇形成实验',
  description: '水流出山口后坡度骤减、流速下降，粗颗粒先沉积，细颗粒向扇缘扩散，形成扇状堆积体。',
  facts: ['水流出山口后坡度骤减流速下降', '粗颗粒先沉积细颗粒向扇缘扩散', '形成扇状堆积体'],
  tip: '观察出山口流量、泥沙供给和坡度骤减强度对冲积扇形成的影响',
  badge: 'Fan Experiment',
  tone: 'amber',
  background: { angle: 180, stops: [['#1c1917'], ['#0f172a', 45], ['#451a03']] },
  params: [
    { key: 'q', label: '出山口流量指数', defaultValue: 58 },
    { key: 'm', label: '泥沙供给指数', defaultValue: 68 },
    { key: 'k', label: '坡度骤减强度指数', defaultValue: 54 },
  ],
};

export interface FanState {
  /** Fan extension (scene units of 2.8 px). */
  extension: number;
  /** Down-fan grading from coarse at the apex to fine at the rim, 10 to 90. */
  sorting: number;
}

/**
 * Supply builds the fan; a stronger outflow carries the load farther and
 * spreads it wider (the flow term is centred on the default outflow, 58).
 * A sharp slope break drops the coarse load right at the apex and a weak
 * outflow leaves the fines to settle at the rim: both sharpen the grading.
 */
export function fanState({ q, m, k }: LabValues<FanKey>): FanState {
  return {
    extension: 74 + 1.15 * m + 0.3 * (q - 58),
    sorting: roundHalfUp(0.55 * k + 0.25 * m + 0.2 * (100 - q)),
  };
}

export function fanReadings(s: FanState): LabReading[] {
  return [
    { label: '扇体扩展', value: String(roundHalfUp(s.extension)) },
    { label: '分选程度', value: String(s.sorting) },
  ];
}

// ---- Geometry: a profile from the mountain mouth out over the plain ----

export const APEX: Point = { x: 250, y: 236 };
export const PLAIN_Y = 344;
/** Where the stream runs in the mountain valley before the slope breaks. */
export const VALLEY_HEAD: Point = { x: 120, y: 120 };

export function fanToeX(extension: number): number {
  return APEX.x + 2.8 * extension;
}

/**
 * The fan surface at fraction s (0 apex, 1 toe): it falls all the way from
 * the apex, steepest there and flattening out onto the plain (concave up).
 */
export function fanSurface(extension: number, s: number): Point {
  const f = clamp(s, 0, 1);
  return { x: APEX.x + (fanToeX(extension) - APEX.x) * f, y: PLAIN_Y - (PLAIN_Y - APEX.y) * (1 - f) * (1 - f) };
}

function surfacePoints(extension: number, from: number, to: number, lift: number): Point[] {
  const steps = 16;
  return Array.from({ length: steps + 1 }, (_, i) => {
    const p = fanSurface(extension, from + ((to - from) * i) / steps);
    return { x: p.x, y: p.y - lift };
  });
}

const line = (points: readonly Point[]) => `M ${points.map(pt).join(' L ')}`;

/** How far along the fan each grain size travels before it settles: coarse first, fine at the rim. */
export function grainReach(sorting: number): { coarse: number; medium: number; fine: number } {
  const g = sorting / 90;
  return { coarse: 0.42 - 0.22 * g, medium: 0.78 - 0.18 * g, fine: 0.97 };
}

export type GrainSize = 'coarse' | 'medium' | 'fine';

export interface FanGeometry {
  body: string;
  /** The stream: down the valley, then over the fan surface to the toe. */
  flowPoints: Point[];
  flow: string;
  /** Each grain size's path: down the valley, over the fan to where it settles. */
  grainPaths: Record<GrainSize, string>;
  grainPoints: Record<GrainSize, Point[]>;
  /** Settled grains in the fan just under its surface: coarse (mixed with some gravel) near the apex, fine at the rim. */
  deposits: Array<{ at: Point; size: GrainSize }>;
}

export function fanGeometry(extension: number, sorting: number): FanGeometry {
  const surface = surfacePoints(extension, 0, 1, 0);
  const body = `M ${APEX.x} ${PLAIN_Y} L ${surface.map(pt).join(' L ')} Z`;
  const valley = [VALLEY_HEAD, { x: 190, y: 184 }];
  const flowPoints = [...valley, ...surfacePoints(extension, 0, 1, 5)];
  const reach = grainReach(sorting);
  const grainPoints = {
    coarse: [...valley, ...surfacePoints(extension, 0, reach.coarse, 7)],
    medium: [...valley, ...surfacePoints(extension, 0, reach.medium, 6)],
    fine: [...valley, ...surfacePoints(extension, 0, reach.fine, 4)],
  };
  const deposits: Array<{ at: Point; size: GrainSize }> = [];
  const lay = (size: GrainSize, from: number, to: number, count: number, lift: number) => {
    for (let i = 0; i < count; i += 1) {
      const p = fanSurface(extension, from + ((to - from) * (i + 0.5)) / count);
      // Never below the plain where the fan thins out at its rim.
      deposits.push({ at: { x: p.x, y: Math.min(p.y - lift, (p.y + PLAIN_Y) / 2) }, size });
    }
  };
  // Laid in the fan body just under its surface (negative lift).
  lay('coarse', 0.03, reach.coarse, 6, -9);
  // Poorly sorted at the apex: gravel lodged between the boulders.
  lay('medium', 0.06, reach.coarse, 3, -17);
  lay('medium', reach.coarse, reach.medium, 8, -8);
  lay('fine', reach.medium, reach.fine, 11, -5);
  return {
    body,
    flowPoints,
    flow: line(flowPoints),
    grainPaths: { coarse: line(grainPoints.coarse), medium: line(grainPoints.medium), fine: line(grainPoints.fine) },
    grainPoints,
    deposits,
  };
}
