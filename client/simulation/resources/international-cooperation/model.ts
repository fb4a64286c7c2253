import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

/** The fish stock at its natural ceiling, 万吨. */
export const CAPACITY = 100;
/** Intrinsic growth rate of the stock, per year. */
export const GROWTH = 0.5;
export const START_STOCK = 80;
export const MAX_RATE = 40;
export const MAX_YEARS = 30;

/** Each country's rate (% of the stock a year) under the shared quota: together they take GROWTH / 2, the rate of the largest lasting catch. */
export const QUOTA_RATE = (100 * GROWTH) / 4;

export interface GameSettings {
  /** Share of the stock each country catches a year, per cent. */
  rateA: number;
  rateB: number;
  years: number;
}

export interface Round {
  year: number;
  /** Stock at the start of the year, 万吨. */
  stock: number;
  catchA: number;
  catchB: number;
  totalA: number;
  totalB: number;
}

/** Logistic regrowth, largest at half the ceiling. */
export function growth(stock: number): number {
  return GROWTH * stock * (1 - stock / CAPACITY);
}

/** Year by year: each country takes its share of the stock at the start of the year, then the rest regrows. */
export function play(s: GameSettings): Round[] {
  const a = clamp(s.rateA, 0, 100) / 100;
  const b = clamp(s.rateB, 0, 100) / 100;
  // Both shares together never take more than the whole stock.
  const scale = a + b > 1 ? 1 / (a + b) : 1;
  let stock = START_STOCK;
  let totalA = 0;
  let totalB = 0;
  const rounds: Round[] = [];
  for (let year = 1; year <= s.years; year += 1) {
    const catchA = stock * a * scale;
    const catchB = stock * b * scale;
    totalA += catchA;
    totalB += catchB;
    rounds.push({ year, stock, catchA, catchB, totalA, totalB });
    const left = Math.max(0, stock - catchA - catchB);
    stock = left + growth(left);
  }
  return rounds;
}

export interface Outcome {
  totalA: number;
  totalB: number;
  joint: number;
  endStock: number;
  /** Joint catch had both kept the quota over the same years. */
  cooperativeJoint: number;
}

export function outcome(s: GameSettings): Outcome {
  const rounds = play(s);
  const last = rounds[rounds.length - 1];
  const lastLeft = last ? Math.max(0, last.stock - last.catchA - last.catchB) : START_STOCK;
  const coop = play({ rateA: QUOTA_RATE, rateB: QUOTA_RATE, years: s.years });
  const coopLast = coop[coop.length - 1];
  return {
    totalA: last?.totalA ?? 0,
    totalB: last?.totalB ?? 0,
    joint: (last?.totalA ?? 0) + (last?.totalB ?? 0),
    endStock: lastLeft + growth(lastLeft),
    cooperativeJoint: coopLast ? coopLast.totalA + coopLast.totalB : 0,
  };
}

export const PRESETS: readonly { name: string; rateA: number; rateB: number }[] = [
  { name: '双方合作：共同配额', rateA: QUOTA_RATE, rateB: QUOTA_RATE },
  { name: '甲国单方多捕', rateA: 30, rateB: QUOTA_RATE },
  { name: '双方各自多捕', rateA: 30, rateB: 30 },
];

export const COOPERATION_FRAME: FrameTexts = {
  title: '国际合作与一带一路',
  description: '一带一路倡议以基础设施互联互通和贸易合作为纽带，加强我国与沿线国家的联系与共同发展',
  keywords: ['一带一路', '国际合作', '基础设施', '贸易'],
  facts: [
    '跨境河流、渔场等共享资源，一国多取会损害各国共同利益',
    '各自多取短期得益，长期资源衰竭、人人受损；协商配额、共同管理收益更多',
    '共商、共建、共享，是开展国际合作、实现共同发展的原则',
  ],
};
