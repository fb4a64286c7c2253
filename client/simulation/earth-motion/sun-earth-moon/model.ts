import { roundHalfUp } from '../../../lib/format';
import {
  MOON_PHASE_NAMES,
  axisLeanTowardSun,
  latticeStars,
  moonPhaseIndex,
  wrapRadians,
  type FrameTexts,
  type SpeedRange,
} from '../../shared/model';

/** Days in a year and in a synodic month. */
export const YEAR_DAYS = 365.25;
export const SYNODIC_MONTH_DAYS = 29.53;

const TWO_PI = 2 * Math.PI;

export const SEASON_LABELS: readonly string[] = ['春分附近', '夏至附近', '秋分附近', '冬至附近'];

// ---- Orbits (920 × 620 view box) ----

export const SUN_POSITION = { x: 430, y: 300 } as const;
export const EARTH_ORBIT = { rx: 255, ry: 142 } as const;
export const MOON_ORBIT_RADIUS = 62;

export interface Point {
  x: number;
  y: number;
}

/** The Earth's orbital angle h since 春分. */
export function orbitAngle(day: number): number {
  return (TWO_PI * day) / YEAR_DAYS;
}

/**
 * Where the Earth stands at orbital angle h: counter-clockwise on screen (seen
 * from above the North Pole, like the Moon and every earth-motion view), from
 * the front of the orbit at 春分, so that the axis, leaning left as in the
 * revolution view, leans toward the Sun at 夏至 on the right.
 */
export function earthAt(h: number): Point {
  const y = SUN_POSITION.y + EARTH_ORBIT.ry * Math.cos(h);
  return { x: SUN_POSITION.x + EARTH_ORBIT.rx * Math.sin(h), y };
}

/** A point `radius` from `center` at `angle` counted counter-clockwise on screen (y points down). */
export function polarScreen(center: Point, radius: number, angle: number): Point {
  return { x: center.x + radius * Math.cos(angle), y: center.y - radius * Math.sin(angle) };
}

/** The direction from the Earth to the Sun, counted counter-clockwise on screen. */
export function sunDirection(earth: Point): number {
  return Math.atan2(-(SUN_POSITION.y - earth.y), SUN_POSITION.x - earth.x);
}

/** How much of the axis lean points at the Sun (−1 to 1; positive: the North Pole toward the Sun). */
export function leanTowardSun(earth: Point): number {
  return axisLeanTowardSun(earth, SUN_POSITION, EARTH_ORBIT.ry / EARTH_ORBIT.rx);
}

/** The Moon's phase angle ψ in [0, 2π). */
export function phaseAngle(day: number): number {
  return wrapRadians((TWO_PI * day) / SYNODIC_MONTH_DAYS);
}

export interface SkyState {
  day: number;
  earth: Point;
  moon: Point;
  psi: number;
  phaseIndex: number;
  phaseName: string;
  seasonLabel: string;
  /** The whole day shown in the motion panel (0 to 365). */
  dayShown: number;
}

export function skyState(day: number): SkyState {
  const h = orbitAngle(day);
  const psi = phaseAngle(day);
  const earth = earthAt(h);
  // The Moon starts on the line to the Sun (new moon) and turns the same way as the Earth, counter-clockwise.
  const moon = polarScreen(earth, MOON_ORBIT_RADIUS, sunDirection(earth) + psi);
  const phaseIndex = moonPhaseIndex(psi);
  return {
    day,
    earth,
    moon,
    psi,
    phaseIndex,
    phaseName: MOON_PHASE_NAMES[phaseIndex],
    seasonLabel: SEASON_LABELS[roundHalfUp(h / (Math.PI / 2)) % 4],
    dayShown: roundHalfUp(day),
  };
}

// ---- Animation ----

export const TICK_MS = 45;
/** Days added per tick at speed 1: 16.7 days a second, a year in about 22 s. */
export const DAYS_PER_TICK = 0.75;
export const SPEED_RANGE: SpeedRange = { min: 0.25, max: 5, step: 0.25 };
export const DEFAULT_SPEED = 1;

export function advanceDay(day: number, speed: number): number {
  const next = (day + DAYS_PER_TICK * speed) % YEAR_DAYS;
  return next < 0 ? next + YEAR_DAYS : next;
}

export function motionText(state: SkyState): string {
  return `公转第 ${state.dayShown} 天 · ${state.seasonLabel}`;
}

/** Faint background stars of the 920 × 620 picture. */
export const SKY_STARS = latticeStars({ count: 130, size: [920, 620], step: [101, 67], radius: [0.35, 1, 3], opacity: [0.16, 0.04, 5] });

// ---- Frame texts ----

/** The Moon goes round the Earth once in a sidereal month; its phases repeat in the longer synodic month. */
export const SIDEREAL_MONTH_DAYS = 27.32;
export const MONTHS_TEXT = `月球绕地球公转一周约 ${roundHalfUp(SIDEREAL_MONTH_DAYS, 1)} 天（恒星月），月相变化周期约 ${roundHalfUp(SYNODIC_MONTH_DAYS, 1)} 天（朔望月）`;
/** The motion panel's two lines under the day count. */
export const PERIOD_LINES: readonly [string, string] = [
  `月球公转约 ${roundHalfUp(SIDEREAL_MONTH_DAYS, 1)} 天（恒星月），地球公转约 365 天`,
  `月相周期约 ${roundHalfUp(SYNODIC_MONTH_DAYS, 1)} 天（朔望月）`,
];

export const SEM_FRAME: FrameTexts = {
  title: '日地月系统运动',
  description: '观察太阳、地球、月球三者的相对运动，理解月相变化和季节形成',
  keywords: ['日地月', '月相', '公转', '自转', '季节'],
  facts: [MONTHS_TEXT, '月相由太阳、地球、月球三者相对位置决定', '地轴空间指向基本保持不变，这是四季形成的重要原因'],
  tip: '本图强调关系和周期，不表达真实距离比例',
};
