import type { FrameTexts } from '../../shared/model';

/** A fish stock under logistic growth, biomass in 万吨. */
export interface Stock {
  /** Carrying capacity of the sea area, 万吨. */
  k: number;
  /** Intrinsic growth rate, per year. */
  r: number;
}

export const STOCK: Stock = { k: 100, r: 0.6 };
export const YEARS = 40;
export const CATCH_MAX = 25;
export const INITIAL_CATCH = 12;

/** Yearly growth of the stock at biomass b (surplus production), 万吨/年: r·b·(1 − b/K). */
export const surplus = (b: number, { k, r }: Stock = STOCK): number => r * b * (1 - b / k);

/** Maximum sustainable yield rK/4, reached when the stock stands at K/2. */
export const msy = ({ k, r }: Stock = STOCK): number => (r * k) / 4;

export interface YearRow {
  year: number;
  /** Stock at the start of the year, 万吨. */
  stock: number;
  /** What was actually landed that year, 万吨 (no more than there is). */
  landed: number;
}

/** Stock and landings year by year under a fixed yearly catch quota, from an unfished stock. */
export function simulate(quota: number, stock: Stock = STOCK, years = YEARS): YearRow[] {
  const rows: YearRow[] = [];
  let b = stock.k;
  for (let year = 0; year <= years; year++) {
    const landed = Math.min(quota, b + surplus(b, stock));
    rows.push({ year, stock: b, landed });
    b = Math.max(0, b + surplus(b, stock) - landed);
  }
  return rows;
}

/** The stock a fixed catch settles at (the upper equilibrium), or 0 when the catch exceeds the MSY. */
export function equilibriumStock(quota: number, { k, r }: Stock = STOCK): number {
  const d = 1 - (4 * quota) / (r * k);
  return d < 0 ? 0 : (k / 2) * (1 + Math.sqrt(d));
}

/** The surplus-production curve for the chart, 万吨 against 万吨. */
export function surplusCurve(stock: Stock = STOCK, steps = 40): { stock: number; growth: number }[] {
  return Array.from({ length: steps + 1 }, (_, i) => {
    const b = (stock.k * i) / steps;
    return { stock: b, growth: surplus(b, stock) };
  });
}

export type Outlook = 'light' | 'optimal' | 'over';

export function outlook(quota: number, stock: Stock = STOCK): Outlook {
  const m = msy(stock);
  if (quota > m) return 'over';
  return quota >= m * 0.9 ? 'optimal' : 'light';
}

export const OUTLOOK_TEXT: Readonly<Record<Outlook, string>> = {
  light: '捕捞量低于鱼群年增长量的最大值：鱼群稳定在一半以上，资源可持续利用。',
  optimal: '捕捞量接近最大持续产量：鱼群稳定在约一半，年年可捕到最多而不减少资源。',
  over: '捕捞量超过最大持续产量：每年捕走的多于鱼群能长出的，鱼群逐年减少直至崩溃，之后无鱼可捕。',
};

export const MARINE_RESOURCES_FRAME: FrameTexts = {
  title: '海洋资源开发',
  description: '海洋蕴藏渔业、油气、矿产和空间等资源，开发海洋资源需要兼顾经济效益与海洋生态保护',
  keywords: ['海洋', '资源', '开发', '渔业', '油气'],
  facts: [
    '海洋生物资源：海洋捕捞与海水养殖',
    '海底矿产资源：石油、天然气与多金属结核',
    '海洋空间资源：港口、跨海大桥、海底隧道',
    '合理开发：控制捕捞强度，防治海洋污染',
  ],
};
