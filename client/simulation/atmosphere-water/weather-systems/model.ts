import { roundHalfUp } from '../../../lib/format';
import { latticeStars, type FrameTexts, type LatticeStar } from '../../shared/model';

export const WEATHER_FRAME: FrameTexts = {
  title: '天气系统',
  description: '观察气旋、反气旋、冷锋、暖锋的结构和天气特征',
  keywords: ['气旋', '反气旋', '冷锋', '暖锋', '天气系统'],
  facts: [
    '气旋（低压）：气流辐合上升，多阴雨天气',
    '反气旋（高压）：气流下沉辐散，晴朗天气',
    '冷锋：锋后降水，过境后气温下降',
    '暖锋：锋前降水，过境后气温上升',
  ],
  tip: '切换不同天气系统，观察气流运动和天气特征的变化',
};

export const WEATHER_KEY_POINTS: readonly string[] = [
  '气旋（低压）：气流辐合上升，多阴雨天气；反气旋（高压）：气流下沉辐散，晴朗天气',
  '冷锋：冷气团主动，锋后降水，过境后气温下降、气压升高',
  '暖锋：暖气团主动，锋前降水，过境后气温上升、气压下降',
  '我国天气：夏季受副热带高压影响，冬季受冷锋影响较多',
];

export type WeatherKey = 'cyclone' | 'anticyclone' | 'cold-front' | 'warm-front';

export interface WeatherSystem {
  key: WeatherKey;
  name: string;
  pressure: string;
  airflow: string;
  weather: string;
  other: string;
}

/** In button order. */
export const SYSTEMS: readonly WeatherSystem[] = [
  { key: 'cyclone', name: '气旋（低压）', pressure: '中心气压低', airflow: '气流辐合上升', weather: '多阴雨天气', other: '北半球逆时针，南半球顺时针' },
  { key: 'anticyclone', name: '反气旋（高压）', pressure: '中心气压高', airflow: '气流下沉辐散', weather: '晴朗干燥天气', other: '北半球顺时针，南半球逆时针' },
  { key: 'cold-front', name: '冷锋', pressure: '过境时气压升高', airflow: '冷气团主动推进，暖气团被迫抬升', weather: '锋后降水，过境后气温下降', other: '移动速度快，降水时间短' },
  { key: 'warm-front', name: '暖锋', pressure: '过境时气压下降', airflow: '暖气团主动沿冷气团爬升', weather: '锋前降水，过境后气温上升', other: '移动速度慢，降水时间长' },
];

export const DEFAULT_SYSTEM: WeatherKey = 'cyclone';

export function systemByKey(key: WeatherKey): WeatherSystem {
  return SYSTEMS.find((s) => s.key === key) as WeatherSystem;
}

/** The four read-out cards, in order. */
export function systemCards(s: WeatherSystem): { label: string; text: string }[] {
  return [
    { label: '气压特征', text: s.pressure },
    { label: '气流运动', text: s.airflow },
    { label: '天气特征', text: s.weather },
    { label: '其他特点', text: s.other },
  ];
}

export const SPECKS: readonly LatticeStar[] = latticeStars({
  count: 28,
  size: [600, 350],
  step: [83, 47],
  radius: [0.8, 1, 3],
  opacity: [0.1, 0.04, 4],
});

// ---- Plan views (northern hemisphere, seen from above, north up) ----

export interface Point {
  x: number;
  y: number;
}

export interface Segment {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export const CENTRE: Point = { x: 300, y: 175 };

/** Turning sense as seen on screen. */
export type ScreenSense = 'clockwise' | 'counter-clockwise';

/**
 * SVG's y grows downward, so a growing angle θ in (cos θ, sin θ) turns
 * clockwise on screen. Air spirals into a northern-hemisphere low
 * counter-clockwise and out of a high clockwise.
 */
export const CYCLONE_SENSE: ScreenSense = 'counter-clockwise';
export const ANTICYCLONE_SENSE: ScreenSense = 'clockwise';

/** How far round the centre an arrow turns between its ends, radians. */
const SWIRL = 0.34;
const OUTER_R = 120;
const INNER_R = 78;

/** The angle step that turns the given way on screen. */
function turn(sense: ScreenSense): number {
  return sense === 'clockwise' ? SWIRL : -SWIRL;
}

function onCircle(r: number, angle: number): Point {
  return { x: roundHalfUp(CENTRE.x + r * Math.cos(angle), 2), y: roundHalfUp(CENTRE.y + r * Math.sin(angle), 2) };
}

const ANGLES = Array.from({ length: 8 }, (_, i) => (i * Math.PI) / 4);

/** Eight arrows spiralling in from radius 120 to 78. */
export function inflowArrows(sense: ScreenSense = CYCLONE_SENSE): Segment[] {
  return ANGLES.map((t) => {
    const a = onCircle(OUTER_R, t);
    const b = onCircle(INNER_R, t + turn(sense));
    return { x1: a.x, y1: a.y, x2: b.x, y2: b.y };
  });
}

/** Eight arrows spiralling out from radius 78 to 120. */
export function outflowArrows(sense: ScreenSense = ANTICYCLONE_SENSE): Segment[] {
  return ANGLES.map((t) => {
    const a = onCircle(INNER_R, t);
    const b = onCircle(OUTER_R, t + turn(sense));
    return { x1: a.x, y1: a.y, x2: b.x, y2: b.y };
  });
}

/** The screen sense in which a segment moves round the centre (cross product, y down). */
export function senseAround(seg: Segment, centre: Point = CENTRE): ScreenSense {
  const cross = (seg.x1 - centre.x) * (seg.y2 - seg.y1) - (seg.y1 - centre.y) * (seg.x2 - seg.x1);
  return cross > 0 ? 'clockwise' : 'counter-clockwise';
}

/** Seconds per turn of the spiralling arrows. */
export const SPIN_SECONDS = 10;

/**
 * Seconds for a dashed ring to turn once so that its dashes move `distance`
 * along it every `seconds`: a turning ring looks just like running dashes, and
 * a turn is cheap to draw.
 */
export function ringTurnSeconds(r: number, distance: number, seconds: number): number {
  return (2 * Math.PI * r * seconds) / distance;
}

/** Degrees for SVG's rotate(), whose positive angles turn clockwise on screen: one full turn in the given sense. */
export function fullTurn(sense: ScreenSense): number {
  return sense === 'clockwise' ? 360 : -360;
}

/**
 * Vertical motion at the centre. Seen from above it has no direction in the
 * picture's plane, so it is drawn with the plan-view symbols: ⊙ for air
 * rising toward the viewer (the low), ⊗ for air sinking away (the high),
 * beside the centre's letter.
 */
export interface VerticalMotion {
  motion: 'rise' | 'sink';
  symbol: 'dot' | 'cross';
  at: Point;
  label: string;
}

export const VERTICAL_MOTION: Readonly<Record<'cyclone' | 'anticyclone', VerticalMotion>> = {
  cyclone: { motion: 'rise', symbol: 'dot', at: { x: 268, y: 130 }, label: '气流上升' },
  anticyclone: { motion: 'sink', symbol: 'cross', at: { x: 268, y: 130 }, label: '气流下沉' },
};

// ---- Fronts (cross-sections, cold air on the left) ----

export const GROUND_Y = 280;

export interface FrontSection {
  /** The frontal surface from where it meets the ground up to its top. */
  frontPath: string;
  coldAir: string;
  warmAir: string;
  /** Points sampled along the frontal surface, ground first. */
  surface: Point[];
  /** The front's symbols: position and the direction they face (degrees, screen), normal to the front. */
  symbols: { x: number; y: number; angle: number }[];
  /** Triangles on a cold front, half-discs on a warm front. */
  symbolShape: 'triangle' | 'semicircle';
  /** The point of the frontal surface at t ∈ [0, 1], foot to top. */
  at: (t: number) => Point;
  movement: Segment;
  /** Rain symbols: on the cold-air side of the foot, behind a cold front and ahead of a warm one. */
  rain: { x: number; y: number; size: number }[];
  rainLabel: Point;
  /** +1 moving right (towards the warm air), −1 moving left (towards the cold air). */
  heading: 1 | -1;
}

function lerp(a: Point, b: Point, t: number): Point {
  return { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t };
}

function quadratic(p0: Point, p1: Point, p2: Point, t: number): Point {
  return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t);
}

const round2 = (p: Point): Point => ({ x: roundHalfUp(p.x, 2), y: roundHalfUp(p.y, 2) });
export const SYMBOL_T = [0.16, 0.36, 0.56, 0.76];

/** Screen angle (degrees) of the normal to a direction (dx, dy) that points along `heading` in x. */
function normalFacing(dx: number, dy: number, heading: 1 | -1): number {
  const [nx, ny] = Math.sign(-dy) === heading ? [-dy, dx] : [dy, -dx];
  return (Math.atan2(ny, nx) * 180) / Math.PI;
}

/**
 * Cold front moving right: the cold wedge pushes under the warm air, so the
 * front meets the ground ahead of the cold air above it and slopes steeply
 * back over the cold air.
 */
export function coldFront(): FrontSection {
  const foot: Point = { x: 300, y: GROUND_Y };
  const top: Point = { x: 250, y: 150 };
  // Symbols face the way the front moves: out of the cold air, normal to the front.
  const normal = normalFacing(top.x - foot.x, top.y - foot.y, 1);
  return {
    frontPath: `M ${foot.x} ${foot.y} L ${top.x} ${top.y}`,
    coldAir: `M 50 ${GROUND_Y} L ${foot.x} ${foot.y} L ${top.x} ${top.y} L 50 ${top.y} Z`,
    warmAir: `M ${foot.x} ${foot.y} L 550 ${GROUND_Y} L 550 100 L 50 100 L 50 ${top.y} L ${top.x} ${top.y} Z`,
    surface: [0, 0.25, 0.5, 0.75, 1].map((t) => round2(lerp(foot, top, t))),
    symbols: SYMBOL_T.map((t) => ({ ...round2(lerp(foot, top, t)), angle: roundHalfUp(normal, 2) })),
    symbolShape: 'triangle',
    at: (t) => lerp(foot, top, t),
    movement: { x1: 200, y1: 300, x2: 350, y2: 300 },
    rain: [
      { x: 200, y: 130, size: 24 },
      { x: 240, y: 100, size: 20 },
    ],
    rainLabel: { x: 180, y: 90 },
    heading: 1,
  };
}

/**
 * Warm front moving left: the warm air climbs a long, gentle slope over the
 * retreating cold wedge ahead of it; the cold air ends at the front.
 */
export function warmFront(): FrontSection {
  const foot: Point = { x: 300, y: GROUND_Y };
  const bend: Point = { x: 190, y: 252 };
  const top: Point = { x: 90, y: 150 };
  return {
    frontPath: `M ${foot.x} ${foot.y} Q ${bend.x} ${bend.y} ${top.x} ${top.y}`,
    coldAir: `M 50 ${GROUND_Y} L ${foot.x} ${foot.y} Q ${bend.x} ${bend.y} ${top.x} ${top.y} L 50 ${top.y} Z`,
    warmAir: `M ${foot.x} ${foot.y} L 550 ${GROUND_Y} L 550 100 L 50 100 L 50 ${top.y} L ${top.x} ${top.y} Q ${bend.x} ${bend.y} ${foot.x} ${foot.y} Z`,
    surface: [0, 0.25, 0.5, 0.75, 1].map((t) => round2(quadratic(foot, bend, top, t))),
    // Half-discs facing the way the front moves (into the cold air), normal to the curved front at each.
    symbols: SYMBOL_T.map((t) => {
      const dx = 2 * (1 - t) * (bend.x - foot.x) + 2 * t * (top.x - bend.x);
      const dy = 2 * (1 - t) * (bend.y - foot.y) + 2 * t * (top.y - bend.y);
      return { ...round2(quadratic(foot, bend, top, t)), angle: roundHalfUp(normalFacing(dx, dy, -1), 2) };
    }),
    symbolShape: 'semicircle',
    at: (t) => quadratic(foot, bend, top, t),
    movement: { x1: 350, y1: 300, x2: 200, y2: 300 },
    rain: [
      { x: 150, y: 130, size: 20 },
      { x: 100, y: 150, size: 18 },
    ],
    rainLabel: { x: 80, y: 100 },
    heading: -1,
  };
}

/** Mean steepness of a frontal surface: height gained per unit run. */
export function frontSteepness(f: FrontSection): number {
  const foot = f.surface[0];
  const top = f.surface[f.surface.length - 1];
  return (foot.y - top.y) / Math.abs(foot.x - top.x);
}
