import { roundHalfUp } from '../../../../lib/format';
import { polygonPath, pt, sampleSmoothPath, smoothPath, type Point } from '../../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type DebrisKey = 'r' | 'm' | 'g';

export const DEBRIS_CONFIG: LabConfig<DebrisKey> = {
  id: 'debris-flow-lab',
  title: '泥石流启动实验',
  description: '暴雨、陡沟和松散物源同时满足时，水沙混合体快速启动并沿沟谷加速，出沟口后堆积成扇。',
  facts: ['泥石流需要暴雨、陡坡和松散物源三个条件', '启动指数超过阈值时泥石流发生'],
  tip: '调整三个变量观察泥石流启动条件',
  badge: 'Debris Flow',
  tone: 'orange',
  background: { angle: 180, stops: [['#1c1917'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'r', label: '暴雨强度指数', defaultValue: 70 },
    { key: 'm', label: '松散物源指数', defaultValue: 62 },
    { key: 'g', label: '沟谷坡度指数', defaultValue: 58 },
  ],
};

export interface DebrisState {
  /** Start index, 0 to 100. */
  index: number;
  started: boolean;
  meterColor: string;
  status: string;
  statusColor: string;
}

export function debrisState({ r, m, g }: LabValues<DebrisKey>): DebrisState {
  const index = clamp(0.45 * r + 0.38 * m + 0.32 * g - 28, 0, 100);
  const started = index > 52;
  return {
    index,
    started,
    meterColor: started ? '#f97316' : '#38bdf8',
    status: started ? '已达到启动条件' : '尚未启动',
    statusColor: started ? '#fed7aa' : '#bae6fd',
  };
}

export function debrisReadings(s: DebrisState): LabReading[] {
  return [
    { label: '启动指数', value: String(roundHalfUp(s.index)) },
    { label: '状态', value: s.status },
  ];
}

/** The plain in front of the mountains (scene y) and the gully's mouth on it. */
export const PLAIN_Y = 360;
export const GULLY_MOUTH = { x: 620, y: PLAIN_Y } as const;
/** The gully from the source area high in the mountains down to its mouth at the range front: downhill all the way. */
const GULLY_POINTS: readonly Point[] = [
  { x: 226, y: 112 },
  { x: 300, y: 196 },
  { x: 400, y: 270 },
  { x: 500, y: 318 },
  { x: 570, y: 346 },
  GULLY_MOUTH,
];
export const GULLY = smoothPath(GULLY_POINTS);
const GULLY_SAMPLES = sampleSmoothPath(GULLY_POINTS, 16);

export interface FanGeometry {
  /** Fan surface from its apex in the gully mouth out to its distal edge: thickest at the apex, thinning to nothing. */
  surface: Point[];
  /** The fan's outline, closed along the gully floor and the plain. */
  fan: string;
  /** The flow's course from the source down the gully and out over the fan, as points. */
  course: Point[];
  flow: string;
  /** Length of the fan along the plain. */
  length: number;
  /** Thickness at the apex. */
  apex: number;
}

/**
 * Where the gully opens onto the plain the flow loses its confinement and
 * slope, spreads and drops its load: the deposit is thickest at the mouth and
 * thins outward to a feather edge on the plain. Its apex reaches back up the
 * gully floor, so the flow runs straight out onto it without climbing. A
 * stronger event builds a longer, thicker fan.
 */
/** y of the ground under the fan at x: the gully floor down to the mouth, then the plain. */
export function groundY(x: number): number {
  if (x >= GULLY_MOUTH.x) return PLAIN_Y;
  for (let i = 1; i < GULLY_SAMPLES.length; i += 1) {
    const a = GULLY_SAMPLES[i - 1];
    const b = GULLY_SAMPLES[i];
    if (x >= a.x && x <= b.x) return a.y + ((x - a.x) / (b.x - a.x || 1)) * (b.y - a.y);
  }
  return GULLY_SAMPLES[0].y;
}

export function fanGeometry(index: number): FanGeometry {
  const length = 110 + 1.6 * index;
  const apex = 12 + 0.45 * index;
  // The gully floor meets the fan surface where it has come down to the apex height.
  const meet = GULLY_SAMPLES.findIndex((p) => p.y >= PLAIN_Y - apex);
  const inGully = GULLY_SAMPLES.slice(meet);
  const start = inGully[0].x;
  const end = GULLY_MOUTH.x + length;
  // Concave-up profile from the apex to a feather edge on the plain.
  const top = Array.from({ length: 17 }, (_, i) => {
    const f = i / 16;
    return { x: start + f * (end - start), y: PLAIN_Y - apex * (1 - f) ** 1.3 };
  });
  const course = [...GULLY_SAMPLES.slice(0, meet), ...top];
  return {
    surface: top,
    fan: polygonPath([...top, ...[...inGully].reverse()]),
    course,
    flow: `M ${course.map(pt).join(' L ')}`,
    length,
    apex,
  };
}
