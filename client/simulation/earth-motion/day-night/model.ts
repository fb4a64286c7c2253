import { formatClock, roundHalfUp, wrapDegrees, wrapHours, wrapSignedDegrees } from '../../../lib/format';
import { CONTINENTS } from '../../shared/continents';
import { isDaytimeHour, latticeStars, sunRays, type FrameTexts, type SpeedRange } from '../../shared/model';
import {
  frontPath,
  isFront,
  meridianPoints,
  nightPath,
  shapeOutline,
  parallelPoints,
  sideViewFrame,
  sunHeight,
  surfacePoint,
  terminatorPoints,
  toScreen,
} from '../../shared/sphere';

/** A city on the day-night globe; degrees, east and north positive; `zone` is only a label. */
export interface DayNightCity {
  name: string;
  lon: number;
  lat: number;
  zone: number;
}

export const DAY_NIGHT_CITIES: readonly DayNightCity[] = [
  { name: '北京', lon: 116.4, lat: 39.9, zone: 8 },
  { name: '伦敦', lon: 0, lat: 51.5, zone: 0 },
  { name: '纽约', lon: -74, lat: 40.7, zone: -5 },
  { name: '东京', lon: 139.7, lat: 35.7, zone: 9 },
];

export const DEFAULT_CITY = '北京';

/** Globe radius and centre in the 920 × 540 picture. */
export const GLOBE_R = 128;
export const GLOBE_CX = 360;
export const GLOBE_CY = 265;

export const TICK_MS = 50;
/** Degrees per tick at speed 1: 24° a second, one turn in 15 s. */
export const DEGREES_PER_TICK = 1.2;
export const SPEED_RANGE: SpeedRange = { min: 0.25, max: 3, step: 0.25 };

export function advanceRotation(theta: number, speed: number): number {
  // Rounded so that long runs hit exact angles (θ = 90 is 18:00 sharp).
  return wrapDegrees(roundHalfUp(theta + speed * DEGREES_PER_TICK, 6));
}

/** Theoretical local time from longitude alone; the subsolar longitude is −θ. */
export function localHourAt(lon: number, theta: number): number {
  return wrapHours(12 + wrapSignedDegrees(lon + theta) / 15);
}

/** Daylight from 06:00 up to 18:00: the instant of sunrise is day, the instant of sunset night, as in every view. */
export function isDaytime(localHour: number): boolean {
  return isDaytimeHour(localHour);
}

/**
 * The globe at an equinox, lit from the right in the picture plane, its North
 * Pole tipped 23.5° toward the viewer (who stands in the plane of the orbit):
 * the terminator runs through both poles along the drawn axis, the parallels
 * show as ellipses, and the visible face is the morning side, turning from the
 * night on the left into the day on the right.
 */
export const GLOBE_FRAME = sideViewFrame({ sunSide: 'right', sunTowardViewer: 0, axisTowardViewer: 23.5 });

export interface Projection {
  x: number;
  y: number;
  /** Depth factor: 1 facing the viewer, 0.55 on the rim. */
  s: number;
  visible: boolean;
  /** Sine of the Sun's altitude: positive on the lit side. */
  sunHeight: number;
}

/** A point of the turning globe on screen, relative to the globe's centre: its hour angle is lon + θ. */
export function project(lon: number, lat: number, theta: number, r: number = GLOBE_R): Projection {
  const p = surfacePoint(GLOBE_FRAME, lat, lon + theta);
  return { ...toScreen(p, r), s: 0.55 + 0.45 * p.z, visible: isFront(p), sunHeight: sunHeight(GLOBE_FRAME, p) };
}

export interface DayNightCityState extends DayNightCity, Projection {
  localHour: number;
  localTime: string;
  daytime: boolean;
}

export function cityState(city: DayNightCity, theta: number): DayNightCityState {
  const localHour = localHourAt(city.lon, theta);
  return {
    ...city,
    ...project(city.lon, city.lat, theta),
    localHour,
    localTime: formatClock(localHour),
    daytime: isDaytime(localHour),
  };
}

export function cityStates(theta: number): DayNightCityState[] {
  return DAY_NIGHT_CITIES.map((city) => cityState(city, theta));
}

/** "UTC+8", "UTC+0", "UTC-5" */
export function zoneLabel(zone: number): string {
  return `UTC${zone >= 0 ? '+' : ''}${zone}`;
}

export const dayWord = (daytime: boolean): string => (daytime ? '白天' : '夜晚');
export const hemisphereWord = (daytime: boolean): string => (daytime ? '昼半球' : '夜半球');

/** Parallels drawn on the globe: the visible part of each, which stays put while the surface turns. */
export interface ParallelLine {
  lat: number;
  d: string;
  equator: boolean;
}

export const PARALLELS: readonly ParallelLine[] = [-60, -30, 0, 30, 60].map((lat) => ({
  lat,
  d: frontPath(parallelPoints(GLOBE_FRAME, lat), GLOBE_R, true),
  equator: lat === 0,
}));

export const MERIDIAN_LONGITUDES: readonly number[] = [-120, -60, 0, 60, 120];

/** The visible part of a meridian, from 75°S to 75°N, after the turn θ. */
export function meridianPath(lon: number, theta: number): string {
  return frontPath(meridianPoints(GLOBE_FRAME, lon + theta).slice(3, -3), GLOBE_R);
}

/** Land shapes after the turn θ (null while a shape is behind the globe), even-odd filled and clipped to the disc. */
export function continentPaths(theta: number): (string | null)[] {
  return CONTINENTS.map((shape) => shapeOutline(GLOBE_FRAME, shape, theta, GLOBE_R));
}

/** The terminator, the night side and the axis: fixed to the sunlight, they do not turn with the surface. */
export const GLOBE_STILL = {
  terminator: frontPath(terminatorPoints(GLOBE_FRAME), GLOBE_R),
  night: nightPath(GLOBE_FRAME, GLOBE_R),
  axis: {
    north: toScreen(GLOBE_FRAME.north, GLOBE_R + 22),
    south: toScreen(GLOBE_FRAME.north, -(GLOBE_R + 22)),
  },
};

/** Faint blue dots of the 920 × 540 sky. */
export const BACKDROP_DOTS = latticeStars({ count: 100, size: [920, 540], step: [91, 57], radius: [0.4, 1, 3], opacity: [0.06, 0.02, 5] });

/** Sun rays: 14 of them, one every 25.7°, from 62 to 88 units out. */
export const SUN_RAYS = sunRays(14, 25.7, 62, 88);

export const DAY_NIGHT_FRAME: FrameTexts = {
  title: '昼夜交替与地方时',
  description: '太阳光从右侧照射，地球自西向东自转。地表城市随经线转入昼半球或夜半球，地方时同步变化。',
  keywords: ['昼夜交替', '地方时', '晨昏线', '地球自转'],
  facts: ['昼夜交替的根本原因是地球不透明、不发光，并且持续自转', '晨昏线是昼半球和夜半球的分界线', '经度每相差 15°，地方时相差 1 小时'],
  tip: '点击地球上的城市点可切换观察对象',
};
export const DAY_NIGHT_FOCUS = '晨昏线相对太阳光方向固定，地球自转使不同经度依次经历日出、正午、日落和午夜。';
export const DAY_NIGHT_KEY_POINTS: readonly string[] = [
  '昼夜交替的根本原因是地球不透明、不发光，并且持续自转。',
  '晨昏线是昼半球和夜半球的分界线，顺着自转方向进入昼半球为晨线，离开昼半球为昏线。',
  '经度每相差 15°，地方时相差 1 小时；东边地点时间更早进入新的一天。',
];
