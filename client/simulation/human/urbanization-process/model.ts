import { roundHalfUp } from '../../../lib/format';
import { pathData, pt, segmentPoint, type Point, type SegmentPath } from '../../shared/geometry';
import type { FrameTexts } from '../../shared/model';

export type StageKey = 'initial' | 'acceleration' | 'late';

export interface Stage {
  key: StageKey;
  name: string;
  rate: string;
  speed: string;
  features: string;
  /** Radius of the built-up sprawl round the city, at rest and the two ends of its pulse. */
  sprawl: { rest: number; min: number; max: number };
}

/** The three stages of the S-shaped urbanization curve, in order. */
export const STAGES: readonly Stage[] = [
  { key: 'initial', name: '初期阶段', rate: '<30%', speed: '缓慢', features: '农业为主，城市化刚起步', sprawl: { rest: 46, min: 42, max: 54 } },
  {
    key: 'acceleration',
    name: '中期阶段',
    rate: '30%-70%',
    speed: '快速',
    features: '工业化推动，人口大量涌入城市',
    sprawl: { rest: 76, min: 70, max: 88 },
  },
  { key: 'late', name: '后期阶段', rate: '>70%', speed: '缓慢', features: '出现郊区化、逆城市化', sprawl: { rest: 104, min: 96, max: 116 } },
];

export const DEFAULT_STAGE: StageKey = 'acceleration';

export function stage(key: StageKey): Stage {
  return STAGES.find((s) => s.key === key) ?? STAGES[1];
}

/** Urbanization levels (%) where the curve passes from one stage to the next. */
export const STAGE_THRESHOLDS = [30, 70] as const;

/** The stage of an urbanization level in per cent: below 30 initial, above 70 late. */
export function stageOf(level: number): Stage {
  if (level < STAGE_THRESHOLDS[0]) return STAGES[0];
  if (level > STAGE_THRESHOLDS[1]) return STAGES[2];
  return STAGES[1];
}

export interface LevelRow {
  year: number;
  developed: number;
  developing: number;
}

/** Per cent of the population living in cities. */
export const URBANIZATION_LEVELS: readonly LevelRow[] = [
  { year: 1800, developed: 10, developing: 5 },
  { year: 1850, developed: 20, developing: 8 },
  { year: 1900, developed: 40, developing: 12 },
  { year: 1950, developed: 55, developing: 18 },
  { year: 1980, developed: 72, developing: 30 },
  { year: 2000, developed: 78, developing: 42 },
  { year: 2020, developed: 82, developing: 55 },
];

export type SeriesKey = 'developed' | 'developing';

/** The year a series first reaches a level, between its data points; null if it never does. */
export function yearReaching(series: SeriesKey, level: number, rows: readonly LevelRow[] = URBANIZATION_LEVELS): number | null {
  for (let i = 1; i < rows.length; i += 1) {
    const a = rows[i - 1];
    const b = rows[i];
    if (a[series] <= level && b[series] >= level) {
      if (b[series] === a[series]) return a.year;
      return roundHalfUp(a.year + ((level - a[series]) * (b.year - a.year)) / (b[series] - a[series]), 1);
    }
  }
  return null;
}

/** Average rise in percentage points a year between two levels of a series. */
export function averageRise(series: SeriesKey, from: number, to: number): number | null {
  const start = yearReaching(series, from);
  const end = yearReaching(series, to);
  return start === null || end === null ? null : (to - from) / (end - start);
}

export function percentText(value: number): string {
  return `${value}%`;
}

// ---- Scene ----

/** The migrants' road from the countryside to the city, a cubic curve. */
export const MIGRATION_ROUTE: SegmentPath = {
  from: pt(182, 184),
  segments: [{ kind: 'cubic', c1: pt(270, 88), c2: pt(346, 88), to: pt(438, 154) }],
};

export const MIGRATION_PATH = pathData(MIGRATION_ROUTE);
export const MIGRANT_SECONDS = 3.2;

/** Twelve migrants, 0.16 s apart. */
export const MIGRANT_BEGINS: readonly number[] = Array.from({ length: 12 }, (_, k) => roundHalfUp(0.16 * k, 2));

/** Where migrant k stands when nothing moves: spread evenly along the road. */
export function restingMigrant(k: number): Point {
  const p = segmentPoint(MIGRATION_ROUTE.from, MIGRATION_ROUTE.segments[0], k / MIGRANT_BEGINS.length);
  return { x: roundHalfUp(p.x, 2), y: roundHalfUp(p.y, 2) };
}

export const CITY_BLOCK = { x: 372, y: 165, width: 220, height: 62 } as const;
export const SPRAWL_CENTRE = { x: 482, y: 166 } as const;

export interface Tower {
  x: number;
  y: number;
  height: number;
  fill: string;
}

/** Six towers standing on the city block's foot, heights in a repeating three-step pattern. */
export const TOWERS: readonly Tower[] = Array.from({ length: 6 }, (_, k) => ({
  x: 392 + 30 * k,
  y: 132 - 18 * (k % 3),
  height: 95 + 18 * (k % 3),
  fill: k % 2 === 1 ? '#38bdf8' : '#64748b',
}));

export const URBANIZATION_FRAME: FrameTexts = {
  title: '城市化进程',
  description: '观察城市化发展的三个阶段，理解发达国家和发展中国家城市化的差异',
  keywords: ['城市化', '城市化阶段', '郊区化', '逆城市化', '城市化问题'],
  facts: ['城市化标志：城市人口增加、城市人口比重上升、城市用地规模扩大', '郊区化：人口和产业向郊区迁移；逆城市化：向农村和小城镇迁移', '发达国家城市化起步早、水平高；发展中国家起步晚、速度快'],
  tip: '切换不同阶段观察城市扩展和人口流动',
};

export const URBAN_PROBLEMS: readonly { icon: string; name: string }[] = [
  { icon: '🏠', name: '住房紧张' },
  { icon: '🚗', name: '交通拥堵' },
  { icon: '🏭', name: '环境污染' },
  { icon: '👥', name: '就业困难' },
];
