import { formatFixed, roundHalfUp } from '../../../lib/format';
import { readableOn } from '../../../lib/display';
import type { FrameTexts } from '../../shared/model';

export const BREEZE_FRAME: FrameTexts = {
  title: '海陆风环流',
  description: '观察白天海风和夜晚陆风的形成过程，理解海陆热力差异',
  keywords: ['海陆风', '热力差异', '环流', '地方时'],
  facts: [
    '白天陆地升温快形成低压，风从海洋吹向陆地（海风）',
    '夜晚陆地降温快形成高压，风从陆地吹向海洋（陆风）',
    '海陆温差越大，风力越强',
  ],
  tip: '调节地方时和湿度滑块，观察环流方向和云量变化',
};

export const DEFAULT_HOUR = 14;
export const DEFAULT_HUMIDITY = 62;
/** One hour of the clock per second; the particles move every 80 ms. */
export const CLOCK_MS = 1000;
export const TICK_MS = 80;
export const RAIN_THRESHOLD = 72;

export function nextHour(h: number): number {
  return (h + 1) % 24;
}

/** Sun and daylight sky from 7:00 to 18:00. */
export function isDay(h: number): boolean {
  return h >= 7 && h <= 18;
}

/** Hours since the given hour of the day, in [0, 24). */
function since(h: number, from: number): number {
  return (((h - from) % 24) + 24) % 24;
}

/**
 * Land surface air temperature, °C: coldest at dawn (19 °C at 6:00), warming
 * fast to the afternoon peak (30.2 °C at 14:00), cooling fast after it and then
 * slowly through the night.
 */
export function landTemperature(h: number): number {
  const t = since(h, 6);
  if (t <= 8) return 24.6 - 5.6 * Math.cos((Math.PI * t) / 8);
  if (t <= 16) return 25.6 + 4.6 * Math.cos((Math.PI * (t - 8)) / 8);
  return 21 - (2 * (t - 16)) / 8;
}

/**
 * Sea surface air temperature, °C: water's large heat capacity keeps its
 * range to about 1 °C, lowest at 7:00 and highest at 16:00.
 */
export function seaTemperature(h: number): number {
  const t = since(h, 7);
  if (t <= 9) return 23 - 0.6 * Math.cos((Math.PI * t) / 9);
  return 23 + 0.6 * Math.cos((Math.PI * (t - 9)) / 15);
}

export type Breeze = 'sea' | 'land';

/** Warmer land means lower pressure over it: the surface wind blows in from the sea. */
export function breezeOf(land: number, sea: number): Breeze {
  return land > sea ? 'sea' : 'land';
}

export interface BreezeState {
  hour: number;
  day: boolean;
  land: number;
  sea: number;
  breeze: Breeze;
  /** 0–100, unrounded. */
  windTendency: number;
  cloudiness: number;
  windParticles: number;
  vapourParticles: number;
  clouds: number;
  raining: boolean;
}

export function breezeState(hour: number, humidity: number): BreezeState {
  const land = landTemperature(hour);
  const sea = seaTemperature(hour);
  const windTendency = Math.min(100, 10 * Math.abs(land - sea));
  const cloudiness = Math.min(100, 0.58 * humidity + 0.24 * windTendency);
  return {
    hour,
    day: isDay(hour),
    land,
    sea,
    breeze: breezeOf(land, sea),
    windTendency,
    cloudiness,
    windParticles: Math.max(6, roundHalfUp(windTendency / 8)),
    vapourParticles: roundHalfUp(humidity / 12),
    clouds: roundHalfUp(cloudiness / 22),
    raining: cloudiness > RAIN_THRESHOLD,
  };
}

/** Humidity between 45 and 73 %, wandering with a period of 2π × 1.8 s of wall-clock time. */
export function autoHumidity(nowMs: number): number {
  return 45 + roundHalfUp((28 * (1 + Math.sin(nowMs / 1800))) / 2);
}

// ---- Texts ----

export function hourText(h: number): string {
  return `${h}:00`;
}

export function sceneTitle(s: BreezeState): string {
  return `地方时 ${hourText(s.hour)} · ${s.breeze === 'sea' ? '海风环流' : '陆风环流'}`;
}

/**
 * The wind's name on the picture: "白天：海风" and "夜晚：陆风" as a rule, and
 * where the breeze lags the Sun (the sea breeze into the evening, the land
 * breeze into the morning) the time of day as it is.
 */
export function breezeLabel(s: BreezeState): string {
  return `${s.day ? '白天' : '夜晚'}：${s.breeze === 'sea' ? '海风' : '陆风'}`;
}

export function temperatureText(celsius: number): string {
  return `气温 ${formatFixed(celsius, 1)}°C`;
}

// ---- Drawing (900 × 500) ----

export const SEA_LAND_BOUNDARY_X = 450;
/** The picture's mirror line: the land breeze is the sea breeze seen in a mirror at the coast. */
const mirror = (x: number) => 2 * SEA_LAND_BOUNDARY_X - x;

export interface Circulation {
  /** Surface wind, from the high to the low. */
  surface: { x1: number; x2: number; y: number };
  /** Up over the warm side, back aloft, down over the cool side. */
  loop: string;
  /** Where the surface high and low stand (the lows aloft stand over the surface highs). */
  highX: number;
  lowX: number;
}

export function circulation(breeze: Breeze): Circulation {
  if (breeze === 'sea') {
    return {
      surface: { x1: 260, x2: 610, y: 310 },
      loop: 'M 650 300 C 650 220 620 178 548 160 L 312 160 C 250 182 224 232 224 300',
      highX: 180,
      lowX: 700,
    };
  }
  return {
    surface: { x1: 640, x2: 290, y: 310 },
    loop: 'M 238 300 C 238 220 286 176 360 160 L 600 160 C 654 184 678 236 678 300',
    highX: 720,
    lowX: 170,
  };
}

// ---- Sky and labels ----

/** Top, middle (at 55 %) and bottom of the sky: a bright day, a dark night. */
export const SKY = {
  day: ['#bae6fd', '#f0f9ff', '#fef3c7'],
  night: ['#0f172a', '#1e293b', '#334155'],
} as const satisfies Record<string, readonly [string, string, string]>;
export const SKY_MIDDLE = 0.55;
export const SCENE_HEIGHT = 500;

function mixHex(a: string, b: string, share: number): string {
  const c = (hex: string, at: number) => parseInt(hex.slice(at, at + 2), 16);
  const part = (at: number) => Math.round(c(a, at) * (1 - share) + c(b, at) * share);
  return `#${[1, 3, 5].map((at) => part(at).toString(16).padStart(2, '0')).join('')}`;
}

/** The sky's colour at height y of the scene. */
export function skyColourAt(day: boolean, y: number): string {
  const [top, middle, bottom] = day ? SKY.day : SKY.night;
  const t = Math.min(1, Math.max(0, y / SCENE_HEIGHT));
  return t <= SKY_MIDDLE ? mixHex(top, middle, t / SKY_MIDDLE) : mixHex(middle, bottom, (t - SKY_MIDDLE) / (1 - SKY_MIDDLE));
}

/** `colour` shaded to read on the sky at height y (text size up to 24 units above its baseline). */
export function skyInk(colour: string, day: boolean, y: number): string {
  const top = readableOn(colour, skyColourAt(day, y - 24));
  return readableOn(top, skyColourAt(day, y));
}

export const PRESSURE_LABEL_SIZE = 15;

export interface PressureLabel {
  text: '高压' | '低压';
  x: number;
  /** Baseline. */
  y: number;
  level: 'surface' | 'aloft';
}

/**
 * Where the highs and lows stand: at the surface under the circulation's
 * lower branch, and aloft above its upper branch and above the clouds, the
 * reverse of the surface beneath.
 */
export function pressureLabels(breeze: Breeze): PressureLabel[] {
  const c = circulation(breeze);
  return [
    { text: '高压', x: c.highX, y: 296, level: 'surface' },
    { text: '低压', x: c.lowX, y: 296, level: 'surface' },
    { text: '低压', x: c.highX, y: 90, level: 'aloft' },
    { text: '高压', x: c.lowX, y: 90, level: 'aloft' },
  ];
}

export interface Particle {
  x: number;
  y: number;
}

/** Wind particles along the surface wind, moving with it. */
export function windParticles(count: number, tick: number, breeze: Breeze): Particle[] {
  return Array.from({ length: count }, (_, k) => {
    const p = ((3 * tick + 31 * k) % 360) / 360;
    return {
      x: roundHalfUp(breeze === 'sea' ? 230 + 390 * p : 650 - 390 * p, 2),
      y: roundHalfUp(302 + 8 * Math.sin(2 * Math.PI * p + k), 2),
    };
  });
}

/** Water vapour rising and drifting towards the side where the air rises. */
export function vapourParticles(count: number, tick: number, breeze: Breeze): Particle[] {
  return Array.from({ length: count }, (_, k) => {
    const x = 180 + ((1.4 * tick + 41 * k) % 560);
    return {
      x: roundHalfUp(breeze === 'sea' ? x : mirror(x), 2),
      y: roundHalfUp(206 - ((0.8 * tick + 17 * k) % 70), 2),
    };
  });
}

/** Horizontal extent of a cloud about its origin (three ellipses). */
const CLOUD_LEFT = -30;
const CLOUD_RIGHT = 52;

/** Clouds form where the air rises: over the land in a sea breeze, over the sea in a land breeze. */
export function cloudOrigins(count: number, tick: number, breeze: Breeze): Particle[] {
  return Array.from({ length: count }, (_, k) => {
    const x = 560 + 48 * k + 8 * Math.sin(tick / 8 + k);
    return {
      x: roundHalfUp(breeze === 'sea' ? x : mirror(x) - (CLOUD_LEFT + CLOUD_RIGHT), 2),
      y: roundHalfUp(118 + 10 * Math.sin(tick / 9 + k), 2),
    };
  });
}

/** Left and right edges of a cloud drawn at `origin`. */
export function cloudSpan(origin: Particle): [number, number] {
  return [origin.x + CLOUD_LEFT, origin.x + CLOUD_RIGHT];
}
