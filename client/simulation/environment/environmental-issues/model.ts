import type { FrameTexts } from '../../shared/model';

export const ISSUES_FRAME: FrameTexts = {
  title: '环境问题',
  description: '区域开发过程中可能出现环境污染和生态破坏等问题，分析其成因并因地制宜采取治理与保护措施',
  keywords: ['污染', '生态破坏', '治理', '保护'],
  facts: [
    '环境能够消纳一定量的污染物（自净能力），能够持续提供一定量的资源：这就是环境承载力',
    '排污超过自净能力会造成环境污染；资源开采超过再生能力会造成生态破坏',
    '提高技术和治理水平，能在同样的开发强度下减少资源消耗和污染物排放',
  ],
  tip: '调节开发强度和技术与治理水平，比较排污量与自净能力、用水量与可利用水资源',
};

/** Pollutant load the region's rivers and air break down in a year, 10⁴ t COD-equivalent. */
export const SELF_PURIFICATION = 10;
/** Water the region can take each year without drawing down its rivers and aquifers, 10⁸ m³. */
export const RENEWABLE_WATER = 20;
/** Load and water use per point of development intensity with no technology or governance. */
export const LOAD_PER_POINT = 0.2;
export const WATER_PER_POINT = 0.4;
/** Share of the water saving technology reaches at full level: water saves less than waste treatment does. */
export const WATER_SAVING_SHARE = 0.5;

export interface IssuesInput {
  /** Development intensity index, 0–100 (population, industry and farming together). */
  development: number;
  /** Technology and governance, % cut of waste per unit of output. */
  governance: number;
}

export interface IssuesState {
  load: number;
  water: number;
  /** Load over self-purification, and water use over renewable water. */
  loadRatio: number;
  waterRatio: number;
  /** Environmental quality index, 100 while the environment keeps up. */
  quality: number;
  polluted: boolean;
  overdrawn: boolean;
}

/**
 * Load and water use grow with development and shrink with technology and
 * governance. While both stay within the environment's capacities the quality
 * holds at 100; beyond them it falls with the square of the excess ratio.
 */
export function issuesState({ development, governance }: IssuesInput): IssuesState {
  const g = Math.min(1, Math.max(0, governance / 100));
  const load = LOAD_PER_POINT * development * (1 - g);
  const water = WATER_PER_POINT * development * (1 - WATER_SAVING_SHARE * g);
  const loadRatio = load / SELF_PURIFICATION;
  const waterRatio = water / RENEWABLE_WATER;
  const worst = Math.max(1, loadRatio, waterRatio);
  return { load, water, loadRatio, waterRatio, quality: 100 / worst ** 2, polluted: loadRatio > 1, overdrawn: waterRatio > 1 };
}

export function verdict(s: IssuesState): string {
  if (s.polluted && s.overdrawn) return '排污超过自净能力，用水超过可利用量：污染与生态破坏并存';
  if (s.polluted) return '排污超过环境自净能力，污染物累积，环境质量下降';
  if (s.overdrawn) return '用水超过可利用水资源，河流断流、地下水位下降';
  return '开发在环境承载力以内，环境质量保持良好';
}

/** Quality against development intensity at a given governance level, for the chart. */
export function qualityCurve(governance: number): { development: number; quality: number }[] {
  return Array.from({ length: 21 }, (_, i) => ({ development: i * 5, quality: issuesState({ development: i * 5, governance }).quality }));
}

/** Buildings drawn for a development level: one per 8 points. */
export function buildingCount(development: number): number {
  return Math.round(development / 8);
}
