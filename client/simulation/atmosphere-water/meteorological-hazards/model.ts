import type { FrameTexts } from '../../shared/model';

export const HAZARDS_FRAME: FrameTexts = {
  title: '气象灾害',
  description: '台风、暴雨洪涝、干旱和寒潮是我国常见的气象灾害，比较它们的成因、影响范围和防御措施',
  keywords: ['台风', '洪涝', '干旱', '寒潮', '气象灾害'],
  facts: [
    '台风是中心气压很低的热带气旋，北半球呈逆时针旋转，带来狂风、暴雨和风暴潮',
    '短时强降水或持续暴雨使河流水位超过警戒水位，低洼地区发生洪涝',
    '降水长期偏少形成干旱；强冷空气南下使气温骤降形成寒潮',
  ],
  tip: '选择一种灾害，调节它的关键条件，对照国家标准判断灾害等级',
};

export type HazardKey = 'typhoon' | 'flood' | 'drought' | 'coldWave';

// ---- Typhoon ----

/** Ambient pressure around the storm, hPa. */
export const AMBIENT_HPA = 1010;
/** Radius of the strongest winds, km. */
export const MAX_WIND_RADIUS_KM = 30;
/** Rise of the central pressure per km travelled over land, hPa (friction and the loss of warm sea water). */
export const FILLING_HPA_PER_KM = 0.1;

/** Maximum sustained wind, m/s, from the central pressure (a pressure–wind relation used for the western Pacific). */
export function maxWind(centralHpa: number): number {
  const deficit = Math.max(0, AMBIENT_HPA - centralHpa);
  return 3.446 * deficit ** 0.644;
}

/** Wind speed r km from the centre (a vortex: rising inside the eye wall, falling as 1/√r outside). */
export function windAt(r: number, vmax: number): number {
  if (r <= MAX_WIND_RADIUS_KM) return (vmax * r) / MAX_WIND_RADIUS_KM;
  return vmax * Math.sqrt(MAX_WIND_RADIUS_KM / r);
}

/** Radius within which the wind reaches `speed`, km (0 when it nowhere does). */
export function windRadius(speed: number, vmax: number): number {
  return vmax < speed ? 0 : MAX_WIND_RADIUS_KM * (vmax / speed) ** 2;
}

/** Lower bound of each Beaufort force from 0 to 17, m/s. */
const BEAUFORT = [0, 0.3, 1.6, 3.4, 5.5, 8.0, 10.8, 13.9, 17.2, 20.8, 24.5, 28.5, 32.7, 37.0, 41.5, 46.2, 51.0, 56.1];

export function beaufort(v: number): number {
  let force = 0;
  BEAUFORT.forEach((min, k) => {
    if (v >= min) force = k;
  });
  return force;
}

/** Grade of a tropical cyclone by its maximum wind (national grading). */
export function cycloneGrade(v: number): string {
  if (v >= 51.0) return '超强台风';
  if (v >= 41.5) return '强台风';
  if (v >= 32.7) return '台风';
  if (v >= 24.5) return '强热带风暴';
  if (v >= 17.2) return '热带风暴';
  if (v >= 10.8) return '热带低压';
  return '低于热带低压';
}

export interface TyphoonState {
  centralHpa: number;
  vmax: number;
  force: number;
  grade: string;
  /** Radii of force-7 and force-10 winds, km. */
  r7: number;
  r10: number;
  landed: boolean;
}

/** `seaHpa`: central pressure over the sea; `offshoreKm`: distance of the centre from the coast (negative: inland). */
export function typhoonState(seaHpa: number, offshoreKm: number): TyphoonState {
  const centralHpa = Math.min(AMBIENT_HPA - 2, seaHpa + FILLING_HPA_PER_KM * Math.max(0, -offshoreKm));
  const vmax = maxWind(centralHpa);
  return {
    centralHpa,
    vmax,
    force: beaufort(vmax),
    grade: cycloneGrade(vmax),
    r7: windRadius(13.9, vmax),
    r10: windRadius(24.5, vmax),
    landed: offshoreKm <= 0,
  };
}

/**
 * Direction of the surface wind at a point east `dx` and north `dy` of the
 * centre (km): counter-clockwise round the low (northern hemisphere), turned
 * 20° in towards it by friction. A unit vector, east and north.
 */
export function windDirection(dx: number, dy: number): { east: number; north: number } {
  const r = Math.hypot(dx, dy) || 1;
  const tangent = { east: -dy / r, north: dx / r };
  const inward = { east: -dx / r, north: -dy / r };
  const a = (20 * Math.PI) / 180;
  return { east: Math.cos(a) * tangent.east + Math.sin(a) * inward.east, north: Math.cos(a) * tangent.north + Math.sin(a) * inward.north };
}

// ---- Rainstorm and flood ----

/** Infiltration the ground keeps up with, mm/h, and what is first held back, mm. */
const INFILTRATION_MM_H = 8;
const INITIAL_LOSS_MM = 10;
export const NORMAL_STAGE_M = 2;
export const WARNING_STAGE_M = 5;
export const BANK_M = 6;
/** Rise of the river per mm of runoff from its catchment, m. */
const STAGE_PER_MM = 0.035;

/** Name of a day's rain by its 24-hour total (national grading). */
export function rainGrade(totalMm: number): string {
  if (totalMm >= 250) return '特大暴雨';
  if (totalMm >= 100) return '大暴雨';
  if (totalMm >= 50) return '暴雨';
  if (totalMm >= 25) return '大雨';
  if (totalMm >= 10) return '中雨';
  return '小雨';
}

export interface FloodState {
  totalMm: number;
  runoffMm: number;
  stage: number;
  grade: string;
  overWarning: boolean;
  overBank: boolean;
}

/** `intensity` mm/h for `hours` h (within one day). */
export function floodState(intensity: number, hours: number): FloodState {
  const totalMm = intensity * hours;
  const runoffMm = Math.max(0, (intensity - INFILTRATION_MM_H) * hours - INITIAL_LOSS_MM);
  const stage = NORMAL_STAGE_M + STAGE_PER_MM * runoffMm;
  return { totalMm, runoffMm, stage, grade: rainGrade(totalMm), overWarning: stage >= WARNING_STAGE_M, overBank: stage >= BANK_M };
}

// ---- Drought ----

export type DroughtSpan = 'month' | 'season' | 'year';

/** Normal monthly precipitation of a monsoon-climate station, Jan–Dec, mm. */
export const NORMAL_MM: readonly number[] = [30, 45, 80, 120, 160, 220, 200, 170, 110, 70, 45, 25];

/** Months of each span: July; June–August; the whole year. */
export const SPAN_MONTHS: Readonly<Record<DroughtSpan, readonly number[]>> = {
  month: [6],
  season: [5, 6, 7],
  year: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
};

/** Upper bounds of the precipitation anomaly (%) for 轻旱, 中旱, 重旱, 特旱 on each time scale. */
const DROUGHT_BOUNDS: Readonly<Record<DroughtSpan, readonly [number, number, number, number]>> = {
  month: [-40, -60, -80, -95],
  season: [-25, -50, -70, -80],
  year: [-15, -30, -40, -45],
};
export const DROUGHT_GRADES = ['无旱', '轻旱', '中旱', '重旱', '特旱'] as const;

/** Grade by precipitation anomaly percentage `pa` (≤ 0) over the span. */
export function droughtGrade(pa: number, span: DroughtSpan): (typeof DROUGHT_GRADES)[number] {
  let grade = 0;
  DROUGHT_BOUNDS[span].forEach((bound, k) => {
    if (pa <= bound) grade = k + 1;
  });
  return DROUGHT_GRADES[grade];
}

export interface DroughtState {
  months: { month: number; normal: number; actual: number; inSpan: boolean }[];
  deficitMm: number;
  normalMm: number;
  grade: (typeof DROUGHT_GRADES)[number];
}

export function droughtState(pa: number, span: DroughtSpan): DroughtState {
  const inSpan = new Set(SPAN_MONTHS[span]);
  const months = NORMAL_MM.map((normal, k) => ({ month: k + 1, normal, actual: inSpan.has(k) ? normal * (1 + pa / 100) : normal, inSpan: inSpan.has(k) }));
  const normalMm = months.filter((m) => m.inSpan).reduce((a, m) => a + m.normal, 0);
  const actualMm = months.filter((m) => m.inSpan).reduce((a, m) => a + m.actual, 0);
  return { months, normalMm, deficitMm: normalMm - actualMm, grade: droughtGrade(pa, span) };
}

// ---- Cold wave ----

export interface ColdWaveState {
  /** Daily minimum temperature on days 0–3, °C. */
  minima: number[];
  drop24: number;
  drop48: number;
  drop72: number;
  lowest: number;
  grade: '未达寒潮' | '寒潮' | '强寒潮' | '超强寒潮';
}

/** Drops over 24, 48 and 72 h and the lowest minimum each grade needs (national cold-wave grading). */
const COLD_GRADES = [
  { grade: '超强寒潮', d24: 12, d48: 14, d72: 16, min: 0 },
  { grade: '强寒潮', d24: 10, d48: 12, d72: 14, min: 2 },
  { grade: '寒潮', d24: 8, d48: 10, d72: 12, min: 4 },
] as const;

/** Largest fall of the daily minimum over `days` consecutive days. */
function largestDrop(minima: readonly number[], days: number): number {
  let drop = 0;
  for (let i = 0; i + days < minima.length; i++) drop = Math.max(drop, minima[i] - minima[i + days]);
  return drop;
}

/** A cold air mass lowers the daily minimum from `startMin` by `totalDrop` °C, evenly over `days` days. */
export function coldWaveState(startMin: number, totalDrop: number, days: 1 | 2 | 3): ColdWaveState {
  const minima = [0, 1, 2, 3].map((d) => startMin - totalDrop * Math.min(1, d / days));
  const tenth = (v: number) => Math.round(v * 10) / 10;
  const drop24 = tenth(largestDrop(minima, 1));
  const drop48 = tenth(largestDrop(minima, 2));
  const drop72 = tenth(largestDrop(minima, 3));
  const lowest = Math.min(...minima);
  const hit = COLD_GRADES.find((g) => (drop24 >= g.d24 || drop48 >= g.d48 || drop72 >= g.d72) && lowest <= g.min);
  return { minima, drop24, drop48, drop72, lowest, grade: hit ? hit.grade : '未达寒潮' };
}
