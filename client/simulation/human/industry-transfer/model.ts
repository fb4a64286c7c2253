import type { FrameTexts } from '../../shared/model';

export const YEAR_RANGE = { min: 1990, max: 2030, step: 1 } as const;
export const SUPPORT_RANGE = { min: 0, max: 100, step: 5 } as const;

export type IndustryKey = 'labour' | 'technology';

export interface Industry {
  key: IndustryKey;
  name: string;
  example: string;
  /** Weight of wages in unit cost, per 1000 元 of monthly wage. */
  labourWeight: number;
  /** Weight of land cost, per 100 points of the land price index. */
  landWeight: number;
  /** Extra cost of producing in the receiving region (skills, suppliers, research), cost index. */
  extraBarrier: number;
}

export const INDUSTRIES: readonly Industry[] = [
  { key: 'labour', name: '劳动密集型', example: '服装、制鞋、电子组装', labourWeight: 1, landWeight: 0.3, extraBarrier: 0 },
  { key: 'technology', name: '技术密集型', example: '芯片设计、精密仪器', labourWeight: 0.25, landWeight: 0.3, extraBarrier: 2 },
];

export interface TransferState {
  year: number;
  industry: IndustryKey;
  /** 承接地配套条件 (transport, suppliers, services), index 0–100. */
  support: number;
}

export const INITIAL_TRANSFER: TransferState = { year: 2010, industry: 'labour', support: 50 };

/** Average monthly wage, 元: the developed source region's wages rise faster. */
export function wage(region: 'source' | 'receiver', year: number): number {
  const n = year - YEAR_RANGE.min;
  return region === 'source' ? 600 * 1.07 ** n : 400 * 1.06 ** n;
}

/** Industrial land price index (source region 1990 = 100). */
export function landPrice(region: 'source' | 'receiver', year: number): number {
  const n = year - YEAR_RANGE.min;
  return region === 'source' ? 100 * 1.07 ** n : 40 * 1.04 ** n;
}

export function industryOf(key: IndustryKey): Industry {
  return INDUSTRIES.find((i) => i.key === key) ?? INDUSTRIES[0];
}

/** How much dearer wages and land make production in the source region, cost index. */
export function costGap(industry: Industry, year: number): number {
  const labour = (industry.labourWeight * (wage('source', year) - wage('receiver', year))) / 1000;
  const land = (industry.landWeight * (landPrice('source', year) - landPrice('receiver', year))) / 100;
  return labour + land;
}

/** What moving costs: distance to markets and ports, weaker suppliers; better support lowers it. */
export function transferThreshold(industry: Industry, support: number): number {
  return 4.5 - (3 * support) / 100 + industry.extraBarrier;
}

/** Share of the industry's output in the receiving region, %: most firms move once the gap exceeds the threshold. */
export function receiverShare(state: TransferState): number {
  const industry = industryOf(state.industry);
  const pressure = costGap(industry, state.year) - transferThreshold(industry, state.support);
  return 100 / (1 + Math.exp(-pressure));
}

export interface TransferReadout {
  sourceShare: number;
  receiverShare: number;
  gap: number;
  threshold: number;
  /** Share moving per year now, percentage points. */
  movingPerYear: number;
}

export function transferReadout(state: TransferState): TransferReadout {
  const industry = industryOf(state.industry);
  const r = receiverShare(state);
  const next = receiverShare({ ...state, year: state.year + 1 });
  return { sourceShare: 100 - r, receiverShare: r, gap: costGap(industry, state.year), threshold: transferThreshold(industry, state.support), movingPerYear: Math.max(0, next - r) };
}

export function shareSeries(state: TransferState): { year: number; receiver: number; source: number }[] {
  const out = [];
  for (let year = YEAR_RANGE.min; year <= YEAR_RANGE.max; year += 2) {
    const r = receiverShare({ ...state, year });
    out.push({ year, receiver: r, source: 100 - r });
  }
  return out;
}

export function effects(readout: TransferReadout): { source: string; receiver: string } {
  if (readout.receiverShare < 20) return { source: '成本尚低，企业留在转出地', receiver: '尚未承接，劳动力多外出务工' };
  if (readout.receiverShare < 80) return { source: '腾出土地和劳动力，推动产业升级', receiver: '就业增加，工业化加快，须防污染转移' };
  return { source: '以技术和服务业为主，完成产业升级', receiver: '成为新的制造基地，工资和地价随之上涨' };
}

export const TRANSFER_FRAME: FrameTexts = {
  title: '产业转移',
  description: '拖动年份，观察转出地和承接地的工资、地价差距如何推动劳动密集型产业转移',
  keywords: ['产业转移', '劳动力成本', '地价', '承接地', '产业升级'],
  facts: ['转出地工资和地价上涨，劳动密集型产业成本上升', '成本差距超过转移成本时，企业向低成本地区转移', '产业转移促进承接地就业和工业化，推动转出地产业升级'],
  tip: '换成技术密集型产业，看同样的工资差距下它是否转移',
};
