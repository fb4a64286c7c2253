import { formatFixed, roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export const CIRCULATION_FRAME: FrameTexts = {
  title: '大气环流与气压带风带季节移动',
  description: '自动切换季节，观察太阳直射点移动、气压带风带偏移、季风和降水带变化',
  keywords: ['大气环流', '气压带', '风带', '季节移动', '季风'],
  facts: ['气压带风带随太阳直射点移动而南北移动', '北半球夏季北移，冬季南移', '海陆热力差异是季风形成的主要原因'],
  tip: '调节海陆热力差异滑块，观察季风强度和降水带的变化',
};

// ---- Months ----

export const MONTHS: readonly string[] = ['1月', '4月', '7月', '10月'];
export const DEFAULT_MONTH_INDEX = 2;
export const DEFAULT_CONTRAST = 70;
export const CAROUSEL_MS = 2200;

export function nextMonthIndex(index: number): number {
  return (index + 1) % MONTHS.length;
}

/** Day of the year of the 15th of each shown month. */
const MID_MONTH_DAY: readonly number[] = [15, 105, 196, 288];

/** Latitude of the subsolar point in the middle of the month, degrees north (Cooper's declination). */
export function subsolarLatitude(monthIndex: number): number {
  return 23.44 * Math.sin((2 * Math.PI * (284 + MID_MONTH_DAY[monthIndex])) / 365);
}

/**
 * Shift of the belt system in chart pixels, positive southward (down the
 * chart): the belts lag the Sun and reach their southernmost place in January
 * and their northernmost in July.
 */
export function beltShiftPx(monthIndex: number): number {
  if (MONTHS[monthIndex] === '1月') return 34;
  if (MONTHS[monthIndex] === '7月') return -34;
  return 0;
}

/** Chart pixels per degree of latitude. */
export const PX_PER_DEGREE = 2.2;

/** Northward shift of the equatorial low in degrees (about 15.5° at the solstice months). */
export function beltShiftDegrees(monthIndex: number): number {
  return 0 - beltShiftPx(monthIndex) / PX_PER_DEGREE;
}

/** Chart y of a latitude; the parallels never move. */
export function latitudeY(lat: number): number {
  return 260 - PX_PER_DEGREE * lat;
}

/**
 * Where a belt-system latitude lies in a month: the equatorial low moves by the
 * full shift, the subtropical highs by under half of it, the subpolar lows
 * barely, and the polar highs stay on the poles. Monotonic for shifts under
 * 45°, so the belts keep their order.
 */
export function beltLatitude(lat: number, shiftDegrees: number): number {
  const taper = 1 - Math.abs(lat) / 90;
  return lat + shiftDegrees * taper * taper;
}

export function beltY(lat: number, shiftDegrees: number): number {
  return latitudeY(beltLatitude(lat, shiftDegrees));
}

// ---- Derived readouts ----

export function monsoonStrength(monthIndex: number, contrast: number): number {
  const factor = beltShiftPx(monthIndex) === 0 ? 0.45 : 0.95;
  return roundHalfUp(contrast * factor);
}

/** The rain band's extent: both the shown value and its height in chart pixels. */
export function rainBandRange(monthIndex: number, contrast: number): number {
  return roundHalfUp(58 + Math.abs(beltShiftPx(monthIndex)) * 0.8 + contrast * 0.18);
}

export function caption(monthIndex: number): string {
  const shift = beltShiftPx(monthIndex);
  const sense = shift > 0 ? '南移' : shift < 0 ? '北移' : '接近赤道对称';
  return `${MONTHS[monthIndex]}：气压带风带整体${sense}，降水带随之移动。`;
}

/** "30°N", "60°S", "赤道". */
export function latitudeText(lat: number, decimals = 0): string {
  if (roundHalfUp(lat, decimals) === 0) return '赤道';
  return `${formatFixed(Math.abs(lat), decimals)}°${lat > 0 ? 'N' : 'S'}`;
}

// ---- Chart content ----

export const PARALLELS: readonly number[] = [90, 60, 30, 0, -30, -60, -90];

export interface PressureBelt {
  lat: number;
  name: string;
  high: boolean;
}

/** Top to bottom; highs blue, lows red. */
export const PRESSURE_BELTS: readonly PressureBelt[] = [
  { lat: 90, name: '极地高压', high: true },
  { lat: 60, name: '副极地低压', high: false },
  { lat: 30, name: '副热带高压', high: true },
  { lat: 0, name: '赤道低压', high: false },
  { lat: -30, name: '副热带高压', high: true },
  { lat: -60, name: '副极地低压', high: false },
  { lat: -90, name: '极地高压', high: true },
];

export const HIGH_COLOR = '#60a5fa';
export const LOW_COLOR = '#ef4444';

export type BeltKey = 'trades' | 'westerlies' | 'polar';

export interface WindBelt {
  key: BeltKey;
  name: string;
  color: string;
  /** Text colour: a darker shade, readable on the white chart. */
  ink: string;
  /** Belt-system latitudes bounding the belt, equator side first. */
  from: number;
  to: number;
  /** Whether the surface wind blows away from the equator. */
  poleward: boolean;
}

/**
 * Surface winds blow from the highs to the lows: from the subtropical highs
 * towards the equator (trades) and towards 60° (westerlies), and from the
 * polar highs towards 60° (polar easterlies).
 */
export const WIND_BELTS: readonly WindBelt[] = [
  { key: 'trades', name: '信风带', color: '#fb923c', ink: '#ea580c', from: 0, to: 30, poleward: false },
  { key: 'westerlies', name: '盛行西风带', color: '#c084fc', ink: '#9333ea', from: 30, to: 60, poleward: true },
  { key: 'polar', name: '极地东风带', color: '#67e8f9', ink: '#0891b2', from: 60, to: 90, poleward: false },
];

export interface Segment {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export interface WindArrow extends Segment {
  belt: BeltKey;
  /** +1 northern, −1 southern hemisphere. */
  hemisphere: 1 | -1;
}

/** Columns of the surface-wind arrows (plan view: north up, east right). */
const WIND_ARROW_X: readonly number[] = [375, 445, 515];
/** Half the arrow's run in latitude, degrees, and in longitude, chart pixels. */
const WIND_HALF_LAT = 6;
const WIND_HALF_DX = 13;

/**
 * The surface winds seen from above: the pressure gradient drives the air
 * along the meridian, the Earth's rotation turns it to the right in the
 * northern hemisphere and to the left in the southern one.
 */
export function windArrows(shiftDegrees: number): WindArrow[] {
  const arrows: WindArrow[] = [];
  for (const hemisphere of [1, -1] as const) {
    for (const belt of WIND_BELTS) {
      const mid = (hemisphere * (belt.from + belt.to)) / 2;
      // Northward component: poleward is north in the north, south in the south.
      const north = (belt.poleward ? 1 : -1) * hemisphere;
      // Deflected to the right of the motion in the north, to the left in the south.
      const east = north * hemisphere;
      const start = beltY(mid - north * WIND_HALF_LAT, shiftDegrees);
      const end = beltY(mid + north * WIND_HALF_LAT, shiftDegrees);
      for (const x of WIND_ARROW_X) {
        arrows.push({
          belt: belt.key,
          hemisphere,
          x1: x - east * WIND_HALF_DX,
          y1: roundHalfUp(start, 2),
          x2: x + east * WIND_HALF_DX,
          y2: roundHalfUp(end, 2),
        });
      }
    }
  }
  return arrows;
}

// ---- Circulation cells, as a meridional cross-section ----

/** The cross-section's columns: the ground on the left, the upper troposphere on the right. */
export const SECTION_SURFACE_X = 595;
export const SECTION_ALOFT_X = 745;

export type CellKey = 'hadley' | 'ferrel' | 'polar';

export interface CellSpec {
  key: CellKey;
  name: string;
  color: string;
  ink: string;
  /** Where the air sinks (and the surface branch starts) and where it rises. */
  sinks: number;
  rises: number;
}

export const CELLS: readonly CellSpec[] = [
  { key: 'hadley', name: '哈德莱环流', color: '#f59e0b', ink: '#d97706', sinks: 30, rises: 0 },
  { key: 'ferrel', name: '费雷尔环流', color: '#10b981', ink: '#059669', sinks: 30, rises: 60 },
  { key: 'polar', name: '极地环流', color: '#0ea5e9', ink: '#0284c7', sinks: 90, rises: 60 },
];

export interface ArrowHead {
  x: number;
  y: number;
  /** Direction of travel, degrees clockwise from +x on screen. */
  angle: number;
}

export interface CellLoop {
  key: CellKey;
  hemisphere: 1 | -1;
  /** A closed loop in the sense the air turns: along the ground, up, back aloft, down. */
  path: string;
  /** Heads at the middle of the surface branch and of the branch aloft. */
  heads: [ArrowHead, ArrowHead];
  /** The surface branch as a segment, start to end. */
  surface: Segment;
  label: { x: number; y: number };
}

/** Inset of a loop from its bounding belts, degrees, so neighbouring cells do not touch. */
const CELL_INSET = 2.5;
const CORNER = 10;

function headOf(seg: Segment): ArrowHead {
  return {
    x: roundHalfUp((seg.x1 + seg.x2) / 2, 2),
    y: roundHalfUp((seg.y1 + seg.y2) / 2, 2),
    angle: roundHalfUp((Math.atan2(seg.y2 - seg.y1, seg.x2 - seg.x1) * 180) / Math.PI, 2),
  };
}

/** A rectangle through the four corners in order, with rounded corners. */
function roundedLoop(corners: readonly [number, number][]): string {
  const n = corners.length;
  const parts: string[] = [];
  for (let i = 0; i < n; i += 1) {
    const [px, py] = corners[(i + n - 1) % n];
    const [cx, cy] = corners[i];
    const [nx, ny] = corners[(i + 1) % n];
    const inLen = Math.hypot(cx - px, cy - py);
    const outLen = Math.hypot(nx - cx, ny - cy);
    const r = Math.min(CORNER, inLen / 2, outLen / 2);
    const a = [cx - ((cx - px) / inLen) * r, cy - ((cy - py) / inLen) * r];
    const b = [cx + ((nx - cx) / outLen) * r, cy + ((ny - cy) / outLen) * r];
    const fmt = (v: number) => roundHalfUp(v, 2);
    parts.push(`${i === 0 ? 'M' : 'L'} ${fmt(a[0])} ${fmt(a[1])} Q ${fmt(cx)} ${fmt(cy)} ${fmt(b[0])} ${fmt(b[1])}`);
  }
  return `${parts.join(' ')} Z`;
}

export function cellLoops(shiftDegrees: number): CellLoop[] {
  const loops: CellLoop[] = [];
  for (const hemisphere of [1, -1] as const) {
    for (const cell of CELLS) {
      const toward = Math.sign(cell.rises - cell.sinks);
      const sinkY = beltY(hemisphere * (cell.sinks + toward * CELL_INSET), shiftDegrees);
      const riseY = beltY(hemisphere * (cell.rises - toward * CELL_INSET), shiftDegrees);
      const surface: Segment = { x1: SECTION_SURFACE_X, y1: sinkY, x2: SECTION_SURFACE_X, y2: riseY };
      const aloft: Segment = { x1: SECTION_ALOFT_X, y1: riseY, x2: SECTION_ALOFT_X, y2: sinkY };
      loops.push({
        key: cell.key,
        hemisphere,
        path: roundedLoop([
          [SECTION_SURFACE_X, sinkY],
          [SECTION_SURFACE_X, riseY],
          [SECTION_ALOFT_X, riseY],
          [SECTION_ALOFT_X, sinkY],
        ]),
        heads: [headOf(surface), headOf(aloft)],
        surface,
        label: { x: (SECTION_SURFACE_X + SECTION_ALOFT_X) / 2, y: roundHalfUp((sinkY + riseY) / 2 + 4, 2) },
      });
    }
  }
  return loops;
}

// ---- Sun and rain band ----

export interface SunMarker {
  x: number;
  y: number;
  text: string;
}

export const SUN_X = 860;

export function sunMarker(monthIndex: number): SunMarker {
  const lat = subsolarLatitude(monthIndex);
  return { x: SUN_X, y: roundHalfUp(latitudeY(lat), 2), text: latitudeText(lat, 1) };
}

/**
 * Chart pixels of rain band per point of the range index: the band stays
 * within the trade-wind belts, clear of the subtropical highs, at any contrast.
 */
export const RAIN_BAND_PX_PER_POINT = 0.6;

/** The rain band, centred on the equatorial low; its height follows the range index. */
export function rainBand(monthIndex: number, contrast: number): { y: number; height: number } {
  const height = roundHalfUp(rainBandRange(monthIndex, contrast) * RAIN_BAND_PX_PER_POINT, 2);
  const centre = beltY(0, beltShiftDegrees(monthIndex));
  return { y: roundHalfUp(centre - height / 2, 2), height };
}
