import { formatFixed, roundHalfUp } from '../../../lib/format';
import { MOON_PHASE_NAMES, latticeStars, moonPhaseIndex, type FrameTexts } from '../../shared/model';

/** Days in a synodic month. */
export const SYNODIC_MONTH_DAYS = 29.53;
const D = SYNODIC_MONTH_DAYS;
const TWO_PI = 2 * Math.PI;
const RAD = Math.PI / 180;

export interface TideModel {
  lunarDay: number;
  localHour: number;
  latitude: number;
  basinAmplification: number;
  friction: number;
  lunarForce: number;
  solarForce: number;
}

export type TideModelKey = keyof TideModel;

export interface TideSlider {
  key: TideModelKey;
  label: string;
  min: number;
  max: number;
  step: number;
  unit: string;
}

export const DEFAULT_TIDE_MODEL: Readonly<TideModel> = Object.freeze({
  lunarDay: 0,
  localHour: 0,
  latitude: 25,
  basinAmplification: 55,
  friction: 25,
  lunarForce: 100,
  solarForce: 46,
});

/** The sliders of the side column, in order. */
export const TIDE_SLIDERS: readonly TideSlider[] = [
  { key: 'lunarDay', label: '朔望月日期', min: 0, max: 29.5, step: 0.1, unit: '天' },
  { key: 'localHour', label: '观测点地方时', min: 0, max: 24, step: 0.25, unit: '时' },
  { key: 'latitude', label: '观测点纬度', min: 0, max: 60, step: 1, unit: '°' },
  { key: 'basinAmplification', label: '海湾放大效应', min: 0, max: 100, step: 1, unit: '%' },
  { key: 'friction', label: '海底摩擦阻滞', min: 0, max: 80, step: 1, unit: '%' },
  { key: 'lunarForce', label: '月球引潮力', min: 50, max: 140, step: 1, unit: '%' },
  { key: 'solarForce', label: '太阳引潮力', min: 0, max: 80, step: 1, unit: '%' },
];

/** "0.0天", "25°": one decimal for fine-stepped sliders, none otherwise. */
export function sliderValueText(slider: TideSlider, value: number): string {
  return `${formatFixed(value, slider.step < 1 ? 1 : 0)}${slider.unit}`;
}

export type SiteId = 'open-sea' | 'bay' | 'shelf' | 'estuary';

export interface ObservationSite {
  id: SiteId;
  name: string;
  latitude: number;
  basinAmplification: number;
  friction: number;
  note: string;
}

export const OBSERVATION_SITES: readonly ObservationSite[] = [
  { id: 'open-sea', name: '开阔海洋', latitude: 12, basinAmplification: 8, friction: 12, note: '潮差较小，接近理想半日潮。' },
  { id: 'bay', name: '漏斗形海湾', latitude: 30, basinAmplification: 82, friction: 34, note: '海湾收窄会显著放大潮差。' },
  { id: 'shelf', name: '宽浅大陆架', latitude: 38, basinAmplification: 54, friction: 48, note: '浅海摩擦使高潮滞后、曲线变形。' },
  { id: 'estuary', name: '河口潮汐站', latitude: 24, basinAmplification: 70, friction: 58, note: '河口地形与摩擦共同影响潮位。' },
];

export function observationSite(id: SiteId): ObservationSite {
  return OBSERVATION_SITES.find((site) => site.id === id) ?? OBSERVATION_SITES[0];
}

/**
 * The site whose latitude, amplification and friction the model runs with,
 * or null when the sliders hold other values: the picker shows what the model
 * computes, never a site it is not computing.
 */
export function siteOf(model: Pick<TideModel, 'latitude' | 'basinAmplification' | 'friction'>): ObservationSite | null {
  return (
    OBSERVATION_SITES.find(
      (site) => site.latitude === model.latitude && site.basinAmplification === model.basinAmplification && site.friction === model.friction,
    ) ?? null
  );
}

/** The picker's entry while no site matches the sliders. */
export const CUSTOM_SITE = { name: '自定义', note: '纬度、海湾放大效应或海底摩擦阻滞为自定义数值，不对应上列观察点。' } as const;

/** Picking a site sets its three values and keeps the rest of the model. */
export function applySite(model: TideModel, id: SiteId): TideModel {
  const site = observationSite(id);
  return { ...model, latitude: site.latitude, basinAmplification: site.basinAmplification, friction: site.friction };
}

export interface MoonPhase {
  name: string;
  description: string;
}

const PHASE_DESCRIPTIONS: readonly string[] = [
  '太阳—月球—地球接近一线，月球亮面背向地球。',
  '右侧出现细窄亮弧。',
  '日地月约成直角，右半边月面明亮。',
  '亮面大于半圆，接近满月。',
  '太阳—地球—月球接近一线，面向地球的月面最亮。',
  '满月后亮面开始减小。',
  '日地月约成直角，左半边月面明亮。',
  '接近下一次朔月，只剩左侧亮弧。',
];

export const TIDE_MOON_PHASES: readonly MoonPhase[] = MOON_PHASE_NAMES.map((name, i) => ({ name, description: PHASE_DESCRIPTIONS[i] }));

// ---- Astronomy of the teaching model ----

/** A day of the month brought into [0, D). */
export function wrapLunarDay(day: number): number {
  return ((day % D) + D) % D;
}

/**
 * The Moon's angle around the Earth, counted counter-clockwise on screen (seen
 * from above the North Pole the Moon goes round the way the Earth turns); at
 * day 0 it stands on the Sun's side (π, the Sun being to the left).
 */
export function moonAngle(lunarDay: number): number {
  return Math.PI + (TWO_PI * wrapLunarDay(lunarDay)) / D;
}

/**
 * The Moon's age at local hour t of the shown day: `lunarDay` is its age at
 * 0 时, and it moves on through the day, which makes the lunar tide come back
 * every 12 h 25 min rather than every 12 h.
 */
export function moonAge(model: Pick<TideModel, 'lunarDay'>, hour: number): number {
  return model.lunarDay + hour / 24;
}

/** The phase angle ψ in [0, 2π). */
export function tidePhaseAngle(lunarDay: number): number {
  return (TWO_PI * wrapLunarDay(lunarDay)) / D;
}

export function tideMoonPhase(lunarDay: number): MoonPhase {
  return TIDE_MOON_PHASES[moonPhaseIndex(tidePhaseAngle(lunarDay))];
}

/** Strength of the combined lunar and solar tide relative to their sum (1 = aligned). */
export function springNeapFactor(model: Pick<TideModel, 'lunarDay' | 'lunarForce' | 'solarForce'>): number {
  const s = model.lunarForce / 100;
  const a = model.solarForce / 100;
  const psi = tidePhaseAngle(model.lunarDay);
  const sum = s + a;
  // Both forces at zero cannot happen with the slider ranges; treat it as aligned rather than divide by zero.
  if (sum === 0) return 1;
  return Math.sqrt(Math.max(0, s * s + a * a + 2 * s * a * Math.cos(2 * psi))) / sum;
}

export interface TideType {
  name: '大潮' | '中潮' | '小潮';
  description: string;
}

export function tideType(factor: number): TideType {
  if (factor > 0.82) return { name: '大潮', description: '太阳潮与月球潮同向叠加，潮差最大。' };
  if (factor < 0.46) return { name: '小潮', description: '太阳潮与月球潮近似垂直，潮差减小。' };
  return { name: '中潮', description: '处于大潮与小潮之间的过渡阶段。' };
}

/** Water level in metres at the site at local hour t. */
export function tideLevel(model: TideModel, hour: number): number {
  const alpha = siteAngle(hour);
  const mu = moonAngle(moonAge(model, hour));
  const c = Math.cos(model.latitude * RAD) ** 2;
  const x = 0.75 + model.basinAmplification / 75;
  const d = 1 - model.friction / 130;
  const f = (1.85 * model.lunarForce) / 100;
  const y = (0.82 * model.solarForce) / 46;
  const lag = (0.65 * model.friction) / 80;
  return (
    (f * Math.cos(2 * (alpha - mu - lag)) +
      y * Math.cos(2 * (alpha - Math.PI - lag)) +
      0.22 * Math.sin(4 * alpha + model.basinAmplification / 30)) *
    c *
    x *
    d
  );
}

export const CURVE_SAMPLES = 96;

export interface TideSample {
  hour: number;
  level: number;
}

export interface DailyTide {
  samples: TideSample[];
  min: number;
  max: number;
  range: number;
}

export function dailyTide(model: TideModel): DailyTide {
  const samples: TideSample[] = [];
  for (let k = 0; k <= CURVE_SAMPLES; k += 1) {
    const hour = (24 * k) / CURVE_SAMPLES;
    samples.push({ hour, level: tideLevel(model, hour) });
  }
  let min = Infinity;
  let max = -Infinity;
  for (const s of samples) {
    if (s.level < min) min = s.level;
    if (s.level > max) max = s.level;
  }
  return { samples, min, max, range: max - min };
}

/** Search step for high water: one minute. */
const HIGH_STEP = 1 / 60;

/**
 * The first high water after local hour `from`: the first maximum of the
 * level later than that hour (it may fall on the next day: 25.3 is 1.3 时
 * tomorrow), found on a one-minute grid and refined by the parabola through
 * the three samples round it. A high water at `from` itself is not "next".
 */
export function nextHighWater(model: TideModel, from: number): number {
  let before = tideLevel(model, from);
  let at = tideLevel(model, from + HIGH_STEP);
  // Two days always hold one: the longest gap between high waters is about 12 h 25 min.
  for (let k = 1; k < 48 * 60; k += 1) {
    const after = tideLevel(model, from + (k + 1) * HIGH_STEP);
    if (at > before && at >= after) {
      const curvature = before - 2 * at + after;
      const offset = curvature === 0 ? 0 : (0.5 * (before - after)) / curvature;
      return from + (k + offset) * HIGH_STEP;
    }
    before = at;
    at = after;
  }
  return from;
}

/** Direction of the combined tidal bulge (radians, counted like the Moon's angle). */
export function bulgeDirection(model: Pick<TideModel, 'lunarDay' | 'lunarForce' | 'solarForce'>): number {
  const s = model.lunarForce / 100;
  const a = model.solarForce / 100;
  const mu = moonAngle(model.lunarDay);
  return 0.5 * Math.atan2(s * Math.sin(2 * mu) + a * Math.sin(2 * Math.PI), s * Math.cos(2 * mu) + a * Math.cos(2 * Math.PI));
}

/**
 * The two high-water directions, β and β + π, told apart: the one facing the
 * Moon is the near-side high water, the other the far-side one. β itself is
 * only defined up to a half turn, so either may face the Moon.
 */
export function highWaterAngles(beta: number, mu: number): { near: number; far: number } {
  const facesMoon = Math.cos(beta - mu) >= Math.cos(beta + Math.PI - mu);
  return facesMoon ? { near: beta, far: beta + Math.PI } : { near: beta + Math.PI, far: beta };
}

export interface Point {
  x: number;
  y: number;
}

/** A point `radius` from `center` at `angle` counted counter-clockwise on screen (y points down). */
export function polar(center: Point, radius: number, angle: number): Point {
  return { x: center.x + radius * Math.cos(angle), y: center.y - radius * Math.sin(angle) };
}

/** The water outline around the Earth for one base radius: lunar plus solar tidal potential. */
export function bulgePoints(center: Point, baseRadius: number, lunarForce: number, solarForce: number, mu: number): Point[] {
  const points: Point[] = [];
  for (let deg = 0; deg < 360; deg += 4) {
    const theta = deg * RAD;
    const r = Math.max(
      baseRadius + 18,
      baseRadius + 38 + 28 * (lunarForce / 100) * Math.cos(2 * (theta - mu)) + 13 * (solarForce / 46) * Math.cos(2 * (theta - Math.PI)),
    );
    points.push(polar(center, r, theta));
  }
  return points;
}

/**
 * A smooth closed path through a ring of points: a quadratic segment to each
 * next point, its control point pulled back along the neighbours' chord.
 */
export function smoothClosedPath(points: readonly Point[]): string {
  const n = points.length;
  if (n < 3) return '';
  const one = (v: number) => formatFixed(v, 1);
  const parts = [`M ${one(points[0].x)} ${one(points[0].y)}`];
  for (let i = 0; i < n; i += 1) {
    const current = points[i];
    const next = points[(i + 1) % n];
    const after = points[(i + 2) % n];
    const cx = next.x - (after.x - current.x) / 6;
    const cy = next.y - (after.y - current.y) / 6;
    parts.push(`Q ${one(cx)} ${one(cy)} ${one(next.x)} ${one(next.y)}`);
  }
  parts.push('Z');
  return parts.join(' ');
}

/** The on-screen moon angle label, "月球 180°". */
export function moonAngleLabel(mu: number): string {
  return `月球 ${roundHalfUp(mu / RAD) % 360}°`;
}

/**
 * The observation site's angle around the Earth, counted like the Moon's: hour
 * 0 faces away from the Sun, 6 时 (sunrise) at the top, hour 12 toward the Sun,
 * turning counter-clockwise as seen from above the North Pole.
 */
export function siteAngle(localHour: number): number {
  return (TWO_PI * localHour) / 24;
}

// ---- Tide panel curve (panel-local coordinates) ----

export function curveX(hour: number): number {
  return 0.39 * (42 + (500 * hour) / 24);
}

export function curveY(level: number, tide: Pick<DailyTide, 'min' | 'range'>): number {
  return 150 - (110 * (level - tide.min)) / Math.max(tide.range, 0.1);
}

export function curvePath(tide: DailyTide): string {
  return tide.samples
    .map((s, i) => `${i === 0 ? 'M' : 'L'} ${formatFixed(curveX(s.hour), 1)} ${formatFixed(curveY(s.level, tide), 1)}`)
    .join(' ');
}

/** Faint stars of the 900 × 560 picture. */
export const TIDE_STARS = latticeStars({ count: 82, size: [900, 560], step: [113, 71], radius: [0.45, 1, 3], opacity: [0.12, 0.03, 4] });

// ---- Animation ----

export const TICK_MS = 180;
export const HOURS_PER_TICK = 0.25;
export const DAYS_PER_TICK = 0.12;
export const ORBIT_STEP = 1.5;
export const ORBIT_COUNTER_START = 80;

export function advanceHour(hour: number): number {
  return (hour + HOURS_PER_TICK) % 24;
}

/** One tick of the day animation: a quarter hour later, and past midnight the next day of the month. */
export function advanceClock(model: Pick<TideModel, 'lunarDay' | 'localHour'>): Pick<TideModel, 'lunarDay' | 'localHour'> {
  const localHour = advanceHour(model.localHour);
  return { localHour, lunarDay: localHour < model.localHour ? wrapLunarDay(model.lunarDay + 1) : model.lunarDay };
}

export function advanceLunarDay(day: number): number {
  return wrapLunarDay(day + DAYS_PER_TICK);
}

export function advanceOrbitCounter(counter: number): number {
  return (counter + ORBIT_STEP) % 365;
}

/** The Earth's angle on the revolution inset, since 春分 (the counter starts on day 80 of the year). */
export function insetAngle(counter: number): number {
  return (TWO_PI * (counter - ORBIT_COUNTER_START)) / 365;
}

/**
 * The Earth on the inset's orbit (centre (120, 90), radii 78 and 46): as in the
 * revolution view, counter-clockwise from the front at 春分, so the axis leaning
 * left leans toward the Sun at 夏至.
 */
export function insetPosition(counter: number): Point {
  const q = insetAngle(counter);
  return { x: 120 + 78 * Math.sin(q), y: 90 + 46 * Math.cos(q) };
}

// ---- Derived readouts ----

export interface TideReadout {
  phase: MoonPhase;
  factor: number;
  type: TideType;
  tide: DailyTide;
  currentLevel: number;
  /** Hour of the next high water after the current hour; past 24 it falls on the next day. */
  nextHigh: number;
  mu: number;
  psi: number;
  beta: number;
}

/** Everything shown for the model: the Moon's place, phase and bulges as they stand at the current hour. */
export function tideReadout(model: TideModel): TideReadout {
  const now = { ...model, lunarDay: moonAge(model, model.localHour) };
  const factor = springNeapFactor(now);
  return {
    phase: tideMoonPhase(now.lunarDay),
    factor,
    type: tideType(factor),
    tide: dailyTide(model),
    currentLevel: tideLevel(model, model.localHour),
    nextHigh: nextHighWater(model, model.localHour),
    mu: moonAngle(now.lunarDay),
    psi: tidePhaseAngle(now.lunarDay),
    beta: bulgeDirection(now),
  };
}

export function metresText(value: number): string {
  return `${formatFixed(value, 1)} m`;
}

/** "12.5 时"; an hour of the next day reads as its clock time (25.3 → 1.3 时). */
export function hourText(hour: number): string {
  return `${formatFixed(roundHalfUp(hour, 1) % 24, 1)} 时`;
}

export interface TideResultCard {
  label: string;
  value: string;
  hint: string;
}

export function resultCards(r: TideReadout): TideResultCard[] {
  return [
    { label: '月相', value: r.phase.name, hint: r.phase.description },
    { label: '潮汐类型', value: r.type.name, hint: r.type.description },
    { label: '潮差估计', value: metresText(r.tide.range), hint: '由月太阳引潮力、纬度、海湾放大和摩擦共同决定' },
    { label: '下一次高潮', value: hourText(r.nextHigh), hint: '半日潮地区常见一天两次高潮、两次低潮' },
  ];
}

// ---- Frame texts ----

export const TIDES_FRAME: FrameTexts = {
  title: '潮汐形成与潮位响应',
  description: '理解月球和太阳引潮力如何引起潮汐，观察不同情境下的潮位变化',
  keywords: ['潮汐', '引潮力', '大潮', '小潮', '月相'],
  facts: [
    '大潮发生在朔月和满月，太阳潮与月球潮同向叠加',
    '小潮发生在上弦和下弦，太阳潮与月球潮近似垂直',
    '半日潮地区常见一天两次高潮、两次低潮',
  ],
  tip: '比较朔月和满月：为什么月面亮暗相反，但都可能形成大潮？',
};

export const TIDE_TASKS: readonly string[] = [
  '1. 比较朔月和满月：为什么月面亮暗相反，但都可能形成大潮？',
  '2. 把朔望月日期调到上弦附近：潮位曲线的振幅为什么变小？',
  '3. 增大海湾放大效应或摩擦阻滞，观察真实海岸潮位与理想引潮势的差别。',
];

export const TIDE_MODEL_NOTE =
  '本演示用简化的半日潮模型表达教学规律：海水轮廓是月球潮和太阳潮的潮汐势叠加示意；海岸潮位曲线另按观测点地方时计算。因此它能解释“大潮/小潮”和“一天两次高潮”，但不用于实际港口预报。';
