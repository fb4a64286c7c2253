import { roundHalfUp } from '../../../lib/format';
import { yAtX, type SegmentPath } from '../../shared/geometry';
import { pt, type Point } from '../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../shared/lab/model';

export type InfiltrationKey = 'r' | 'v' | 'p';

export const INFILTRATION_CONFIG: LabConfig<InfiltrationKey> = {
  id: 'infiltration-runoff-lab',
  title: '土壤下渗与坡面径流',
  description: '比较降雨强度、植被覆盖和土壤颗粒对下渗、坡面径流和水土流失的影响。',
  facts: ['植被覆盖增加下渗减少径流', '土壤颗粒透水性影响下渗速率', '径流强度决定侵蚀风险'],
  tip: '观察降雨强度、植被覆盖和土壤颗粒透水性对下渗和径流的影响',
  badge: 'Runoff Experiment',
  tone: 'emerald',
  background: { angle: 180, stops: [['#0c4a6e'], ['#0f172a', 45], ['#3f2a12']] },
  params: [
    { key: 'r', label: '降雨强度指数', defaultValue: 64 },
    { key: 'v', label: '植被覆盖', defaultValue: 52, unit: '%' },
    { key: 'p', label: '土壤透水性指数', defaultValue: 46 },
  ],
};

export interface InfiltrationState {
  infiltration: number;
  runoff: number;
  erosion: number;
  cover: number;
}

/**
 * The rain that reaches the ground is shared between infiltration and
 * overland flow (evaporation during a storm is left out), so the two shares
 * make 100 %. Cover and open soil raise the infiltrating share; heavier rain
 * outruns the soil's intake and lowers it.
 */
export function infiltrationState({ r, v, p }: LabValues<InfiltrationKey>): InfiltrationState {
  const infiltration = clamp(0.46 * v + 0.42 * p - 0.45 * r + 50, 8, 92);
  const runoff = 100 - infiltration;
  // From the clamped runoff.
  const erosion = clamp(0.72 * runoff - 0.28 * v + 20, 6, 86);
  return { infiltration, runoff, erosion, cover: v };
}

export function infiltrationReadings(s: InfiltrationState): LabReading[] {
  return [
    { label: '下渗比例', value: `${roundHalfUp(s.infiltration)}%` },
    { label: '坡面径流比例', value: `${100 - roundHalfUp(s.infiltration)}%` },
    { label: '侵蚀风险指数', value: String(roundHalfUp(s.erosion)) },
  ];
}

// ---- Geometry: the slope surface, and what stands on it or runs over and into it ----

/** The slope's surface: two cubic segments, x rising along each. */
const SURFACE: SegmentPath = {
  from: { x: 74, y: 166 },
  segments: [
    { kind: 'cubic', c1: { x: 220, y: 144 }, c2: { x: 310, y: 208 }, to: { x: 432, y: 230 } },
    { kind: 'cubic', c1: { x: 590, y: 258 }, c2: { x: 704, y: 300 }, to: { x: 856, y: 312 } },
  ],
};
export const SOIL_BOTTOM = 382;
export const SLOPE_PATH = `M74 166 C220 144 310 208 432 230 C590 258 704 300 856 312 L856 ${SOIL_BOTTOM} L74 ${SOIL_BOTTOM}Z`;
export const SURFACE_LINE = 'M74 166 C220 144 310 208 432 230 C590 258 704 300 856 312';

/** y of the slope surface at x (x from 74 to 856). */
export function surfaceY(x: number): number {
  return yAtX(SURFACE, x, 96);
}

/** Grass tuft t: rooted on the surface at both feet, rising 24 to 36 above it. */
export function tuft(t: number): { feet: [Point, Point]; tops: [Point, Point]; d: string } {
  const x0 = 96 + 46 * t;
  const x1 = 136 + 46 * t;
  const feet: [Point, Point] = [
    { x: x0, y: surfaceY(x0) },
    { x: x1, y: surfaceY(x1) },
  ];
  const tops: [Point, Point] = [
    { x: 108 + 46 * t, y: surfaceY(108 + 46 * t) - 36 + 6 * (t % 3) },
    { x: 128 + 46 * t, y: surfaceY(128 + 46 * t) - 26 + 4 * (t % 2) },
  ];
  return { feet, tops, d: `M ${pt(feet[0])} C ${pt(tops[0])} ${pt(tops[1])} ${pt(feet[1])}` };
}

/** The overland flow: a line that lies on the surface, its lower edge touching it. */
export function runoffPoints(width: number): Point[] {
  return Array.from({ length: 25 }, (_, i) => {
    const x = 112 + ((838 - 112) * i) / 24;
    return { x, y: surfaceY(x) - width / 2 };
  });
}

export function runoffPath(width: number): string {
  return `M ${runoffPoints(width).map(pt).join(' L ')}`;
}

/** Infiltration line t: from just under the surface down into the soil, deeper with more infiltration. */
export function infiltrationLine(t: number, infiltration: number): { x: number; top: number; deep: number; shallow: number } {
  const x = 168 + 62 * t;
  const top = surfaceY(x) + 6;
  const room = SOIL_BOTTOM - 8 - top;
  return { x, top, deep: top + room * (0.3 + 0.7 * (infiltration / 90)), shallow: top + room * (0.15 + 0.35 * (infiltration / 90)) };
}
