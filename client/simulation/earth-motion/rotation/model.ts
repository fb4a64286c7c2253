import { formatClock, roundHalfUp, wrapDegrees, wrapHours, wrapSignedDegrees } from '../../../lib/format';
import { CONTINENTS } from '../../shared/continents';
import { isDaytimeHour, type FrameTexts, type SpeedRange } from '../../shared/model';
import {
  frontPath,
  isFront,
  meridianPoints,
  nightPath,
  shapeOutline,
  parallelPoints,
  poleViewFrame,
  sideViewFrame,
  sunHeight,
  surfacePoint,
  terminatorPoints,
  toScreen,
  type ScreenPoint,
} from '../../shared/sphere';

/** A city marked on the rotating globe; degrees, east and north positive. */
export interface RotationCity {
  name: string;
  longitude: number;
  latitude: number;
  color: string;
}

export const ROTATION_CITIES: readonly RotationCity[] = [
  { name: '北京', longitude: 116, latitude: 39.9, color: '#ef4444' },
  { name: '伦敦', longitude: 0, latitude: 51.5, color: '#f59e0b' },
  { name: '纽约', longitude: -74, latitude: 40.7, color: '#8b5cf6' },
];

export type RotationPhase = '白昼' | '夜晚';

/** A city as it stands after the Earth has turned a degrees eastward. */
export interface RotationCityState extends RotationCity {
  /** Degrees east of the meridian facing the sun. */
  hourAngle: number;
  /** Hours in [0, 24). */
  localHour: number;
  localTime: string;
  phase: RotationPhase;
  /** Position in the 300 × 300 side-view drawing. */
  x: number;
  y: number;
  /** False while the city is behind the globe. */
  visible: boolean;
  /** Sine of the Sun's altitude at the city: positive on the lit side. */
  sunHeight: number;
}

export const TICK_MS = 40;
/** Degrees turned per tick at speed 1: 30° a second, a full turn in 12 s. */
export const DEGREES_PER_TICK = 1.2;

export const SPEED_RANGE: SpeedRange = { min: 0.5, max: 5, step: 0.5 };

/** The angle an exhibition visitor finds the globe turned to. */
export const EXHIBITION_ANGLE = 45;

export interface RotationDefaults {
  playing: boolean;
  angle: number;
  speed: number;
  labelsShown: boolean;
}

/** Start state: a course lesson starts still; an exhibition stop starts turned, playing and faster. */
export function rotationDefaults(exhibition: boolean): RotationDefaults {
  return exhibition
    ? { playing: true, angle: EXHIBITION_ANGLE, speed: 2, labelsShown: true }
    : { playing: false, angle: 0, speed: 1, labelsShown: true };
}

/** One timer tick: the angle grows by speed × 1.2°, kept in [0, 360). */
export function advanceAngle(angle: number, speed: number): number {
  // Rounded so that thousands of ticks never drift off the exact angles (e.g. 90° = 18:00 sharp).
  return wrapDegrees(roundHalfUp(angle + speed * DEGREES_PER_TICK, 6));
}

export function localHourAt(longitude: number, angle: number): number {
  return wrapHours(12 + (longitude + angle) / 15);
}

/** Day from 06:00 inclusive to 18:00 exclusive, the same rule as every earth-motion view. */
export function phaseOf(localHour: number): RotationPhase {
  return isDaytimeHour(localHour) ? '白昼' : '夜晚';
}

// ---- Side view: one frame for the surface, the light and the axis ----

/**
 * The side view at an equinox: the Sun on the left in the picture plane, the
 * North Pole tipped 23.5° toward the viewer (who stands in the plane of the
 * orbit), so the parallels show as ellipses, the terminator runs through both
 * poles along the drawn axis, and the visible face is the evening side,
 * turning from left to right.
 */
export const SIDE_FRAME = sideViewFrame({ sunSide: 'left', sunTowardViewer: 0, axisTowardViewer: 23.5 });
/** Centre and radius of the globe in the 300 × 300 drawing. */
export const SIDE_CENTER = 150;
export const SIDE_RADIUS = 124;
/** Half length of the drawn axis, in globe radii. */
const AXIS_REACH = 1.12;

const onSide = (p: ScreenPoint): ScreenPoint => ({ x: SIDE_CENTER + p.x, y: SIDE_CENTER + p.y });

export function cityState(city: RotationCity, angle: number): RotationCityState {
  const hourAngle = city.longitude + angle;
  const localHour = localHourAt(city.longitude, angle);
  const point = surfacePoint(SIDE_FRAME, city.latitude, hourAngle);
  return {
    ...city,
    hourAngle,
    localHour,
    localTime: formatClock(localHour),
    phase: phaseOf(localHour),
    ...onSide(toScreen(point, SIDE_RADIUS)),
    visible: isFront(point),
    sunHeight: sunHeight(SIDE_FRAME, point),
  };
}

export function cityStates(angle: number): RotationCityState[] {
  return ROTATION_CITIES.map((city) => cityState(city, angle));
}

/** The meridian under the overhead sun: −a in [−180, 180), to a whole degree. */
export function subsolarMeridian(angle: number): number {
  return roundHalfUp(wrapSignedDegrees(-angle));
}

/** "45°"; a value that rounds up to a full turn reads 0°. */
export function angleText(angle: number): string {
  return `${roundHalfUp(angle) % 360}°`;
}

/** "直射 -45°" */
export function subsolarHint(angle: number): string {
  return `直射 ${subsolarMeridian(angle)}°`;
}

const ROTATION_KEYWORDS: readonly string[] = ['自西向东', '逆时针', '地方时', '晨昏线', '23时56分'];

const ROTATION_FACTS: readonly string[] = [
  '地球自转方向为自西向东，从北极上空看为逆时针',
  '太阳光照方向相对固定，地表随自转依次进入白昼、黄昏、夜晚和清晨',
  '同一时刻不同经度地方时不同，经度每相差15°,地方时相差1小时',
  '自转周期为一个恒星日：23时56分4秒',
];

const COURSE_FRAME: FrameTexts = {
  title: '地球自转：方向、昼夜与地方时',
  description: '左侧光源固定，地球自西向东自转；北极俯视为逆时针。城市随经度进入白昼或夜晚。',
  keywords: ROTATION_KEYWORDS,
  facts: ROTATION_FACTS,
  tip: '观察城市如何穿过晨昏线进入白昼或夜晚',
};

const EXHIBITION_FRAME: FrameTexts = {
  title: '昼夜交替：地球自转的直观证据',
  keywords: ROTATION_KEYWORDS,
  facts: ROTATION_FACTS,
  tip: '晨昏线固定，地表随自转穿过——这就是昼夜交替的原因',
};

/** An exhibition stop has its own title and tip and no description. */
export function rotationTexts(exhibition: boolean): FrameTexts {
  return exhibition ? EXHIBITION_FRAME : COURSE_FRAME;
}

export interface RotationMetric {
  label: string;
  value: string;
  hint: string;
}

export function rotationMetrics(angle: number): RotationMetric[] {
  return [
    { label: '自转周期', value: '23h56m', hint: '一个恒星日' },
    { label: '北极俯视', value: '逆时针', hint: '自西向东' },
    { label: '角速度', value: '15°/h', hint: '除极点外全球相等' },
    { label: '当前角度', value: angleText(angle), hint: subsolarHint(angle) },
  ];
}

/** The fixed parts of the side view, relative to the globe's centre: they do not turn with the surface. */
export const SIDE_STILL = {
  equator: frontPath(parallelPoints(SIDE_FRAME, 0), SIDE_RADIUS, true),
  terminator: frontPath(terminatorPoints(SIDE_FRAME), SIDE_RADIUS),
  night: nightPath(SIDE_FRAME, SIDE_RADIUS),
  axis: {
    north: toScreen(SIDE_FRAME.north, AXIS_REACH * SIDE_RADIUS),
    south: toScreen(SIDE_FRAME.north, -AXIS_REACH * SIDE_RADIUS),
  },
};

/** Meridians every 30° of longitude. */
const MERIDIAN_LONGITUDES = Array.from({ length: 12 }, (_, k) => k * 30);

export interface SurfaceDrawing {
  /** Land shapes (null while a shape is behind the globe), even-odd filled and clipped to the disc. */
  land: (string | null)[];
  /** The visible parts of the meridians, one path. */
  meridians: string;
}

/** The turning surface of the side view after the Earth has turned `angle` degrees, relative to the globe's centre. */
export function sideSurface(angle: number): SurfaceDrawing {
  return {
    land: CONTINENTS.map((shape) => shapeOutline(SIDE_FRAME, shape, angle, SIDE_RADIUS)),
    meridians: MERIDIAN_LONGITUDES.map((lon) => frontPath(meridianPoints(SIDE_FRAME, lon + angle), SIDE_RADIUS)).join(' '),
  };
}

// ---- View from above the North Pole ----

/** Seen from above the North Pole with the Sun on the left: noon faces left and the surface turns counter-clockwise. */
export const POLE_FRAME = poleViewFrame('left');
export const POLE_CENTER = 130;
export const POLE_RADIUS = 96;

/**
 * The land seen from above the North Pole at the start, relative to the
 * centre. Seen from there the Earth's turn is a turn of the picture itself,
 * so after a turn of a° the land is this drawing rotated a° counter-clockwise.
 */
export const POLE_LAND: readonly (string | null)[] = CONTINENTS.map((shape) => shapeOutline(POLE_FRAME, shape, 0, POLE_RADIUS));

/** Where a point drawn from above the North Pole stands after the Earth has turned `angle` degrees. */
export function poleTurn(point: ScreenPoint, angle: number): ScreenPoint {
  // y points down: a counter-clockwise turn on screen.
  const t = (angle * Math.PI) / 180;
  return { x: point.x * Math.cos(t) + point.y * Math.sin(t), y: -point.x * Math.sin(t) + point.y * Math.cos(t) };
}

/** The SVG transform that turns the view from above the pole by poleTurn: its matrix holds the turned unit vectors. */
export function poleTurnTransform(angle: number): string {
  const ex = poleTurn({ x: 1, y: 0 }, angle);
  const ey = poleTurn({ x: 0, y: 1 }, angle);
  return `matrix(${ex.x} ${ex.y} ${ey.x} ${ey.y} 0 0)`;
}
