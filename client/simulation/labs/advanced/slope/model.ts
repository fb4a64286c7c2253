import { roundHalfUp } from '../../../../lib/format';
import { num, polygonPath, type Point } from '../../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type SlopeKey = 'a' | 'i' | 'v';

export const SLOPE_CONFIG: LabConfig<SlopeKey> = {
  id: 'slope-failure-lab',
  title: '滑坡触发实验',
  description: '坡度增大、降雨入渗削弱抗剪强度，植被根系提供加固。安全系数低于阈值时，滑动面贯通并发生滑坡。',
  facts: ['坡度是影响滑坡的重要因素', '降雨入渗会降低土体抗剪强度', '植被根系可以加固坡体'],
  tip: '观察坡度、降雨和植被根系对滑坡风险的综合影响',
  badge: 'Slope Failure',
  tone: 'rose',
  background: { angle: 180, stops: [['#164e63'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'a', label: '坡度', defaultValue: 45, min: 20, max: 60, unit: '°' },
    { key: 'i', label: '降雨入渗指数', defaultValue: 58 },
    { key: 'v', label: '植被根系指数', defaultValue: 34 },
  ],
};

export interface SlopeState {
  safety: number;
  risk: number;
  failed: boolean;
  meterColor: string;
  status: string;
  statusColor: string;
}

/** The slope angle, 20° to 60°, as the 10–90 index the stability formula weighs. */
function angleIndex(degrees: number): number {
  return 10 + 2 * (degrees - 20);
}

export function slopeState({ a, i, v }: LabValues<SlopeKey>): SlopeState {
  const safety = clamp(104 - 0.52 * angleIndex(a) - 0.48 * i + 0.42 * v, 4, 96);
  const risk = 100 - safety;
  const failed = risk > 58;
  return {
    safety,
    risk,
    failed,
    meterColor: failed ? '#ef4444' : '#22c55e',
    status: failed ? '滑动面贯通' : '坡体暂稳',
    statusColor: failed ? '#fecaca' : '#bbf7d0',
  };
}

export function slopeReadings(s: SlopeState): LabReading[] {
  return [
    { label: '失稳风险指数', value: String(roundHalfUp(s.risk, 1)) },
    { label: '状态', value: s.status },
  ];
}

// ---- Geometry: the hillside faces left; its toe is on the left, the plateau on the right. ----

export const GROUND_Y = 326;
export const PLATEAU_Y = 150;
const TOE: Point = { x: 250, y: GROUND_Y };
const RIGHT = 920;

/** Angle of the slope face, in degrees: the slider's angle itself (the scene scales x and y alike). */
export function faceAngle(a: number): number {
  return a;
}

export interface SlopeGeometry {
  toe: Point;
  crest: Point;
  /** The intact hill. */
  hill: string;
  /** The sky above the ground surface (where rain shows). */
  sky: string;
  /** The hill with the scar left where the mass slid out. */
  scarredHill: string;
  /** The potential sliding surface, from near the toe to the plateau behind the crest. */
  slipPoints: Point[];
  slip: string;
  /** The sliding mass in place (between the ground surface and the sliding surface). */
  mass: string;
  massPoints: Point[];
  /** Centre of the sliding circle, out in the air above the face. */
  centre: Point;
  /**
   * The slump of the failed mass: a rotation about the circle's centre, in SVG
   * degrees, that carries it down along its own sliding surface towards the toe.
   */
  slumpAngle: number;
  /** The failed mass after the slump. */
  slumpedPoints: Point[];
  /** The shake while it slides: a further small turn the same way. */
  shakeAngle: number;
  /** Root arcs reaching into the soil under the face. */
  roots: string[];
}

/** `p` turned by `degrees` about `c` (SVG sense: positive turns clockwise on screen). */
export function rotate(p: Point, c: Point, degrees: number): Point {
  const t = (degrees * Math.PI) / 180;
  const dx = p.x - c.x;
  const dy = p.y - c.y;
  return { x: c.x + dx * Math.cos(t) - dy * Math.sin(t), y: c.y + dx * Math.sin(t) + dy * Math.cos(t) };
}

/** y of the ground surface (face, then plateau) at x, for the intact hill. */
export function surfaceAt(g: Pick<SlopeGeometry, 'toe' | 'crest'>, x: number): number {
  if (x <= g.toe.x) return GROUND_Y;
  if (x >= g.crest.x) return PLATEAU_Y;
  return g.toe.y + ((x - g.toe.x) / (g.crest.x - g.toe.x)) * (g.crest.y - g.toe.y);
}

/**
 * A rotational slide: the sliding surface is a circular arc from low on the
 * face to the plateau behind the crest, its centre out in the air above the
 * face, so the arc dips into the hill.
 */
export function slopeGeometry(a: number, risk: number): SlopeGeometry {
  const theta = (faceAngle(a) * Math.PI) / 180;
  const crest = { x: TOE.x + (GROUND_Y - PLATEAU_Y) / Math.tan(theta), y: PLATEAU_Y };
  const lower = { x: TOE.x + 0.12 * (crest.x - TOE.x), y: TOE.y + 0.12 * (crest.y - TOE.y) };
  const upper = { x: crest.x + 70, y: PLATEAU_Y };
  const chord = Math.hypot(upper.x - lower.x, upper.y - lower.y);
  const mid = { x: (lower.x + upper.x) / 2, y: (lower.y + upper.y) / 2 };
  const u = { x: (upper.x - lower.x) / chord, y: (upper.y - lower.y) / chord };
  const out = { x: u.y, y: -u.x }; // away from the hill: up and towards the toe
  const r = 0.75 * chord;
  const h = Math.sqrt(r * r - (chord / 2) ** 2);
  const centre = { x: mid.x + out.x * h, y: mid.y + out.y * h };
  const a0 = Math.atan2(lower.y - centre.y, lower.x - centre.x);
  let a1 = Math.atan2(upper.y - centre.y, upper.x - centre.x);
  // The minor arc, the one that bulges away from the centre into the hill.
  if (a1 - a0 > Math.PI) a1 -= 2 * Math.PI;
  if (a0 - a1 > Math.PI) a1 += 2 * Math.PI;
  const slipPoints = Array.from({ length: 25 }, (_, k) => {
    const t = a0 + ((a1 - a0) * k) / 24;
    // On a gentle slope the arc would dive under the plain; there it runs along a weak layer just above it.
    return { x: centre.x + r * Math.cos(t), y: Math.min(centre.y + r * Math.sin(t), GROUND_Y - 6) };
  });
  const massPoints = [lower, crest, upper, ...slipPoints.slice(1, -1).reverse()];
  // Turning from the upper end of the arc towards its lower end; smaller turns
  // when a full one would push the toe of the mass under the plain.
  const sense = Math.sign(a0 - a1);
  const shakeAngle = sense * 2;
  const lowestAt = (angle: number) => Math.max(...massPoints.map((p) => rotate(p, centre, angle).y));
  let slumpAngle = (sense * risk) / 6;
  while (lowestAt(slumpAngle + shakeAngle) > GROUND_Y && Math.abs(slumpAngle) > 0.5) slumpAngle *= 0.8;
  const slumpedPoints = massPoints.map((p) => rotate(p, centre, slumpAngle));
  const roots = Array.from({ length: 12 }, (_, k) => {
    const f = 0.1 + 0.07 * k;
    const p = { x: TOE.x + f * (crest.x - TOE.x), y: TOE.y + f * (crest.y - TOE.y) };
    return `M ${num(p.x)} ${num(p.y + 2)} C ${num(p.x - 8)} ${num(p.y + 16)} ${num(p.x + 10)} ${num(p.y + 24)} ${num(p.x + 2)} ${num(p.y + 38)}`;
  });
  return {
    toe: TOE,
    crest,
    hill: polygonPath([TOE, crest, { x: RIGHT, y: PLATEAU_Y }, { x: RIGHT, y: GROUND_Y }]),
    sky: polygonPath([{ x: 0, y: 0 }, { x: RIGHT, y: 0 }, { x: RIGHT, y: PLATEAU_Y }, crest, TOE, { x: 0, y: GROUND_Y }]),
    scarredHill: polygonPath([TOE, ...slipPoints, { x: RIGHT, y: PLATEAU_Y }, { x: RIGHT, y: GROUND_Y }]),
    slipPoints,
    slip: `M ${slipPoints.map((p) => `${num(p.x)} ${num(p.y)}`).join(' L ')}`,
    mass: polygonPath(massPoints),
    massPoints,
    centre,
    slumpAngle,
    slumpedPoints,
    shakeAngle,
    roots,
  };
}
