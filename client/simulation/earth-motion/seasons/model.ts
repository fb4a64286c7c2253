import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { dot, globeFrame, surfacePoint, toScreen, type GlobeFrame, type ScreenPoint } from '../../shared/sphere';

export type SolarTermKey = 'spring' | 'summer' | 'autumn' | 'winter';

/** A key solar term; `sunAngle` is the sun's declination in degrees, north positive. */
export interface SolarTerm {
  key: SolarTermKey;
  name: string;
  date: string;
  directPoint: string;
  sunAngle: number;
}

export const SOLAR_TERMS: readonly SolarTerm[] = [
  { key: 'spring', name: '春分', date: '3月21日前后', directPoint: '赤道', sunAngle: 0 },
  { key: 'summer', name: '夏至', date: '6月22日前后', directPoint: '北回归线(23°26′N)', sunAngle: 23.5 },
  { key: 'autumn', name: '秋分', date: '9月23日前后', directPoint: '赤道', sunAngle: 0 },
  { key: 'winter', name: '冬至', date: '12月22日前后', directPoint: '南回归线(23°26′S)', sunAngle: -23.5 },
];

export function solarTerm(key: SolarTermKey): SolarTerm {
  return SOLAR_TERMS.find((term) => term.key === key) ?? SOLAR_TERMS[1];
}

export const DEFAULT_TERM: SolarTermKey = 'summer';
export const DEFAULT_LATITUDE = 40;
export const LATITUDE_MIN = -66.5;
export const LATITUDE_MAX = 66.5;
export const LATITUDE_STEP = 0.5;

/** The latitudes of the day-length table, south to north. */
export const REFERENCE_LATITUDES: readonly number[] = [-66.5, -40, -23.5, 0, 23.5, 40, 66.5];

/** "40°N", "0.5°N", "23.5°S"; the equator reads 赤道. */
export function latitudeLabel(latitude: number): string {
  if (latitude > 0) return `${latitude}°N`;
  if (latitude < 0) return `${-latitude}°S`;
  return '赤道';
}

const RAD = Math.PI / 180;

/**
 * Day length in hours at latitude φ when the sun stands overhead at δ, to one
 * decimal. Inside the polar circles the sunset equation has no solution, so
 * polar day and night are decided before it is used.
 */
export function dayLength(latitude: number, declination: number): number {
  if (Math.abs(latitude) + Math.abs(declination) >= 90) {
    return (latitude > 0 && declination > 0) || (latitude < 0 && declination < 0) ? 24 : 0;
  }
  const m = -Math.tan(latitude * RAD) * Math.tan(declination * RAD);
  if (m > 1) return 0;
  if (m < -1) return 24;
  const halfDayArc = Math.acos(m) / RAD;
  return roundHalfUp((2 * halfDayArc) / 15, 1);
}

export function nightLength(dayHours: number): number {
  return roundHalfUp(24 - dayHours, 1);
}

/** Noon sun altitude in degrees (unrounded). */
export function noonAltitude(latitude: number, declination: number): number {
  return 90 - Math.abs(latitude - declination);
}

/** Hours as shown on the cards: "14.9h", "12h", "0h". */
export function hoursText(hours: number): string {
  return `${roundHalfUp(hours, 1)}h`;
}

/** A table cell: polar day and night by name, other lengths in hours. */
export function tableCellText(dayHours: number): string {
  if (dayHours === 24) return '极昼';
  if (dayHours === 0) return '极夜';
  return hoursText(dayHours);
}

/** "73.5°" — always one decimal. */
export function altitudeText(degrees: number): string {
  return `${roundHalfUp(degrees, 1).toFixed(1)}°`;
}

/** The table cell nearest the chosen latitude is ringed when it lies within 1°. */
export function isNearLatitude(reference: number, latitude: number): boolean {
  return Math.abs(reference - latitude) < 1;
}

export interface DayLengthRow {
  latitude: number;
  label: string;
  dayHours: number;
  text: string;
}

export function dayLengthTable(declination: number): DayLengthRow[] {
  return REFERENCE_LATITUDES.map((latitude) => {
    const dayHours = dayLength(latitude, declination);
    return { latitude, label: latitudeLabel(latitude), dayHours, text: tableCellText(dayHours) };
  });
}

export interface SeasonReadout {
  directPoint: string;
  latitudeLabel: string;
  dayHours: number;
  nightHours: number;
  altitude: number;
}

export function seasonReadout(term: SolarTerm, latitude: number): SeasonReadout {
  const dayHours = dayLength(latitude, term.sunAngle);
  return {
    directPoint: term.directPoint,
    latitudeLabel: latitudeLabel(latitude),
    dayHours,
    nightHours: nightLength(dayHours),
    altitude: noonAltitude(latitude, term.sunAngle),
  };
}

// ---- Scene geometry (600 × 400 view box; Earth-relative positions are from its centre) ----

export const SUN_CENTER = { x: 100, y: 200 } as const;
export const EARTH_CENTER = { x: 400, y: 200 } as const;
export const EARTH_RADIUS = 150;
/** Half length of the drawn axis. */
const AXIS_HALF = 170;

/**
 * The picture's one frame: the sunlight comes level from the left and the
 * viewer looks square to it, so the terminator stands upright through the
 * centre; the axis, and every parallel with it, leans by the declination δ,
 * the North Pole toward the Sun when δ > 0. Latitude φ lies R·sin φ from the
 * equator along the axis, for every element alike.
 */
export function seasonsFrame(declination: number): GlobeFrame {
  const t = (declination * Math.PI) / 180;
  return globeFrame({ x: -Math.sin(t), y: Math.cos(t), z: 0 }, { x: -1, y: 0, z: 0 });
}

/** The five sun rays run from beside the Sun to the Earth's sunward side; the middle one ends on the overhead point. */
export const RAY_END_YS: readonly number[] = [0, 1, 2, 3, 4].map((s) => 80 + 60 * s);

/** Where the rays start: just clear of the Sun's glow. */
const RAY_START_X = SUN_CENTER.x + 50;

export interface SunRay {
  from: ScreenPoint;
  to: ScreenPoint;
}

/**
 * Sunlight reaching the Earth is parallel (the Sun is about 23 000 Earth
 * radii away): every ray runs level, in the picture's one sunlight direction,
 * and ends where it meets the Earth's sunward limb.
 */
export function sunRays(): SunRay[] {
  return RAY_END_YS.map((y) => {
    const dy = y - EARTH_CENTER.y;
    return { from: { x: RAY_START_X, y }, to: { x: EARTH_CENTER.x - Math.sqrt(EARTH_RADIUS ** 2 - dy ** 2), y } };
  });
}

export interface ChordLine {
  /** The parallel seen edge-on: from its sunward end to its far end. */
  from: ScreenPoint;
  to: ScreenPoint;
}

/** A parallel seen edge-on, relative to the Earth's centre. */
export function parallelChord(frame: GlobeFrame, latitude: number): ChordLine {
  return {
    from: toScreen(surfacePoint(frame, latitude, 0), EARTH_RADIUS),
    to: toScreen(surfacePoint(frame, latitude, 180), EARTH_RADIUS),
  };
}

export interface ParallelLine extends ChordLine {
  label: string;
  equator: boolean;
}

/** The reference parallels: the polar circles, the tropics and the equator. */
export const REFERENCE_PARALLELS: readonly { latitude: number; label: string }[] = [
  { latitude: 66.5, label: '66.5°N' },
  { latitude: 23.5, label: '23.5°N' },
  { latitude: 0, label: '赤道' },
  { latitude: -23.5, label: '23.5°S' },
  { latitude: -66.5, label: '66.5°S' },
];

export interface SeasonsScene {
  parallels: ParallelLine[];
  axis: { north: ScreenPoint; south: ScreenPoint };
  /** The overhead sun: on the sunward limb, at latitude δ. */
  subsolar: ScreenPoint;
  /** The chosen latitude's parallel. */
  latitudeLine: ChordLine;
}

/** Everything of the picture that moves with the declination and the chosen latitude. */
export function seasonsScene(declination: number, latitude: number): SeasonsScene {
  const frame = seasonsFrame(declination);
  return {
    parallels: REFERENCE_PARALLELS.map((p) => ({ ...parallelChord(frame, p.latitude), label: p.label, equator: p.latitude === 0 })),
    axis: { north: toScreen(frame.north, AXIS_HALF), south: toScreen(frame.north, -AXIS_HALF) },
    subsolar: toScreen(surfacePoint(frame, declination, 0), EARTH_RADIUS),
    latitudeLine: parallelChord(frame, latitude),
  };
}

/** The latitude of a point drawn on the globe's outline or on an edge-on parallel's end, in the picture's frame. */
export function drawnLatitude(declination: number, point: ScreenPoint): number {
  const p = { x: point.x / EARTH_RADIUS, y: -point.y / EARTH_RADIUS, z: 0 };
  return (Math.asin(Math.max(-1, Math.min(1, dot(p, seasonsFrame(declination).north)))) * 180) / Math.PI;
}

// ---- Frame texts ----

const SEASONS_FACTS: readonly string[] = [
  '太阳直射点在南北回归线之间往返移动，周期为一年',
  '夏至日北半球昼最长夜最短，冬至日相反',
  '春分秋分全球昼夜等长，各为12小时',
  '正午太阳高度 = 90° - |当地纬度 - 直射点纬度|',
];

export const SEASONS_FRAME: FrameTexts = {
  title: '四季的形成',
  description: '观察太阳直射点移动如何导致昼夜长短和正午太阳高度的变化',
  keywords: ['太阳直射点', '昼夜长短', '正午太阳高度', '四季变化'],
  facts: SEASONS_FACTS,
  tip: '拖动纬度滑块，观察不同纬度在不同季节的昼长变化',
};

/** The view's own key-point list: the frame's facts with the polar note as the fourth item. */
export const SEASONS_KEY_POINTS: readonly string[] = [
  ...SEASONS_FACTS.slice(0, 3),
  '极圈内有极昼极夜现象，赤道上全年昼夜等长',
  ...SEASONS_FACTS.slice(3),
];

export function tableHeading(term: SolarTerm): string {
  return `不同纬度昼长（${term.name}）`;
}

export function labelToggleText(labelsShown: boolean): string {
  return `${labelsShown ? '隐藏' : '显示'}晨昏线标注`;
}
