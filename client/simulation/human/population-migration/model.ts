import type { FrameTexts } from '../../shared/model';

export type PolicyKey = 'restrict' | 'neutral' | 'encourage';

export interface MigrationState {
  /** Income at the destination over income at the origin (times). */
  incomeRatio: number;
  /** Jobs on offer at the destination, index 0–100. */
  jobs: number;
  /** Push of the origin's environment (little farmland, hazards, degradation), index 0–100. */
  envPush: number;
  /** Distance between the two, km. */
  distance: number;
  policy: PolicyKey;
}

export const INITIAL_MIGRATION: MigrationState = { incomeRatio: 2.5, jobs: 60, envPush: 50, distance: 1200, policy: 'neutral' };

export const RANGES = {
  incomeRatio: { min: 0.5, max: 4, step: 0.1 },
  jobs: { min: 0, max: 100, step: 5 },
  envPush: { min: 0, max: 100, step: 5 },
  distance: { min: 200, max: 3000, step: 100 },
} as const;

export const POLICIES: readonly { key: PolicyKey; name: string; detail: string; weight: number }[] = [
  { key: 'restrict', name: '限制迁移', detail: '落户难', weight: -0.8 },
  { key: 'neutral', name: '一般', detail: '', weight: 0 },
  { key: 'encourage', name: '鼓励迁入', detail: '放宽落户', weight: 0.4 },
];

/** Residents of the origin (an inland rural region) and the destination (a coastal city region), 万人. */
export const ORIGIN_POPULATION = 5000;
export const DESTINATION_POPULATION = 3000;
/** Flow per unit of gravity and of net advantage. */
const K = 1e-4;
/** Share of the gravity that moves both ways whatever the gap (family, study, return home). */
const CIRCULATION = 0.1;

export interface Pull {
  income: number;
  jobs: number;
  environment: number;
  policy: number;
}

/** Push at the origin plus pull at the destination, by factor; positive draws people to the destination. */
export function netAdvantage(s: MigrationState): Pull {
  return {
    income: 1.2 * Math.log(s.incomeRatio),
    jobs: 0.02 * (s.jobs - 50),
    environment: 0.015 * (s.envPush - 30),
    policy: POLICIES.find((p) => p.key === s.policy)?.weight ?? 0,
  };
}

export const advantageTotal = (p: Pull) => p.income + p.jobs + p.environment + p.policy;

/** Gravity: flows grow with the two populations and fall with distance (per 100 km). */
export function gravity(distanceKm: number): number {
  return (K * ORIGIN_POPULATION * DESTINATION_POPULATION) / (distanceKm / 100);
}

export interface Flows {
  /** Origin → destination, 万人/年. */
  outflow: number;
  /** Destination → origin, 万人/年. */
  returnFlow: number;
  net: number;
}

export function flows(s: MigrationState): Flows {
  const g = gravity(s.distance);
  const u = advantageTotal(netAdvantage(s));
  const base = CIRCULATION * g;
  const outflow = base + g * Math.max(0, u);
  const returnFlow = base + g * Math.max(0, -u);
  return { outflow, returnFlow, net: outflow - returnFlow };
}

const FACTOR_TEXT: Readonly<Record<keyof Pull, [string, string]>> = {
  income: ['收入差距（拉力）', '迁出地收入更高'],
  jobs: ['就业机会（拉力）', '迁入地就业不足'],
  environment: ['环境压力（推力）', '迁出地环境较好'],
  policy: ['政策鼓励', '政策限制'],
};

/** The factor that moves the most people, as a learner reads it. */
export function mainFactor(s: MigrationState): string {
  const p = netAdvantage(s);
  const key = (Object.keys(p) as (keyof Pull)[]).reduce((a, b) => (Math.abs(p[b]) > Math.abs(p[a]) ? b : a));
  return FACTOR_TEXT[key][p[key] >= 0 ? 0 : 1];
}

/** Arrow width grows with the square root of the flow, so both small and large flows read. */
export function arrowWidth(flow: number): number {
  return 3 + 45 * Math.sqrt(Math.min(1, flow / 3000));
}

export const POPULATION_MIGRATION_FRAME: FrameTexts = {
  title: '人口迁移',
  description: '调节迁出地的推力和迁入地的拉力，观察人口迁移流量、回流和净迁移如何变化',
  keywords: ['推拉理论', '收入差距', '就业机会', '距离衰减', '净迁移'],
  facts: ['迁出地的推力与迁入地的拉力共同促成人口迁移，经济因素最主要', '两地差距越大，迁移量越大；距离越远，迁移量越小', '政策、家庭等因素也影响迁移；差距倒转时出现回流'],
  tip: '把收入比调到 1 以下，看主要流向如何倒转',
};
