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

// ---- The profile (view units, y down): water runs downhill from the inflow through the lake and the wetland to the outlet ----

const c = (x1: number, y1: number, x2: number, y2: number, x: number, y: number) =>
  ({ kind: 'cubic', c1: pt(x1, y1), c2: pt(x2, y2), to: pt(x, y) }) as const;

/**
 * The lake's basin, cut into the land: its left rim on the upland, its
 * deepest point, and the outlet sill at the right, where the outflow leaves.
 */
export const BASIN = { left: 205, bottomX: 355, right: 505, rimY: 244, bottomY: 362, sillY: 310 } as const;

/** The upland the inflow runs down, falling to the basin's left rim. */
export const UPLAND: SegmentPath = { from: pt(0, 212), segments: [c(70, 214, 150, 232, BASIN.left, BASIN.rimY)] };

/** The valley floor below the outlet: the outflow's channel and the wetland, falling to the right edge. */
export const VALLEY: SegmentPath = { from: pt(BASIN.right, BASIN.sillY), segments: [c(560, 322, 640, 330, 700, 334), c(780, 338, 860, 350, 940, 364)] };

/** The land beside the outlet channel and the wetland (seen behind the profile): it encloses the lake on the right. */
export const FAR_BANK: SegmentPath = { from: pt(BASIN.left, BASIN.rimY), segments: [c(300, 236, 400, 232, 470, 232), c(600, 236, 760, 262, 940, 292)] };

/** The basin's bed between the rim and the sill: half-cosine flanks with a flat bottom at their meeting. */
export function basinBedY(x: number): number {
  const { left, bottomX, right, rimY, bottomY, sillY } = BASIN;
  if (x <= bottomX) return rimY + ((bottomY - rimY) * (1 - Math.cos((Math.PI * (x - left)) / (bottomX - left)))) / 2;
  return sillY + ((bottomY - sillY) * (1 + Math.cos((Math.PI * (x - bottomX)) / (right - bottomX)))) / 2;
}

/** The top of the land along the profile, x from 0 to 940. */
export function groundY(x: number): number {
  if (x <= BASIN.left) return yAtX(UPLAND, x);
  if (x <= BASIN.right) return basinBedY(x);
  return yAtX(VALLEY, x);
}

const PROFILE_STEP = 5;

export function groundPath(): string {
  const xs = Array.from({ length: 940 / PROFILE_STEP + 1 }, (_, i) => i * PROFILE_STEP);
  return `M ${xs.map((x) => `${x} ${roundHalfUp(groundY(x), 2)}`).join(' L ')} L 940 560 L 0 560 Z`;
}

export function farBankPath(): string {
  return `${pathData(FAR_BANK)} L 940 560 L ${BASIN.left} 560 Z`;
}

/** The highest the lake may stand: still below its rim and the land beside it. */
export const FULL_Y = 250;

/**
 * The lake's water surface: at the outlet sill when empty (nothing flows out),
 * rising within the basin toward its full height as the lake fills.
 */
export function lakeLevelY(lake: number): number {
  return BASIN.sillY - ((BASIN.sillY - FULL_Y) * lake) / 100;
}

/** Where the water surface meets the bed on the left shore. */
export function lakeShoreX(level: number): number {
  const { left, bottomX, rimY, bottomY } = BASIN;
  const share = Math.min(1, Math.max(0, (level - rimY) / (bottomY - rimY)));
  return left + ((bottomX - left) * Math.acos(1 - 2 * share)) / Math.PI;
}

/** The water body: from the left shore along the surface to the sill, back along the bed. */
export function lakeWaterPath(level: number): string {
  const from = lakeShoreX(level);
  const bed: string[] = [];
  for (let x = BASIN.right; x > from; x -= PROFILE_STEP) bed.push(`${x} ${roundHalfUp(basinBedY(x), 2)}`);
  return `M ${roundHalfUp(from, 2)} ${level} L ${BASIN.right} ${level} L ${bed.join(' L ')} Z`;
}

/** Rivers are drawn this far above the ground they run on (half their width). */
export const RIVER_LIFT = 3;
export const LAKE_INLET_X = 64;
export const OUTLET_END: Point = pt(905, yAtX(VALLEY, 905) - RIVER_LIFT);

const line = (x: number, y: number) => ({ kind: 'line', to: pt(x, y) }) as const;

/** The upstream river: down the upland, over the rim and down the basin's flank to the water's edge. */
export function inflowPath(level: number): SegmentPath {
  const shore = lakeShoreX(level);
  const xs: number[] = [];
  for (let x = LAKE_INLET_X + 8; x < shore; x += 8) xs.push(x);
  return {
    from: pt(LAKE_INLET_X, groundY(LAKE_INLET_X) - RIVER_LIFT),
    segments: [...xs.map((x) => line(x, Math.min(groundY(x) - RIVER_LIFT, level))), line(shore, level)],
  };
}

/** The river out of the lake: it leaves the surface over the sill and runs down the valley floor to the outlet. */
export function outflowPath(level: number): SegmentPath {
  const xs: number[] = [];
  for (let x = BASIN.right + 20; x < OUTLET_END.x; x += 10) xs.push(x);
  return {
    from: pt(BASIN.right, level),
    segments: [...xs.map((x) => line(x, Math.max(level, groundY(x) - RIVER_LIFT))), line(OUTLET_END.x, OUTLET_END.y)],
  };
}

/** The water's height at x along the whole course: the inflow, the lake's surface, then the outflow. */
export function waterY(x: number, level: number): number {
  if (x <= lakeShoreX(level)) return yAtX(inflowPath(level), x);
  if (x <= BASIN.right) return level;
  return yAtX(outflowPath(level), x);
}

export const WETLAND = { x: 548, width: 260, pool: { cx: 678, rx: 120, ry: 12 } } as const;

/** The wetland's shallow pool lies in the valley floor. */
export const WETLAND_POOL_Y = yAtX(VALLEY, WETLAND.pool.cx) + 4;

// ---- Fixed particle lists ----

/** Where a load particle passes: the inflow, the lake, the wetland, the outlet. */
export const LOAD_STOPS_X = [92, 360, 635, 808] as const;

export interface LoadParticle {
  k: number;
  /** 0 to 1 across the stream, so the particles travel side by side. */
  spread: number;
  r: number;
  delay: number;
}

export const LOAD_PARTICLES: readonly LoadParticle[] = Array.from({ length: 18 }, (_, k) => ({
  k,
  spread: (k % 5) / 4,
  r: 3 + (k % 3),
  delay: roundHalfUp(0.16 * k, 2),
}));

/** A particle's stops: in the river just above its bed, in the lake just under its surface; only ever going down. */
export function loadTrack(particle: LoadParticle, level: number): Point[] {
  return LOAD_STOPS_X.map((x) => {
    const y = x > lakeShoreX(level) && x <= BASIN.right ? level + 3 + 10 * particle.spread : waterY(x, level) + 1 - 4 * particle.spread;
    return pt(x, roundHalfUp(y, 2));
  });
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

/** Four rows, the nearer ones lower on the picture, each rooted on the valley floor. */
export const REEDS: readonly Reed[] = Array.from({ length: 28 }, (_, k) => {
  const x = 560 + 28 * (k % 7) + 10 * Math.floor(k / 7);
  return { k, x, y: roundHalfUp(yAtX(VALLEY, x) + 4 * Math.floor(k / 7), 2), h: 26 + 8 * (k % 4) };
});

/** A reed's stalk, bowed one way for even k and the other for odd, and its swayed shape. */
export function reedPaths({ k, x, y, h }: Reed): [rest: string, swayed: string] {
  const even = k % 2 === 0;
  return [`M ${x} ${y} Q ${even ? x + 8 : x - 8} ${y - h / 2} ${x} ${y - h}`, `M ${x} ${y} Q ${even ? x + 14 : x - 2} ${y - h / 2} ${x + 4} ${y - h}`];
}

/** Birds glide over the wetland, below the stage boxes. */
export const BIRDS: readonly { x: number; y: number; delay: number }[] = Array.from({ length: 5 }, (_, k) => ({
  x: 600 + 48 * k,
  y: 190 + 18 * (k % 2),
  delay: 0.25 * k,
}));
