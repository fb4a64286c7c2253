import { roundHalfUp } from '../../../../lib/format';
import { polygonPath, pt, type Point } from '../../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type GlacierKey = 't' | 'a' | 'n';

export const GLACIER_CONFIG: LabConfig<GlacierKey> = {
  id: 'glacier-melt-lab',
  title: '冰川消融与海平面实验',
  description: '气温升高和反照率降低会增强冰川消融；新增降雪可部分补给冰川。融水增加会改变径流过程并贡献海平面上升。',
  facts: ['气温升高是冰川消融的主要原因', '反照率降低会加速消融', '融水贡献海平面上升'],
  tip: '观察气温、反照率和降雪对冰川消融的影响',
  badge: 'Cryosphere',
  tone: 'blue',
  background: { angle: 180, stops: [['#1d4ed8'], ['#0f172a', 46], ['#082f49']] },
  params: [
    { key: 't', label: '气温升高指数', defaultValue: 62 },
    { key: 'a', label: '冰面反照率指数', defaultValue: 42 },
    { key: 'n', label: '新增降雪指数', defaultValue: 28 },
  ],
};

export interface GlacierState {
  melt: number;
  /** Sea-level contribution (whole units). */
  seaLevel: number;
}

export function glacierState({ t, a, n }: LabValues<GlacierKey>): GlacierState {
  const melt = clamp(0.72 * t + 0.38 * (90 - a) - 0.3 * n, 4, 96);
  return { melt, seaLevel: roundHalfUp(0.42 * melt) };
}

export function glacierReadings(s: GlacierState): LabReading[] {
  return [
    { label: '消融量指数', value: String(roundHalfUp(s.melt, 1)) },
    { label: '海平面贡献指数', value: String(s.seaLevel) },
  ];
}

// ---- Geometry: a rock peak with an ice cap on its flanks; the tongue flows down the right flank. ----

export const SUMMIT: Point = { x: 330, y: 96 };
const BASE_Y = 330;
const HALF_BASE = 230;
/** The ice starts this far below the summit: the summit rock always stands clear. */
export const ICE_TOP_Y = 128;
export const SEA = { x: 620, width: 220, baseY: 330 } as const;

/** x of the rock surface at height y on the left (-1) or right (+1) flank. */
export function flankX(side: -1 | 1, y: number): number {
  return SUMMIT.x + side * HALF_BASE * ((y - SUMMIT.y) / (BASE_Y - SUMMIT.y));
}

export interface GlacierGeometry {
  /** Lowest reach of the ice on the left flank and of the tongue (snout) on the right. */
  leftEdgeY: number;
  snoutY: number;
  snout: Point;
  rock: string;
  /** Ice on the two flanks, each a layer on the rock thinning to its edge. */
  ice: [string, string];
  /** The lower, melting part of each ice body (below the snow line). */
  meltZone: [string, string];
  /** Where the snow line stands: it climbs as melt grows. */
  snowLineY: number;
  meltwater: string;
  /** The meltwater course: start, two controls and end of a cubic, then a line's end. */
  meltwaterPoints: Point[];
  /** Area of ice left, in square scene units (for checks). */
  iceArea: number;
}

function iceLayer(side: -1 | 1, from: number, to: number, edge: number, thickness: number): Point[] {
  const steps = 12;
  const normal = { x: side * (BASE_Y - SUMMIT.y), y: -HALF_BASE };
  const len = Math.hypot(normal.x, normal.y);
  const inner: Point[] = [];
  const outer: Point[] = [];
  for (let k = 0; k <= steps; k += 1) {
    const y = from + ((to - from) * k) / steps;
    // A lens along the flank: thin against the summit rock, thickest on the flank, thinning to its edge.
    const s = (y - ICE_TOP_Y) / (edge - ICE_TOP_Y);
    const th = thickness * 2 * Math.sqrt(Math.max(0, s * (1 - s)));
    const x = flankX(side, y);
    inner.push({ x, y });
    outer.push({ x: x + (normal.x / len) * th, y: y + (normal.y / len) * th });
  }
  return [...inner, ...outer.reverse()];
}

function area(points: readonly Point[]): number {
  let sum = 0;
  for (let i = 0; i < points.length; i += 1) {
    const p = points[i];
    const q = points[(i + 1) % points.length];
    sum += p.x * q.y - q.x * p.y;
  }
  return Math.abs(sum) / 2;
}

/**
 * The ice retreats from its edges as melt grows: the snout climbs the right
 * flank and the left edge rises, while the snow line climbs towards the top.
 * The summit rock always stands clear, and even the strongest melt leaves ice
 * near the top.
 */
export function glacierGeometry(melt: number): GlacierGeometry {
  const leftEdgeY = 250 - 0.9 * melt;
  const snoutY = 312 - 1.3 * melt;
  const snowLine = (edge: number) => ICE_TOP_Y + (edge - ICE_TOP_Y) * (0.65 - (0.4 * melt) / 96);
  const left = iceLayer(-1, ICE_TOP_Y, leftEdgeY, leftEdgeY, 22);
  const right = iceLayer(1, ICE_TOP_Y, snoutY, snoutY, 34);
  const meltLeft = iceLayer(-1, snowLine(leftEdgeY), leftEdgeY, leftEdgeY, 22);
  const meltRight = iceLayer(1, snowLine(snoutY), snoutY, snoutY, 34);
  const snout = { x: flankX(1, snoutY), y: snoutY };
  // Down the flank from the snout, then along the foot into the sea: one cubic
  // and a line whose points never climb, so the water never flows uphill.
  const meltwaterPoints = [
    snout,
    { x: snout.x + 24, y: snout.y + 0.55 * (BASE_Y - 10 - snout.y) },
    { x: 568, y: BASE_Y - 10 },
    { x: 592, y: BASE_Y - 6 },
    { x: SEA.x + 30, y: BASE_Y - 4 },
  ];
  const [p0, c1, c2, p3, p4] = meltwaterPoints;
  const meltwater = `M ${pt(p0)} C ${pt(c1)} ${pt(c2)} ${pt(p3)} L ${pt(p4)}`;
  return {
    leftEdgeY,
    snoutY,
    snout,
    rock: polygonPath([{ x: SUMMIT.x - HALF_BASE, y: BASE_Y }, SUMMIT, { x: SUMMIT.x + HALF_BASE, y: BASE_Y }]),
    ice: [polygonPath(left), polygonPath(right)],
    meltZone: [polygonPath(meltLeft), polygonPath(meltRight)],
    snowLineY: snowLine(snoutY),
    meltwater,
    meltwaterPoints,
    iceArea: area(left) + area(right),
  };
}

