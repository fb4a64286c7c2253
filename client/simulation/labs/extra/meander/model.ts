import { roundHalfUp } from '../../../../lib/format';
import { distance, sampleSmoothPath, smoothPath, type Point } from '../../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type MeanderKey = 'q' | 'r' | 'h';

export const MEANDER_CONFIG: LabConfig<MeanderKey> = {
  id: 'meander-cutoff-lab',
  title: '曲流裁弯取直实验',
  description: '洪水期流量增大，凹岸侵蚀加强，曲流颈部变窄。当颈部被切穿后，主流改走捷径，旧河弯演化为牛轭湖。',
  facts: ['洪水期流量增大会加强凹岸侵蚀', '曲流颈部被切穿后主流改走捷径', '旧河弯演化为牛轭湖'],
  tip: '观察流量、河岸抗蚀性和洪水强度对裁弯取直的影响',
  badge: 'Meander Experiment',
  tone: 'cyan',
  background: { angle: 135, stops: [['#082f49'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'q', label: '流量指数', defaultValue: 58 },
    { key: 'r', label: '河岸抗蚀性指数', defaultValue: 42 },
    { key: 'h', label: '洪水强度指数', defaultValue: 64 },
  ],
};

/** Metres of ground per scene unit (the channel is about 100 m wide). */
export const NECK_METRES_PER_UNIT = 3;

/** Width of the channel band; the neck width is the land left between the two banks. */
export const CHANNEL_WIDTH = 34;
const NECK: Point = { x: 460, y: 250 };

export interface MeanderState {
  /** Concave-bank erosion. */
  erosion: number;
  /** Land left across the neck. */
  neckWidth: number;
  cut: boolean;
}

export function meanderState({ q, r, h }: LabValues<MeanderKey>): MeanderState {
  const erosion = clamp(0.42 * q + 0.5 * h - 0.22 * r, 10, 92);
  const cut = erosion > 62;
  // The neck narrows as the concave banks eat into it and is gone once cut through.
  return { erosion, neckWidth: cut ? 0 : 2 + 1.6 * (62 - erosion), cut };
}

export function meanderReadings(s: MeanderState): LabReading[] {
  return [
    { label: '颈部宽度', value: `${roundHalfUp(NECK_METRES_PER_UNIT * s.neckWidth)} m` },
    { label: '裁弯状态', value: s.cut ? '已切穿' : '继续侵蚀' },
    { label: '牛轭湖', value: s.cut ? '形成' : '未形成' },
  ];
}

/**
 * The meander drawn as an Ω loop: the channel swings down into a round loop
 * whose two limbs pass closest at the neck, `neckWidth` of land apart. Once cut
 * through, the river runs straight across the neck and the loop left behind
 * becomes a crescent oxbow lake, sealed off from the new channel at both ends.
 */
export interface MeanderGeometry {
  neckLeft: Point;
  neckRight: Point;
  /** Centre line of the whole course before the cut (entry → loop → exit). */
  loopCourse: Point[];
  /** Centre line after the cut (entry → across the neck → exit). */
  cutCourse: Point[];
  /** The channel round the loop, before the cut. */
  loopPath: string;
  /** The channel across the neck, after the cut. */
  cutPath: string;
  /** Dashed marker spanning the land across the neck, bank to bank. */
  neckMarker: string;
  shortcut: string;
  /** The abandoned loop, trimmed back from the new channel at both ends. */
  oxbow: string;
  oxbowPoints: Point[];
}

const ENTRY: readonly Point[] = [
  { x: 30, y: 214 },
  { x: 160, y: 196 },
  { x: 300, y: 202 },
];
const EXIT: readonly Point[] = [
  { x: 620, y: 202 },
  { x: 760, y: 196 },
  { x: 890, y: 214 },
];
/** The round body of the Ω: an ellipse below the neck, walked from the left limb round to the right. */
const LOOP: readonly Point[] = [200, 160, 120, 90, 60, 20, -20].map((deg) => {
  const a = (deg * Math.PI) / 180;
  return { x: 460 + 150 * Math.cos(a), y: 318 + 80 * Math.sin(a) };
});
/** Arc length of channel plugged with sediment between the oxbow and the new channel. */
const PLUG = 60;
const STEPS = 24;

function trimByLength(points: readonly Point[], length: number): Point[] {
  const from = (list: readonly Point[]) => {
    let run = 0;
    for (let i = 1; i < list.length; i += 1) {
      run += distance(list[i - 1], list[i]);
      if (run >= length) return list.slice(i);
    }
    return [];
  };
  return from([...from(points)].reverse()).reverse();
}

export function meanderGeometry(neckWidth: number): MeanderGeometry {
  const half = (neckWidth + CHANNEL_WIDTH) / 2;
  const neckLeft = { x: NECK.x - half, y: NECK.y };
  const neckRight = { x: NECK.x + half, y: NECK.y };
  const loopCourse = [...ENTRY, neckLeft, ...LOOP, neckRight, ...EXIT];
  const cutCourse = [...ENTRY, neckLeft, neckRight, ...EXIT];
  const loopSamples = sampleSmoothPath(loopCourse, STEPS);
  // Sample i·STEPS is course point i: the loop runs from the neck's left limb to its right limb.
  const start = ENTRY.length * STEPS;
  const end = (ENTRY.length + 1 + LOOP.length) * STEPS;
  const oxbowPoints = trimByLength(loopSamples.slice(start, end + 1), PLUG);
  const bank = CHANNEL_WIDTH / 2;
  const n = (v: number) => String(roundHalfUp(v, 2));
  return {
    neckLeft,
    neckRight,
    loopCourse,
    cutCourse,
    loopPath: smoothPath(loopCourse),
    cutPath: smoothPath(cutCourse),
    neckMarker: `M ${n(neckLeft.x + bank)} ${NECK.y} Q ${NECK.x} ${NECK.y - 12} ${n(neckRight.x - bank)} ${NECK.y}`,
    shortcut: `M ${n(neckLeft.x)} ${NECK.y} L ${n(neckRight.x)} ${NECK.y}`,
    oxbow: oxbowPoints.length > 1 ? `M ${oxbowPoints.map((p) => `${n(p.x)} ${n(p.y)}`).join(' L ')}` : '',
    oxbowPoints,
  };
}
