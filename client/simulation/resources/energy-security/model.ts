import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

/** The settings of the crude-oil balance. */
export interface EnergyState {
  /** Domestic crude output, 亿吨 per year. */
  production: number;
  /** Crude demand before substitution, 亿吨 per year. */
  demand: number;
  /** Share of that demand taken over by new energy (electric vehicles, hydrogen), per cent. */
  substitution: number;
  /** Share of imports that pass one strait, per cent. */
  straitShare: number;
  /** Stocks held, in days of imports. */
  reserveDays: number;
}

export type EnergyKey = keyof EnergyState;

/** About the country's figures of recent years, rounded: 2.1 亿吨 produced, 7.5 亿吨 used, roughly three quarters of imports through the Strait of Malacca. */
export const DEFAULT_ENERGY: EnergyState = { production: 2.1, demand: 7.5, substitution: 0, straitShare: 75, reserveDays: 60 };

/** Days of imports the usual international stockholding rule asks for: stocks at this level halve the exposure. */
export const RESERVE_BENCHMARK_DAYS = 90;

export interface EnergyBalance {
  /** Demand after substitution, 亿吨. */
  demand: number;
  /** Domestic output used at home (never more than demand), 亿吨. */
  domesticUse: number;
  /** Output beyond demand, 亿吨. */
  surplus: number;
  imports: number;
  importsViaStrait: number;
  importsOther: number;
  /** Domestic output ÷ demand, capped at 1. */
  selfSufficiency: number;
  /** Imports ÷ demand. */
  dependence: number;
  /** 0.5 + 0.5 × strait share: imports on a single route weigh double. */
  concentration: number;
  /** 1 − 0.5 × min(reserve days ÷ 90, 1). */
  reserveBuffer: number;
  /** Dependence × concentration × reserve buffer, 0..1. */
  exposure: number;
  /** 100 × (1 − exposure): an index, not a measured quantity. */
  securityIndex: number;
  /** Days the stocks replace the strait's share of imports if it is closed; Infinity when nothing passes it. */
  straitCoverDays: number;
}

export function energyBalance(s: EnergyState): EnergyBalance {
  const demand = s.demand * (1 - clamp(s.substitution, 0, 100) / 100);
  const domesticUse = Math.min(s.production, demand);
  const surplus = Math.max(0, s.production - demand);
  const imports = Math.max(0, demand - s.production);
  const strait = clamp(s.straitShare, 0, 100) / 100;
  const selfSufficiency = demand > 0 ? domesticUse / demand : 1;
  const dependence = 1 - selfSufficiency;
  const concentration = 0.5 + 0.5 * strait;
  const reserveBuffer = 1 - 0.5 * Math.min(Math.max(0, s.reserveDays) / RESERVE_BENCHMARK_DAYS, 1);
  const exposure = dependence * concentration * reserveBuffer;
  return {
    demand,
    domesticUse,
    surplus,
    imports,
    importsViaStrait: imports * strait,
    importsOther: imports * (1 - strait),
    selfSufficiency,
    dependence,
    concentration,
    reserveBuffer,
    exposure,
    securityIndex: 100 * (1 - exposure),
    straitCoverDays: strait > 0 ? Math.max(0, s.reserveDays) / strait : Infinity,
  };
}

export type SecurityLevel = '较安全' | '基本安全' | '风险较高' | '风险很高';

export function securityLevel(index: number): SecurityLevel {
  if (index >= 80) return '较安全';
  if (index >= 65) return '基本安全';
  if (index >= 50) return '风险较高';
  return '风险很高';
}

export const ENERGY_FRAME: FrameTexts = {
  title: '能源安全',
  description: '我国石油和天然气对外依存度较高，保障能源安全需要拓展进口通道、发展新能源并优化能源战略',
  keywords: ['石油', '天然气', '新能源', '能源战略'],
  facts: [
    '对外依存度 = 进口量 ÷ 消费量；自给率 + 对外依存度 = 100%',
    '进口过度集中于一条海上通道，一旦受阻风险很大',
    '增加国内产量、多元进口通道、建设战略储备、发展新能源都能提高能源安全',
  ],
};
