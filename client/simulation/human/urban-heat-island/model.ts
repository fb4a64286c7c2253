import { clamp, roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export interface CityLayout {
  /** Building density, per cent. */
  building: number;
  /** Green space, per cent. */
  green: number;
  /** Ventilation, per cent. */
  wind: number;
}

export type LayoutKey = keyof CityLayout;

export const DEFAULT_LAYOUT: CityLayout = { building: 68, green: 28, wind: 35 };

export const LAYOUT_SLIDERS: readonly { key: LayoutKey; label: string }[] = [
  { key: 'building', label: '建筑密度' },
  { key: 'green', label: '绿地比例' },
  { key: 'wind', label: '通风条件' },
];

export interface Scenario extends CityLayout {
  name: string;
}

/** Planning scenarios in the order autoplay visits them. */
export const SCENARIOS: readonly Scenario[] = [
  { name: '高密度城区', building: 86, green: 18, wind: 22 },
  { name: '绿地改造', building: 62, green: 58, wind: 38 },
  { name: '通风廊道', building: 54, green: 42, wind: 78 },
  { name: '低密生态区', building: 28, green: 72, wind: 64 },
];

export const AUTOPLAY_MS = 1800;

/** Heat-island index 0-100: dense building strengthens it, green space and ventilation weaken it. */
export function heatIndex({ building, green, wind }: CityLayout): number {
  return clamp(0.72 * building - 0.48 * green - 0.24 * wind + 28, 0, 100);
}

export interface HeatState {
  layout: CityLayout;
  autoplay: boolean;
  scenario: number;
}

export const INITIAL_STATE: HeatState = { layout: DEFAULT_LAYOUT, autoplay: false, scenario: 0 };

/** One autoplay tick: the next scenario's layout replaces whatever the sliders say. */
export function advanceScenario(state: HeatState): HeatState {
  const scenario = (state.scenario + 1) % SCENARIOS.length;
  const { building, green, wind } = SCENARIOS[scenario];
  return { ...state, scenario, layout: { building, green, wind } };
}

export function sceneCaption({ autoplay, scenario }: HeatState): string {
  return `城市热岛效应 · ${autoplay ? SCENARIOS[scenario].name : '手动调节'}`;
}

// ---- Scene geometry (viewBox 900 × 500, ground at y 360) ----

export const GROUND_Y = 360;

export interface Ellipse {
  cx: number;
  cy: number;
  rx: number;
  ry: number;
  opacity: number;
}

/** Urban-rural temperature difference at the full index, °C: the strongest heat islands of large cities on calm nights. */
export const MAX_DELTA_T = 6;
/** Rural air temperature of the profile, °C (a calm summer evening). */
export const RURAL_T = 26;
/** Below this difference (°C) the island has no distinct hot core. */
export const CORE_DELTA_T = 1.5;

/** Urban minus rural air temperature, °C, in proportion to the index. */
export function heatIslandDeltaT(layout: CityLayout): number {
  return (MAX_DELTA_T * heatIndex(layout)) / 100;
}

/**
 * The warm air dome over the city and its hot core: wider with denser
 * building, taller and stronger with a larger temperature difference. No
 * difference, no dome; a weak one has no core.
 */
export function heatDome(building: number, deltaT: number): { dome: Ellipse | null; core: Ellipse | null } {
  if (deltaT <= 0) return { dome: null, core: null };
  const k = Math.min(1, deltaT / MAX_DELTA_T);
  return {
    dome: { cx: 450, cy: 300, rx: 170 + building, ry: 40 + 66 * k, opacity: 0.08 + 0.42 * k },
    core: deltaT < CORE_DELTA_T ? null : { cx: 450, cy: 310, rx: 105 + 0.6 * building, ry: 30 + 36 * k, opacity: 0.1 + 0.45 * k },
  };
}

export interface ProfilePoint {
  /** Distance from the city centre along the transect, km (west negative). */
  km: number;
  /** Air temperature, °C. */
  t: number;
}

/** A park lies this far east of the centre (km). */
export const PARK_KM = 2.5;

/**
 * Air temperature along a rural-suburban-urban transect: level over the
 * countryside, a "cliff" at the urban edge, a plateau over the built-up area
 * and a peak in the centre; green space cools a park's surroundings. The
 * centre is rural + ΔT; with ΔT 0 the profile is level.
 */
export function temperatureProfile(layout: CityLayout): ProfilePoint[] {
  const dT = heatIslandDeltaT(layout);
  const park = (0.35 * layout.green) / 100;
  return Array.from({ length: 41 }, (_, i) => {
    const km = -10 + 0.5 * i;
    const d = Math.abs(km);
    const shape = 0.75 / (1 + Math.exp((d - 4.5) / 0.45)) + 0.25 * Math.exp(-((d / 1.6) ** 2));
    const centre = 0.75 / (1 + Math.exp(-4.5 / 0.45)) + 0.25;
    const dip = park * Math.exp(-(((km - PARK_KM) / 0.7) ** 2));
    return { km, t: roundHalfUp(RURAL_T + dT * Math.max(0, shape / centre - dip), 2) };
  });
}

export function kmLabel(km: number): string {
  if (km === 0) return '市中心';
  return `${km < 0 ? '西' : '东'}${Math.abs(km)}km`;
}

export interface Block {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Eleven buildings standing on the ground, taller with higher density. */
export function buildings(building: number): Block[] {
  return Array.from({ length: 11 }, (_, t) => {
    const height = ((t % 4) + 2) * 0.42 * building + 30;
    return { x: 260 + 36 * t, y: GROUND_Y - height, width: 26, height };
  });
}

/** One tree for every 10 % of green space, halves rounded up. */
export function treeCount(green: number): number {
  return roundHalfUp(green / 10);
}

export function trees(green: number): { x: number; y: number }[] {
  return Array.from({ length: treeCount(green) }, (_, t) => ({ x: 90 + 88 * t, y: roundHalfUp(365 + 16 * Math.sin(t), 2) }));
}

/** The ventilation corridor across the city: stronger ventilation lifts its first bend. */
export function windCorridor(wind: number): { path: string; opacity: number } {
  return {
    path: `M 80 160 C 220 ${150 - 0.5 * wind} 310 ${170 - 0.4 * wind} 420 160 C 550 145 650 155 800 138`,
    opacity: 0.32 + wind / 160,
  };
}

export const HEAT_ISLAND_FRAME: FrameTexts = {
  title: '城市热岛效应',
  description: '调节建筑密度、绿地比例和通风条件，观察热岛强度的变化',
  keywords: ['热岛效应', '建筑密度', '绿地', '通风廊道', '城市规划'],
  facts: ['高建筑密度增强热岛效应', '绿地和通风可以削弱热岛强度', '城市规划应考虑通风廊道和绿地布局'],
  tip: '尝试自动播放情境模式，对比不同城区规划方案',
};
