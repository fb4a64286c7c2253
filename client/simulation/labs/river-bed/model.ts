import { roundHalfUp } from '../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../shared/lab/model';

export type RiverBedKey = 'q' | 's' | 'd';

export const RIVER_BED_CONFIG: LabConfig<RiverBedKey> = {
  id: 'river-bed-erosion-lab',
  title: '河流冲刷与河床变化',
  description: '改变流量、坡度和泥沙补给，观察河床下切、侧蚀、点坝沉积和河道摆动。模型用于演示过程，不代表真实河道工程计算。',
  facts: ['水流能量决定冲刷强度', '泥沙补给影响淤积倾向', '凹岸冲刷下切凸岸泥沙淤积'],
  tip: '观察流量、坡度和泥沙补给对河床变化的影响',
  badge: 'Flume Experiment',
  tone: 'cyan',
  background: { angle: 180, stops: [['#082f49'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'q', label: '流量指数', defaultValue: 62 },
    { key: 's', label: '河床坡度指数', defaultValue: 46 },
    { key: 'd', label: '泥沙补给指数', defaultValue: 42 },
  ],
};

export interface RiverBedState {
  /** Flow energy, a whole number. */
  energy: number;
  scour: number;
  deposition: number;
  /** Incision depth: how far scour lowers the bed, most under the bends. */
  incision: number;
  /** Bar offset: more deposition lifts the point bars. */
  barOffset: number;
}

export function riverBedState({ q, s, d }: LabValues<RiverBedKey>): RiverBedState {
  const energy = roundHalfUp(0.55 * q + 0.45 * s);
  const scour = clamp(energy - 0.35 * d, 12, 88);
  const deposition = clamp(0.72 * d - 0.25 * energy + 38, 10, 82);
  return { energy, scour, deposition, incision: 0.9 * scour, barOffset: 74 - 0.28 * deposition };
}

export function riverBedReadings(s: RiverBedState): LabReading[] {
  return [
    { label: '水流能量指数', value: String(s.energy) },
    { label: '冲刷强度指数', value: String(roundHalfUp(s.scour)) },
    { label: '淤积倾向指数', value: String(roundHalfUp(s.deposition)) },
  ];
}

// ---- Long profile: the water surface and the bed under it, downstream to the right. ----

export const PROFILE = { left: 50, right: 870, bottom: 404 } as const;
/** Pools (deep scour) lie under the bends, a bend every 270 units downstream. */
const BEND_SPACING = 270;
const FIRST_POOL = 190;

/** Water surface on the long profile (scene y): level at the upstream end, falling downstream with the bed slope. */
export function waterSurfaceY(x: number, slope: number): number {
  return 272 + 0.22 * slope * ((x - PROFILE.left) / (PROFILE.right - PROFILE.left));
}

/** 1 under a bend's pool, 0 over the riffle between two bends. */
function poolWeight(x: number): number {
  return (1 + Math.cos((2 * Math.PI * (x - FIRST_POOL)) / BEND_SPACING)) / 2;
}

/**
 * Top of the bed at x (scene y, down is deeper): a water depth over the
 * riffles, and scour deepening the bed most under the bends' pools. More
 * scour always puts the bed lower.
 */
export function bedTopY(x: number, slope: number, incision: number): number {
  return waterSurfaceY(x, slope) + 14 + incision * (0.3 + 0.7 * poolWeight(x));
}

export function bedPoints(slope: number, incision: number): Array<{ x: number; y: number }> {
  return Array.from({ length: 42 }, (_, i) => {
    const x = PROFILE.left + ((PROFILE.right - PROFILE.left) * i) / 41;
    return { x, y: bedTopY(x, slope, incision) };
  });
}

const n = (v: number) => String(roundHalfUp(v, 2));

/** The bed body: its top edge from upstream to downstream, closed along the bottom. */
export function bedPath(slope: number, incision: number): string {
  const top = bedPoints(slope, incision).map((p) => `${n(p.x)} ${n(p.y)}`);
  return `M ${PROFILE.left} ${PROFILE.bottom} L ${top.join(' L ')} L ${PROFILE.right} ${PROFILE.bottom} Z`;
}

/** The water over the bed: from the surface down to the bed top. */
export function waterPath(slope: number, incision: number): string {
  const bed = bedPoints(slope, incision);
  const surface = [...bed].reverse().map((p) => `${n(p.x)} ${n(waterSurfaceY(p.x, slope))}`);
  return `M ${bed.map((p) => `${n(p.x)} ${n(p.y)}`).join(' L ')} L ${surface.join(' L ')} Z`;
}

/**
 * Cross-section of a bend (inset, local units, y down): the deep pool under
 * the concave bank deepens with scour; the point bar on the convex bank
 * builds up with deposition.
 */
export function crossSection(scour: number, deposition: number): { bed: string; poolY: number; barY: number } {
  const poolY = 80 + 0.5 * scour;
  const barY = 120 - 0.45 * deposition;
  return {
    bed: `M 20 70 C 40 ${n(poolY)} 80 ${n(poolY)} 110 ${n(0.5 * (poolY + barY))} C 140 ${n(barY)} 180 ${n(barY)} 218 70`,
    poolY,
    barY,
  };
}
