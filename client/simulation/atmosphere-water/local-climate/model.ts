import type { FrameTexts } from '../../shared/model';

export const LOCAL_CLIMATE_FRAME: FrameTexts = {
  title: '地方性分异规律',
  description: '坡向、地形和地表覆盖不同造成局地水热条件差异，形成小气候和地方性分异',
  keywords: ['局地', '小气候', '坡向', '分异'],
  facts: [
    '白天山坡增温快，空气沿坡上升成谷风；夜晚山坡冷却快，冷空气沿坡下沉成山风',
    '夜间冷空气在谷底堆积，形成逆温；谷底暖湿空气被抬升，多夜雨',
    '气流越山后沿背风坡下沉增温，形成干热的焚风',
  ],
  tip: '拖动地方时，观察山谷风的昼夜转换；切换到焚风，比较迎风坡与背风坡同一高度的气温和湿度',
};

export type LocalMode = 'valley' | 'foehn';

// ---- Valley and mountain breezes ----

/** Slope air minus free air at the same height, °C: warmest in the early afternoon, coldest before dawn. */
export function slopeExcess(hour: number): number {
  return 3 * Math.cos((2 * Math.PI * (hour - 14)) / 24);
}

export type ValleyWind = 'valley' | 'mountain' | 'calm';

export interface ValleyState {
  hour: number;
  wind: ValleyWind;
  /** Along-slope wind speed, m/s. */
  speed: number;
  /** Depth of the cold air pooled on the valley floor, m (0 by day). */
  coldPool: number;
  /** Valley floor minus mid-slope temperature, °C: negative in an inversion. */
  inversion: number;
  nightRain: boolean;
  /** Cumulus over the ridges in the afternoon. */
  ridgeCloud: boolean;
}

/** Hours since the breeze turned down-slope (20:00). */
function hoursOfNight(hour: number): number {
  return (hour - 20 + 24) % 24;
}

export function valleyState(hour: number): ValleyState {
  const excess = slopeExcess(hour);
  const wind: ValleyWind = Math.abs(excess) < 0.6 ? 'calm' : excess > 0 ? 'valley' : 'mountain';
  const night = excess < 0;
  const coldPool = night ? Math.min(400, 40 + 36 * hoursOfNight(hour)) : 0;
  return {
    hour,
    wind,
    speed: wind === 'calm' ? 0 : 1.2 * Math.abs(excess),
    coldPool,
    inversion: night ? -0.01 * coldPool * (0.5 + Math.abs(excess) / 3) : 0.6,
    nightRain: wind === 'mountain' && coldPool >= 150,
    ridgeCloud: wind === 'valley' && excess > 2,
  };
}

/** The valley's cross-section, km across and m up: floor at 0 m, ridges at 1500 m. */
export const VALLEY = { halfWidthKm: 5, ridgeKm: 4, floorKm: 1, ridgeM: 1500, topM: 2400 } as const;

/** Height of the ground, m, at x km from the valley's axis. */
export function valleyGround(x: number): number {
  const a = Math.abs(x);
  if (a <= VALLEY.floorKm) return 0;
  if (a >= VALLEY.ridgeKm) return VALLEY.ridgeM;
  return ((a - VALLEY.floorKm) / (VALLEY.ridgeKm - VALLEY.floorKm)) * VALLEY.ridgeM;
}

export interface ModelPoint {
  /** km */
  x: number;
  /** m */
  z: number;
}

/**
 * The two circulation cells, as polylines in model units: along each slope,
 * across the top, and through the valley's middle. By day the slope legs run
 * up; at night the whole loop runs the other way.
 */
export function valleyLoops(wind: ValleyWind): ModelPoint[][] {
  const lift = 120;
  const loop = (side: 1 | -1): ModelPoint[] => {
    const slope = [1.3, 2.2, 3.1, 3.7].map((a) => ({ x: side * a, z: valleyGround(side * a) + lift }));
    const top = { x: side * 3.7, z: VALLEY.ridgeM + 500 };
    const mid = { x: side * 0.5, z: VALLEY.ridgeM + 500 };
    const down = { x: side * 0.5, z: 420 };
    const path = [...slope, top, mid, down];
    return wind === 'mountain' ? path.reverse() : path;
  };
  return wind === 'calm' ? [] : [loop(-1), loop(1)];
}

export function valleyObserve(s: ValleyState): string {
  if (s.wind === 'calm') return '山坡与谷地温差很小，风向正在转换，风力微弱。';
  if (s.wind === 'valley') return '白天山坡受热快，坡面空气比同高度谷地上空暖，沿坡上升形成谷风；谷地中部上空气流下沉，多晴朗。';
  return s.nightRain
    ? '夜晚山坡冷却快，冷空气沿坡下滑成山风，在谷底堆积形成逆温；谷地暖湿空气被抬升，容易成云致雨（夜雨）。'
    : '夜晚山坡冷却快，冷空气沿坡下滑形成山风，并开始在谷底堆积。';
}

// ---- Föhn ----

export const DRY_LAPSE = 1.0;
export const MOIST_LAPSE = 0.5;
/** Fall of the dew point in unsaturated air, °C per 100 m. */
const DEW_LAPSE = 0.2;

/** Saturation vapour pressure, hPa (Magnus). */
export function saturationPressure(t: number): number {
  return 6.112 * Math.exp((17.62 * t) / (243.12 + t));
}

export function dewPoint(t: number, rh: number): number {
  const g = Math.log(Math.max(rh, 1) / 100) + (17.62 * t) / (243.12 + t);
  return (243.12 * g) / (17.62 - g);
}

export function relativeHumidity(t: number, td: number): number {
  return Math.min(100, (100 * saturationPressure(td)) / saturationPressure(t));
}

export interface FoehnInput {
  /** Air temperature at the windward foot, °C. */
  baseTemp: number;
  /** Relative humidity there, %. */
  baseHumidity: number;
  /** Height of the ridge, m. */
  ridgeM: number;
}

export interface AirState {
  t: number;
  rh: number;
}

export interface FoehnState {
  /** Condensation level (cloud base) on the windward side, m. */
  cloudBase: number;
  /** Whether the air reaches saturation before the ridge. */
  raining: boolean;
  windward: (z: number) => AirState;
  leeward: (z: number) => AirState;
  summit: AirState;
  /** Leeward foot minus windward foot, °C. */
  warming: number;
}

export function foehn({ baseTemp, baseHumidity, ridgeM }: FoehnInput): FoehnState {
  const td0 = dewPoint(baseTemp, baseHumidity);
  // Rising air cools 1 °C/100 m and its dew point 0.2 °C/100 m: they meet 125 m up per degree of spread.
  const cloudBase = Math.max(0, ((baseTemp - td0) / (DRY_LAPSE - DEW_LAPSE)) * 100);
  const raining = ridgeM > cloudBase;
  const upT = (z: number) => (z <= cloudBase ? baseTemp - (DRY_LAPSE * z) / 100 : baseTemp - (DRY_LAPSE * cloudBase) / 100 - (MOIST_LAPSE * (z - cloudBase)) / 100);
  const upTd = (z: number) => (z <= cloudBase ? td0 - (DEW_LAPSE * z) / 100 : upT(z));
  const summitT = upT(ridgeM);
  const summitTd = upTd(ridgeM);
  const windward = (z: number): AirState => ({ t: upT(z), rh: relativeHumidity(upT(z), upTd(z)) });
  // Descending air stays unsaturated: it warms at the dry rate all the way down.
  const leeward = (z: number): AirState => {
    const t = summitT + (DRY_LAPSE * (ridgeM - z)) / 100;
    const td = summitTd + (DEW_LAPSE * (ridgeM - z)) / 100;
    return { t, rh: relativeHumidity(t, td) };
  };
  return {
    cloudBase,
    raining,
    windward,
    leeward,
    summit: windward(ridgeM),
    warming: leeward(0).t - baseTemp,
  };
}

/** The ridge's outline: x km from −30 to 30, height in m. */
export function ridgeGround(x: number, ridgeM: number): number {
  return ridgeM * Math.exp(-((x / 11) ** 2));
}

export function foehnObserve(s: FoehnState): string {
  if (!s.raining) return '气流未达到凝结高度，越山前后都按干绝热变化，背风坡山麓与迎风坡山麓气温相同，没有焚风增温。';
  return `迎风坡凝结高度以上按湿绝热减温（约 ${MOIST_LAPSE} °C/100 m）并成云降水；背风坡下沉按干绝热增温（${DRY_LAPSE} °C/100 m），山麓比迎风坡山麓高 ${s.warming.toFixed(1)} °C，空气干燥。`;
}

// ---- Model to view ----

export const SCENE = { width: 760, height: 430, left: 40, right: 720, top: 44, bottom: 400 } as const;

export interface Frame {
  xMin: number;
  xMax: number;
  zMax: number;
}

export const VALLEY_FRAME: Frame = { xMin: -VALLEY.halfWidthKm, xMax: VALLEY.halfWidthKm, zMax: VALLEY.topM };
export const FOEHN_FRAME: Frame = { xMin: -30, xMax: 30, zMax: 5200 };

export function toScreen(frame: Frame, p: ModelPoint): { x: number; y: number } {
  return {
    x: SCENE.left + ((p.x - frame.xMin) / (frame.xMax - frame.xMin)) * (SCENE.right - SCENE.left),
    y: SCENE.bottom - (p.z / frame.zMax) * (SCENE.bottom - SCENE.top),
  };
}

export function pathOf(frame: Frame, pts: readonly ModelPoint[]): string {
  return pts
    .map((p, i) => {
      const s = toScreen(frame, p);
      return `${i ? 'L' : 'M'} ${s.x.toFixed(1)} ${s.y.toFixed(1)}`;
    })
    .join(' ');
}

/** Ground outline closed at the bottom of the scene. */
export function groundPath(frame: Frame, height: (x: number) => number, steps = 60): string {
  const pts = Array.from({ length: steps + 1 }, (_, i) => {
    const x = frame.xMin + ((frame.xMax - frame.xMin) * i) / steps;
    return { x, z: height(x) };
  });
  return `${pathOf(frame, pts)} L ${SCENE.right} ${SCENE.bottom + 30} L ${SCENE.left} ${SCENE.bottom + 30} Z`;
}
