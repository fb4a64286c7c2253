import { roundHalfUp } from '../../../lib/format';
import { pathData, pt, yAtX, type Point, type SegmentPath } from '../../shared/geometry';
import type { FrameTexts } from '../../shared/model';

export const LAKE_FRAME: FrameTexts = {
  title: '湖泊与湿地',
  description: '观察湖泊调蓄、湿地净化和生物栖息功能，理解湿地生态系统的重要性',
  keywords: ['湖泊', '湿地', '调蓄', '净化', '生物多样性'],
  facts: ['湖泊功能：蓄水调洪，洪水期削峰，枯水期补给', '湿地功能：沉降污染物、植物吸收、微生物分解净化水质', '湿地为鸟类、鱼类和水生植物提供重要生境'],
  tip: '按水流路径观察：上游来水→湖泊调蓄→湿地净化→下游输出',
};

export type ScenarioKey = 'flood' | 'dry' | 'polluted' | 'restored';

export interface Scenario {
  key: ScenarioKey;
  name: string;
  /** Percentages. */
  inflow: number;
  lake: number;
  wetland: number;
  pollution: number;
  output: number;
  colour: string;
  note: string;
}

/** In cycle and button order. */
export const SCENARIOS: readonly Scenario[] = [
  { key: 'flood', name: '暴雨洪水', inflow: 92, lake: 84, wetland: 72, pollution: 42, output: 54, colour: '#38bdf8', note: '湖泊先蓄水，湿地滞留洪水，削减下游洪峰。' },
  { key: 'dry', name: '枯水补给', inflow: 28, lake: 46, wetland: 52, pollution: 24, output: 38, colour: '#f59e0b', note: '枯水期湖泊和湿地缓慢释放水量，维持下游生态流量。' },
  { key: 'polluted', name: '污染输入', inflow: 62, lake: 58, wetland: 64, pollution: 88, output: 36, colour: '#ef4444', note: '污染物进入湿地后，通过沉降、植物吸收和微生物分解被削减。' },
  { key: 'restored', name: '生态修复', inflow: 66, lake: 72, wetland: 88, pollution: 30, output: 64, colour: '#22c55e', note: '恢复水系连通和植被后，湿地净化、生境和调蓄能力提高。' },
];

export const FUNCTION_CARDS: readonly { title: string; value: string; note: string }[] = [
  { title: '湖泊功能', value: '蓄水调洪', note: '洪水期削峰，枯水期补给。' },
  { title: '湿地功能', value: '净化水质', note: '沉降、吸收、分解污染物。' },
  { title: '生态功能', value: '生物栖息', note: '为鸟类、鱼类和水生植物提供生境。' },
  { title: '保护重点', value: '连通修复', note: '恢复水系连通和植被带。' },
];

export const SCENARIO_MS = 5200;

export function scenario(key: ScenarioKey): Scenario {
  return SCENARIOS.find((s) => s.key === key) ?? SCENARIOS[0];
}

export function nextScenario(key: ScenarioKey): ScenarioKey {
  const i = SCENARIOS.findIndex((s) => s.key === key);
  return SCENARIOS[(i + 1) % SCENARIOS.length].key;
}

export function scenarioButtonText(s: Scenario): string {
  return `来水 ${s.inflow}% · 湿地 ${s.wetland}%`;
}

/** The lake's reference height: a fuller lake sits higher (smaller y). */
export function lakeLevelY(lake: number): number {
  return 310 - (85 * lake) / 100;
}

export function wetlandVisibility(wetland: number): number {
  return wetland / 100;
}

/** Unrounded output cleanliness, percent. */
export function cleanliness(pollution: number): number {
  return Math.max(0, 100 - (65 * pollution) / 100);
}

export function cleanlinessText(pollution: number): string {
  return `清洁度 ${roundHalfUp(cleanliness(pollution))}%`;
}

export function inflowWidth(inflow: number): number {
  return 4 + inflow / 18;
}

// ---- The profile: water runs downhill from the inflow through the lake and the wetland to the outlet ----

const c = (x1: number, y1: number, x2: number, y2: number, x: number, y: number) =>
  ({ kind: 'cubic', c1: pt(x1, y1), c2: pt(x2, y2), to: pt(x, y) }) as const;

/**
 * The ground's top edge, falling from the upstream end at the left to the
 * downstream end at the right; every control point is at or below the one
 * before it, so the edge never rises.
 */
export const GROUND_TOP: SegmentPath = {
  from: pt(0, 236),
  segments: [c(120, 238, 200, 250, 320, 256), c(440, 262, 520, 272, 620, 290), c(720, 306, 820, 318, 940, 334)],
};

export function groundPath(): string {
  return `${pathData(GROUND_TOP)} L 940 560 L 0 560 Z`;
}

export const LAKE = { cx: 355, rx: 155, ry: 86 } as const;
/** The lake's surface line runs from x 205 to x 505 at L + 34; its outlet is the right end. */
export const LAKE_SURFACE_DY = 34;
export const LAKE_INLET_X = 232;
export const LAKE_OUTLET_X = 505;
export const WETLAND = { x: 548, y: 250, width: 260, height: 120, pool: { cx: 678, cy: 318, rx: 128, ry: 46 } } as const;
export const OUTLET_END: Point = pt(905, 322);

export function lakeSurfaceY(level: number): number {
  return level + LAKE_SURFACE_DY;
}

/** The wavy surface line across the lake. */
export function lakeSurfacePath(level: number): string {
  return `M 205 ${level + 34} C 286 ${level - 10} 420 ${level + 82} 505 ${level + 34}`;
}

/** The upstream river, falling from the hills onto the lake just above its surface. */
export function inflowPath(level: number): SegmentPath {
  return { from: pt(64, 233), segments: [c(130, 236, 180, level + 8, LAKE_INLET_X, level + 24)] };
}

/** The river out of the lake: it leaves at the lake's surface and keeps falling through the wetland to the outlet. */
export function outflowPath(level: number): SegmentPath {
  const start = lakeSurfaceY(level);
  const c1 = start + 2;
  const c2 = Math.max(c1, 314);
  return { from: pt(LAKE_OUTLET_X, start), segments: [c(580, c1, 700, c2, OUTLET_END.x, OUTLET_END.y)] };
}

/** The water's height at x along the whole course: the inflow, the lake's surface, then the outflow. */
export function waterY(x: number, level: number): number {
  if (x <= LAKE_INLET_X) return yAtX(inflowPath(level), x);
  if (x <= LAKE_OUTLET_X) return lakeSurfaceY(level);
  return yAtX(outflowPath(level), x);
}

// ---- Fixed particle lists ----

/** Where a load particle passes: the inflow, the lake, the wetland, the outlet. */
export const LOAD_STOPS_X = [92, 360, 635, 808] as const;

export interface LoadParticle {
  k: number;
  /** Offset across the stream, so the particles travel side by side. */
  dy: number;
  r: number;
  delay: number;
}

export const LOAD_PARTICLES: readonly LoadParticle[] = Array.from({ length: 18 }, (_, k) => ({
  k,
  dy: 9 * (k % 5) - 18,
  r: 3 + (k % 3),
  delay: roundHalfUp(0.16 * k, 2),
}));

/** A particle's stops, riding the water's height (so it too only ever goes down). */
export function loadTrack(particle: LoadParticle, level: number): Point[] {
  return LOAD_STOPS_X.map((x) => pt(x, roundHalfUp(waterY(x, level) + particle.dy, 2)));
}

/** Opacity at the stops: fading as it passes the wetland, the more so the stronger the wetland. */
export function loadOpacities(wetland: number): readonly number[] {
  return [0.9, 0.8, Math.max(0.18, roundHalfUp(1 - wetland / 100, 2)), 0.08];
}

export interface Reed {
  k: number;
  x: number;
  y: number;
  h: number;
}

export const REEDS: readonly Reed[] = Array.from({ length: 28 }, (_, k) => ({
  k,
  x: 560 + 28 * (k % 7),
  y: 265 + 18 * Math.floor(k / 7),
  h: 26 + 8 * (k % 4),
}));

/** A reed's stalk, bowed one way for even k and the other for odd, and its swayed shape. */
export function reedPaths({ k, x, y, h }: Reed): [rest: string, swayed: string] {
  const even = k % 2 === 0;
  return [`M ${x} ${y} Q ${even ? x + 8 : x - 8} ${y - h / 2} ${x} ${y - h}`, `M ${x} ${y} Q ${even ? x + 14 : x - 2} ${y - h / 2} ${x + 4} ${y - h}`];
}

/** Birds glide over the wetland, below the stage boxes. */
export const BIRDS: readonly { x: number; y: number; delay: number }[] = Array.from({ length: 5 }, (_, k) => ({
  x: 600 + 48 * k,
  y: 182 + 18 * (k % 2),
  delay: 0.25 * k,
}));
