import { clamp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export interface PathSettings {
  /** Population, 亿人. */
  population: number;
  /** Resource used per person and year before recycling, 吨. */
  intensity: number;
  /** Share of the use met from recycled material, per cent. */
  recycling: number;
  /** Share of the pollution removed before release, per cent. */
  treatment: number;
}

export type PathKey = keyof PathSettings;

/** The renewable stock (forest, groundwater, soil…) at its natural ceiling, 亿吨. */
export const CAPACITY = 100;
/** Intrinsic regeneration rate of the stock, per year: the most it can give for ever is CAPACITY × RATE / 4. */
export const RATE = 0.08;
export const START_STOCK = 80;
export const START_YEAR = 2020;
/** Environment quality index at the start. */
export const START_QUALITY = 80;
export const YEARS = 100;
/** Environment quality recovers this share of its distance to 100 each year (self-purification). */
export const RECOVERY = 0.1;
/** Quality lost per 亿吨 of untreated pollutant released in a year. */
export const DAMAGE = 2;

export const CONVENTIONAL: PathSettings = { population: 1.4, intensity: 2.2, recycling: 10, treatment: 30 };
export const CIRCULAR: PathSettings = { population: 1.4, intensity: 1.8, recycling: 50, treatment: 80 };

/** Regrowth of the stock in a year at stock S: logistic, largest at half the ceiling. */
export function regeneration(stock: number): number {
  return RATE * stock * (1 - stock / CAPACITY);
}

/** The largest use the stock can sustain for ever, 亿吨 a year. */
export const MAX_SUSTAINABLE_USE = (RATE * CAPACITY) / 4;

/** New resource taken from the stock each year: what people use less what is recycled, 亿吨. */
export function extraction(s: PathSettings): number {
  return s.population * s.intensity * (1 - clamp(s.recycling, 0, 100) / 100);
}

export interface PathYear {
  year: number;
  /** Stock as a per cent of its ceiling. */
  stock: number;
  /** Environment quality, 0–100 (an index). */
  quality: number;
  /** What was actually taken that year (no more than there was), 亿吨. */
  taken: number;
}

/** Yearly steps: the stock regrows and is drawn down; pollution follows extraction and lowers quality, which recovers towards 100. */
export function simulatePath(s: PathSettings): PathYear[] {
  const want = extraction(s);
  const released = 1 - clamp(s.treatment, 0, 100) / 100;
  let stock = START_STOCK;
  let quality = START_QUALITY;
  const out: PathYear[] = [{ year: START_YEAR, stock: (100 * stock) / CAPACITY, quality, taken: 0 }];
  for (let t = 1; t <= YEARS; t += 1) {
    const available = stock + regeneration(stock);
    const taken = Math.min(want, available);
    stock = available - taken;
    quality = clamp(quality + RECOVERY * (100 - quality) - DAMAGE * taken * released, 0, 100);
    out.push({ year: START_YEAR + t, stock: (100 * stock) / CAPACITY, quality, taken });
  }
  return out;
}

export interface PathSummary {
  extraction: number;
  regenerationNow: number;
  /** Use no larger than what the stock can give for ever. */
  sustainable: boolean;
  /** First year in which the stock cannot meet the use, or null. */
  shortageYear: number | null;
  endStock: number;
  endQuality: number;
}

export function summarize(s: PathSettings, path: readonly PathYear[] = simulatePath(s)): PathSummary {
  const want = extraction(s);
  const short = path.find((p, i) => i > 0 && p.taken < want - 1e-9);
  const end = path[path.length - 1];
  return {
    extraction: want,
    regenerationNow: regeneration(START_STOCK),
    sustainable: want <= MAX_SUSTAINABLE_USE,
    shortageYear: short ? short.year : null,
    endStock: end.stock,
    endQuality: end.quality,
  };
}

export const PATH_FRAME: FrameTexts = {
  title: '可持续发展途径',
  description: '发展循环经济、推行绿色低碳的生产和生活方式，是走向可持续发展的主要途径',
  keywords: ['循环经济', '绿色', '低碳', '可持续发展'],
  facts: [
    '资源开采量超过其再生能力，资源存量就会不断减少',
    '循环经济（减量化、再利用、资源化）减少新资源的开采',
    '治理污染、减少排放，环境质量才能恢复',
  ],
};
