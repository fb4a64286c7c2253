import { roundHalfUp, wrapDegrees } from '../../../lib/format';
import { ORBIT_AXIS_TILT, axisLeanTowardSun, latticeStars, sunRays, type FrameTexts, type SpeedRange } from '../../shared/model';

/** An equinox or solstice marked on the orbit; position relative to the Sun, y down. */
export interface OrbitMarker {
  name: string;
  date: string;
  x: number;
  y: number;
  color: string;
}

/**
 * The axis leans left all year, so the solstices stand where that lean points
 * straight at the Sun (夏至, right of it) or away from it (冬至, left); the
 * equinoxes, where it leans sideways, are at the front and the back.
 */
export const ORBIT_MARKERS: readonly OrbitMarker[] = [
  { name: '春分', date: '3月21日', x: 0, y: 122, color: '#34d399' },
  { name: '夏至', date: '6月22日', x: 185, y: 0, color: '#facc15' },
  { name: '秋分', date: '9月23日', x: 0, y: -122, color: '#fb923c' },
  { name: '冬至', date: '12月22日', x: -185, y: 0, color: '#60a5fa' },
];

export interface SeasonSegment {
  name: string;
  text: string;
  color: string;
}

const SPRING: SeasonSegment = { name: '春分前后', text: '全球昼夜近等长', color: '#34d399' };
const SUMMER: SeasonSegment = { name: '夏至前后', text: '北半球昼长夜短', color: '#facc15' };
const AUTUMN: SeasonSegment = { name: '秋分前后', text: '全球昼夜近等长', color: '#fb923c' };
const WINTER: SeasonSegment = { name: '冬至前后', text: '北半球昼短夜长', color: '#60a5fa' };

/** The segment of the marker nearest the Earth: each covers 45° either side of its marker. */
export function seasonSegment(theta: number): SeasonSegment {
  const t = wrapDegrees(theta);
  if (t >= 45 && t < 135) return SUMMER;
  if (t >= 135 && t < 225) return AUTUMN;
  if (t >= 225 && t < 315) return WINTER;
  return SPRING;
}

/** Orbit radii; the Sun stands at the centre of the drawing. */
export const ORBIT_RX = 185;
export const ORBIT_RY = 122;

/**
 * θ degrees of the year after 春分: counter-clockwise on screen (seen from
 * above the North Pole, like every earth-motion view), from the front of the
 * orbit, so the markers pass in calendar order.
 */
export function earthPosition(theta: number): { x: number; y: number } {
  const rad = (theta * Math.PI) / 180;
  const y = ORBIT_RY * Math.cos(rad);
  return { x: ORBIT_RX * Math.sin(rad), y: y === 0 ? 0 : y };
}

/** How much of the axis lean points at the Sun (−1 to 1; positive: the North Pole toward the Sun). */
export function leanTowardSun(theta: number): number {
  return axisLeanTowardSun(earthPosition(theta), { x: 0, y: 0 }, ORBIT_RY / ORBIT_RX);
}

export const TICK_MS = 40;
/** Degrees per tick at speed 1: one orbit in 32 s. */
export const DEGREES_PER_TICK = 0.45;
export const SPEED_RANGE: SpeedRange = { min: 0.5, max: 5, step: 0.5 };

export function advanceOrbit(theta: number, speed: number): number {
  // Rounded so that long runs land exactly on the markers instead of drifting past them.
  return wrapDegrees(roundHalfUp(theta + DEGREES_PER_TICK * speed, 6));
}

/** Axis tilt as drawn: the north end leans left by this many degrees. */
export const AXIS_TILT = ORBIT_AXIS_TILT;

/** The fixed star pattern of the 1000 × 560 backdrop. */
export const BACKDROP_STARS = latticeStars({ count: 58, size: [1000, 560], step: [137, 83], radius: [0.7, 0.35, 4], opacity: [0.22, 0.1, 5] });

/** Rays of the Sun: every 20°, from radius 44 to 62. */
export const SUN_RAYS = sunRays(18, 20, 44, 62);

export const REVOLUTION_FRAME: FrameTexts = {
  title: '地球公转与四季形成',
  description: '高对比轨道显示地球绕日公转，地轴空间指向保持近似不变',
  keywords: ['地球公转', '四季', '黄赤交角', '二分二至', '地轴倾斜'],
  facts: [
    '地球公转轨道近似椭圆，太阳位于椭圆的一个焦点附近',
    '地轴空间指向基本保持不变，黄赤交角约23°26′',
    '二分日全球昼夜近等长；二至日前后南北半球昼夜长短差异最明显',
  ],
  tip: '黄色光束指向地球，帮助观察太阳直射与季节变化',
};

export const REVOLUTION_INTRO =
  '高对比轨道显示地球绕日公转，地轴空间指向保持近似不变；黄色光束指向地球，帮助观察太阳直射与季节变化。';

/** The view's own key-point list (full sentences, unlike the frame's facts). */
export const REVOLUTION_KEY_POINTS: readonly string[] = [
  '地球公转轨道近似椭圆，太阳位于椭圆的一个焦点附近。',
  '地轴空间指向基本保持不变，黄赤交角约23°26′，这是四季和五带形成的重要原因。',
  '二分日全球昼夜近等长；二至日前后南北半球昼夜长短差异最明显。',
];

export interface RevolutionInfo {
  title: string;
  value: string;
  unit?: string;
}

export const REVOLUTION_INFO: readonly RevolutionInfo[] = [
  { title: '公转周期', value: '365.25', unit: '天' },
  { title: '公转方向', value: '自西向东' },
  { title: '平均速度', value: '29.8', unit: 'km/s' },
  { title: '黄赤交角', value: '23.5', unit: '°' },
];
