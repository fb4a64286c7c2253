import type { FrameTexts } from '../../shared/model';

/** Per-capita GDP range of the chart, US$ (2005 prices), drawn on a log axis. */
export const GDP_RANGE = { min: 500, max: 30000 } as const;
/** The slider moves along log10 of per-capita GDP in these steps. */
export const SLIDER = { min: Math.log10(GDP_RANGE.min), max: Math.log10(GDP_RANGE.max), step: 0.01 } as const;
export const INITIAL_GDP = 3000;

export type StageKey = 'pre' | 'early' | 'middle' | 'late' | 'post';

export interface Stage {
  key: StageKey;
  name: string;
  /** Lower bound of per-capita GDP, US$ (2005 prices). */
  from: number;
  feature: string;
}

// The per-capita GDP bounds of the stages of industrialisation as commonly given in 2005 US$.
export const STAGES: readonly Stage[] = [
  { key: 'pre', name: '前工业化', from: 0, feature: '第一产业为主，农业占用大部分劳动力' },
  { key: 'early', name: '工业化初期', from: 1490, feature: '轻工业和原材料工业起步，第二产业比重快速上升' },
  { key: 'middle', name: '工业化中期', from: 2980, feature: '重化工业扩张，第二产业比重达到最高' },
  { key: 'late', name: '工业化后期', from: 5960, feature: '技术密集型产业兴起，第三产业比重超过第二产业' },
  { key: 'post', name: '后工业化', from: 11170, feature: '服务业和知识经济主导，第一产业比重很小' },
];

export function stageOf(gdp: number): Stage {
  let stage = STAGES[0];
  for (const s of STAGES) if (gdp >= s.from) stage = s;
  return stage;
}

export interface Shares {
  primary: number;
  secondary: number;
  tertiary: number;
}

/** Position along the development path, 0 at the chart's left edge, 1 at its right. */
function progress(gdp: number): number {
  return (Math.log10(gdp) - SLIDER.min) / (SLIDER.max - SLIDER.min);
}

/**
 * Shares of GDP of the three sectors, %. Each sector has a weight (the primary's
 * falls with income, the secondary's is a hump around the middle stage, the
 * tertiary's grows) and the shares are the weights normalised, so they sum to 100.
 */
export function sectorShares(gdp: number): Shares {
  const u = progress(gdp);
  const primary = 0.06 + 2.2 / (1 + Math.exp((u - 0.33) / 0.1));
  const secondary = 0.45 + 1.3 * Math.exp(-(((u - 0.55) / 0.24) ** 2));
  const tertiary = 0.9 + 1.6 * u ** 1.5;
  const total = primary + secondary + tertiary;
  return { primary: (100 * primary) / total, secondary: (100 * secondary) / total, tertiary: (100 * tertiary) / total };
}

/** Whole-percent shares that still sum to 100 (largest remainder), for the readouts. */
export function roundedShares(shares: Shares): Shares {
  const keys = ['primary', 'secondary', 'tertiary'] as const;
  const floors = keys.map((k) => Math.floor(shares[k]));
  let left = 100 - floors.reduce((a, b) => a + b, 0);
  const order = keys.map((k, i) => ({ i, rest: shares[k] - floors[i] })).sort((a, b) => b.rest - a.rest);
  for (const { i } of order) {
    if (left <= 0) break;
    floors[i] += 1;
    left -= 1;
  }
  return { primary: floors[0], secondary: floors[1], tertiary: floors[2] };
}

export type SectorKey = keyof Shares;

export const SECTORS: readonly { key: SectorKey; name: string; colour: string }[] = [
  { key: 'primary', name: '第一产业', colour: '#65a30d' },
  { key: 'secondary', name: '第二产业', colour: '#ea580c' },
  { key: 'tertiary', name: '第三产业', colour: '#7c3aed' },
];

export function leadingSector(shares: Shares): SectorKey {
  return SECTORS.reduce((best, s) => (shares[s.key] > shares[best.key] ? s : best), SECTORS[0]).key;
}

/** Points of the chart, evenly spaced on the log axis. */
export function shareSeries(points = 60): (Shares & { gdp: number })[] {
  return Array.from({ length: points + 1 }, (_, k) => {
    const gdp = 10 ** (SLIDER.min + ((SLIDER.max - SLIDER.min) * k) / points);
    return { gdp, ...sectorShares(gdp) };
  });
}

export const GDP_TICKS = [500, 1000, 2000, 5000, 10000, 20000, 30000] as const;

export const INDUSTRY_EVOLUTION_FRAME: FrameTexts = {
  title: '区域产业结构演化',
  description: '拖动人均GDP，观察三次产业在GDP中的比重如何随发展阶段变化',
  keywords: ['产业结构', '产业升级', '区域发展', '转型'],
  facts: ['第一产业比重随经济发展持续下降', '第二产业比重先升后降，在工业化中期前后最高', '第三产业比重不断上升，最终成为主导产业'],
  tip: '把人均GDP从500美元拖到30000美元，注意第二产业比重何时开始下降',
};
