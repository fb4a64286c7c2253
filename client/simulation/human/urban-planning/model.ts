import type { FrameTexts } from '../../shared/model';

/** Map frame, km: the residential town centred on the origin; +x east, +y north. */
export const MAP = { xMin: -10, xMax: 10, yMin: -7, yMax: 7 } as const;
export const TOWN_RADIUS = 2.5;
/** The river runs west → east along this line; the water intake sits upstream of the town. */
export const RIVER_Y = -1.5;
export const INTAKE_X = -5;
export const SITE_DISTANCE = 6;

export type Direction = 'N' | 'NE' | 'E' | 'SE' | 'S' | 'SW' | 'W' | 'NW';
export const DIRECTIONS: readonly Direction[] = ['N', 'NE', 'E', 'SE', 'S', 'SW', 'W', 'NW'];
export const DIRECTION_NAMES: Readonly<Record<Direction, string>> = { N: '北', NE: '东北', E: '东', SE: '东南', S: '南', SW: '西南', W: '西', NW: '西北' };

/** Compass bearing of a direction, degrees clockwise from north. */
export const bearing = (d: Direction) => DIRECTIONS.indexOf(d) * 45;

/** Unit vector pointing toward a compass bearing. */
export function toward(bearingDeg: number): { x: number; y: number } {
  const r = (bearingDeg * Math.PI) / 180;
  return { x: Math.sin(r), y: Math.cos(r) };
}

/** Candidate site of the industrial zone in a direction from the town. */
export function sitePosition(d: Direction): { x: number; y: number } {
  const u = toward(bearing(d));
  return { x: u.x * SITE_DISTANCE, y: u.y * SITE_DISTANCE };
}

export type WindKey = 'westerly' | 'northwest' | 'monsoon';

export interface WindRegime {
  key: WindKey;
  name: string;
  detail: string;
  /** Frequency of wind blowing FROM each direction; sums to 1. */
  from: Readonly<Record<Direction, number>>;
}

const rest = (main: Partial<Record<Direction, number>>): Record<Direction, number> => {
  const used = Object.values(main).reduce((s, v) => s + (v ?? 0), 0);
  const others = DIRECTIONS.filter((d) => !(d in main));
  return Object.fromEntries(DIRECTIONS.map((d) => [d, main[d] ?? (1 - used) / others.length])) as Record<Direction, number>;
};

export const WINDS: readonly WindRegime[] = [
  { key: 'westerly', name: '盛行西风', detail: '如西欧', from: rest({ W: 0.5, SW: 0.15, NW: 0.15 }) },
  { key: 'northwest', name: '盛行西北风', detail: '常年一种风向', from: rest({ NW: 0.5, N: 0.15, W: 0.15 }) },
  { key: 'monsoon', name: '季风', detail: '夏东南风 冬西北风', from: rest({ SE: 0.36, NW: 0.36 }) },
];

export interface PlanState {
  wind: WindKey;
  site: Direction;
  greenBelt: boolean;
}

export const INITIAL_PLAN: PlanState = { wind: 'monsoon', site: 'SE', greenBelt: false };
/** A green belt between industry and homes catches part of the dust and gases. */
export const GREEN_BELT_CUT = 0.3;

export function windOf(key: WindKey): WindRegime {
  return WINDS.find((w) => w.key === key) ?? WINDS[0];
}

/**
 * Share of the time the wind carries the zone's smoke toward the town, 0–1: each wind
 * counts by how squarely it blows from the site to the town (cos², none when it blows away).
 */
export function airExposure(wind: WindRegime, site: Direction, greenBelt = false): number {
  const p = sitePosition(site);
  const len = Math.hypot(p.x, p.y);
  const toTown = { x: -p.x / len, y: -p.y / len };
  const raw = DIRECTIONS.reduce((s, d) => {
    const blowsToward = toward(bearing(d) + 180);
    const c = blowsToward.x * toTown.x + blowsToward.y * toTown.y;
    return s + wind.from[d] * Math.max(0, c) ** 2;
  }, 0);
  return greenBelt ? raw * (1 - GREEN_BELT_CUT) : raw;
}

export type WaterRisk = 0 | 0.5 | 1;

/** Waste water enters the river level with the site: above the intake it reaches the tap water; above the town's east edge it runs past homes. */
export function waterRisk(site: Direction): WaterRisk {
  const x = sitePosition(site).x;
  if (x < INTAKE_X) return 1;
  if (x < TOWN_RADIUS) return 0.5;
  return 0;
}

export const WATER_TEXT: Readonly<Record<WaterRisk, string>> = { 1: '在取水口上游', 0.5: '污水流经城区', 0: '在城区下游' };

/** Planning score 0–100: less smoke over homes and cleaner water score higher. */
export function planScore(state: PlanState): number {
  const air = airExposure(windOf(state.wind), state.site, state.greenBelt);
  // Smoke over the town a fifth of the time already costs most of the air marks.
  return 100 * Math.max(0, 1 - 1.2 * air - 0.4 * waterRisk(state.site));
}

export function bestSite(wind: WindKey, greenBelt = false): Direction {
  return DIRECTIONS.reduce((best, d) => (planScore({ wind, site: d, greenBelt }) > planScore({ wind, site: best, greenBelt }) ? d : best));
}

export function planAdvice(state: PlanState): string {
  const wind = windOf(state.wind);
  const water = waterRisk(state.site);
  const air = airExposure(wind, state.site, false);
  if (air > 0.2) return '工业区位于主导风向的上风向，烟尘常被吹进居住区。';
  if (water === 1) return '工业区在水源地上游，污水会污染取水口。';
  if (water === 0.5) return '空气条件尚可，但污水会流经城区，宜布局在河流下游。';
  if (state.wind === 'monsoon') return '合理：工业区与季风风向垂直的郊外，又在河流下游。';
  return '合理：工业区在盛行风的下风向，又在河流下游。';
}

export const PLANNING_FRAME: FrameTexts = {
  title: '城市规划',
  description: '选择风向类型和工业区位置，比较居住区受到的大气和水污染，寻找合理的功能分区',
  keywords: ['功能分区', '盛行风', '季风', '河流下游', '绿化隔离带'],
  facts: [
    '盛行单一风向的地区，工业区布局在盛行风的下风向',
    '季风区工业区布局在与季风风向垂直的郊外',
    '有污染的工业布局在河流下游，远离水源地，并用绿化带与居住区隔开',
  ],
  tip: '先选定风向，再逐一点击八个候选地，看规划得分最高的在哪里',
};
