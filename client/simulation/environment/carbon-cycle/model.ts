import type { FrameTexts } from '../../shared/model';

export const CARBON_FRAME: FrameTexts = {
  title: '碳循环与碳中和',
  description: '碳在大气、生物、海洋和岩石之间循环，减少排放、增加碳汇是实现碳达峰与碳中和的途径',
  keywords: ['碳循环', '碳汇', '碳中和', '温室气体'],
  facts: [
    '光合作用把大气中的碳固定到植物体内，呼吸与分解又把碳送回大气',
    '海洋吸收的二氧化碳多于释放的，陆地和海洋是主要的碳汇',
    '燃烧化石燃料把岩石圈中封存了亿万年的碳送入大气',
    '碳中和：人为排放量与碳汇吸收量相抵，大气中的碳不再增加',
  ],
  tip: '调节化石燃料排放和森林面积变化，拖动年份，比较大气碳储量和二氧化碳浓度的变化',
};

/** Gt C in the atmosphere per ppm of CO₂. */
export const GTC_PER_PPM = 2.12;
/** Pre-industrial atmospheric carbon, Gt C (about 278 ppm). */
export const PREINDUSTRIAL_ATM = 590;
export const START_YEAR = 2020;
export const END_YEAR = 2100;

export interface CarbonStocks {
  /** Gt C each. */
  atmosphere: number;
  ocean: number;
  /** Vegetation and soils. */
  land: number;
  /** Coal, oil and gas in known reserves (about 1000 to 2000 Gt C). */
  fossil: number;
}

/** Around 2020 (rounded): about 413 ppm in the air. */
export const STOCKS_2020: CarbonStocks = { atmosphere: 875, ocean: 38000, land: 2150, fossil: 1500 };

/** Gross land photosynthesis and ocean-to-air exchange, Gt C/yr (both nearly balanced by their return flows). */
export const PHOTOSYNTHESIS = 120;
export const OCEAN_RELEASE = 80;
/** Net uptake per Gt C of air carbon above pre-industrial, per year (≈ 3 Gt C/yr each around 2020). */
export const OCEAN_UPTAKE_RATE = 0.0102;
export const LAND_UPTAKE_RATE = 0.0105;
/** Carbon released per Mha of forest cleared (vegetation and soil), Gt C. */
export const GTC_PER_MHA_FOREST = 0.1;

export interface CarbonInput {
  /** Fossil-fuel burning, Gt C/yr. */
  emission: number;
  /** Net change of forest area, Mha/yr: negative is clearing, positive planting. */
  forestChange: number;
}

export const DEFAULT_INPUT: CarbonInput = { emission: 10, forestChange: -10 };

export interface CarbonFluxes {
  /** Gt C/yr, all positive in the direction named. */
  photosynthesis: number;
  respiration: number;
  oceanUptake: number;
  oceanRelease: number;
  fossilBurning: number;
  /** Land-use change, air-ward when positive (clearing), land-ward when negative (planting). */
  landUse: number;
  /** Net gain of the atmosphere: sources minus sinks. */
  netToAtmosphere: number;
}

/**
 * Fluxes at one moment. Land and ocean take up carbon in proportion to the
 * air's excess over pre-industrial; the gross flows on either side are fixed,
 * so the net uptake is the difference of the two arrows.
 */
export function fluxes(stocks: CarbonStocks, input: CarbonInput): CarbonFluxes {
  const excess = stocks.atmosphere - PREINDUSTRIAL_ATM;
  const landSink = LAND_UPTAKE_RATE * excess;
  const oceanSink = OCEAN_UPTAKE_RATE * excess;
  // No fossil carbon is left to burn once the stock is spent.
  const fossilBurning = Math.min(input.emission, stocks.fossil);
  const landUse = -GTC_PER_MHA_FOREST * input.forestChange;
  return {
    photosynthesis: PHOTOSYNTHESIS,
    respiration: PHOTOSYNTHESIS - landSink,
    oceanUptake: OCEAN_RELEASE + oceanSink,
    oceanRelease: OCEAN_RELEASE,
    fossilBurning,
    landUse,
    netToAtmosphere: fossilBurning + landUse - landSink - oceanSink,
  };
}

/** One year's step: every flux moves carbon from one stock to another, so the total is unchanged. */
export function step(stocks: CarbonStocks, input: CarbonInput): CarbonStocks {
  const f = fluxes(stocks, input);
  const toLand = f.photosynthesis - f.respiration - f.landUse;
  const toOcean = f.oceanUptake - f.oceanRelease;
  return {
    atmosphere: stocks.atmosphere + f.fossilBurning + f.landUse + f.respiration - f.photosynthesis + f.oceanRelease - f.oceanUptake,
    ocean: stocks.ocean + toOcean,
    land: stocks.land + toLand,
    fossil: stocks.fossil - f.fossilBurning,
  };
}

export interface CarbonYear {
  year: number;
  stocks: CarbonStocks;
  ppm: number;
}

/** Stocks year by year from 2020 to 2100 under constant emission and forest change. */
export function run(input: CarbonInput, start: CarbonStocks = STOCKS_2020): CarbonYear[] {
  const out: CarbonYear[] = [];
  let s = start;
  for (let year = START_YEAR; year <= END_YEAR; year++) {
    out.push({ year, stocks: s, ppm: s.atmosphere / GTC_PER_PPM });
    s = step(s, input);
  }
  return out;
}

export function totalCarbon(s: CarbonStocks): number {
  return s.atmosphere + s.ocean + s.land + s.fossil;
}

/** The fossil emission that, with the given forest change, holds the 2020 atmosphere steady: carbon neutrality. */
export function neutralEmission(forestChange: number, start: CarbonStocks = STOCKS_2020): number {
  const excess = start.atmosphere - PREINDUSTRIAL_ATM;
  return (LAND_UPTAKE_RATE + OCEAN_UPTAKE_RATE) * excess + GTC_PER_MHA_FOREST * forestChange;
}

/** Arrow stroke width in view units: grows with the square root of the flux so that 1 and 120 Gt C/yr both show. */
export function arrowWidth(flux: number): number {
  return flux <= 0 ? 0 : 1.5 + 1.25 * Math.sqrt(flux);
}

export function balanceText(netToAtmosphere: number): string {
  if (Math.abs(netToAtmosphere) < 0.05) return '碳中和：排放与碳汇相抵，大气碳储量保持稳定';
  if (netToAtmosphere > 0) return '排放多于碳汇吸收，大气碳储量增加';
  return '碳汇吸收多于排放，大气碳储量减少';
}

// ---- Scene geometry (view box 900 × 440, +y down; the air on top, the stocks below) ----

export const SCENE = { width: 900, height: 440 } as const;
export const AIR_BOTTOM = 118;

export type FluxKey = 'photosynthesis' | 'respiration' | 'landUse' | 'fossilBurning' | 'oceanUptake' | 'oceanRelease';

export interface FluxArrow {
  key: FluxKey;
  label: string;
  /** Gt C/yr carried, ≥ 0. */
  value: number;
  x: number;
  /** Tail and head y: a head above its tail points into the air. */
  from: number;
  to: number;
  color: string;
}

/** The six flux arrows; each points from the stock that gives carbon to the one that takes it. */
export function fluxArrows(f: CarbonFluxes): FluxArrow[] {
  const land = 300;
  const chimney = 232;
  const ocean = 296;
  const a = AIR_BOTTOM + 6;
  const up = (x: number, bottom: number) => ({ x, from: bottom, to: a });
  const down = (x: number, bottom: number) => ({ x, from: a, to: bottom });
  return [
    { key: 'photosynthesis', label: '光合作用', value: f.photosynthesis, color: '#16a34a', ...down(60, land) },
    { key: 'respiration', label: '呼吸与分解', value: f.respiration, color: '#a16207', ...up(190, land) },
    { key: 'landUse', label: f.landUse >= 0 ? '毁林排放' : '造林吸收', value: Math.abs(f.landUse), color: '#ea580c', ...(f.landUse >= 0 ? up(320, land) : down(320, land)) },
    { key: 'fossilBurning', label: '化石燃料燃烧', value: f.fossilBurning, color: '#334155', ...up(452, chimney) },
    { key: 'oceanUptake', label: '海洋吸收', value: f.oceanUptake, color: '#1d4ed8', ...down(620, ocean) },
    { key: 'oceanRelease', label: '海洋释放', value: f.oceanRelease, color: '#0891b2', ...up(770, ocean) },
  ];
}

/** Outline of a vertical arrow of the given shaft width, its head ending exactly at `to`. */
export function arrowOutline(x: number, from: number, to: number, width: number): string {
  if (width <= 0 || from === to) return '';
  const dir = Math.sign(to - from);
  const head = Math.min(Math.abs(to - from) / 2, 10 + width);
  const neck = to - dir * head;
  const hw = width / 2;
  const hh = hw + 7;
  return `M ${x - hw} ${from} L ${x - hw} ${neck} L ${x - hh} ${neck} L ${x} ${to} L ${x + hh} ${neck} L ${x + hw} ${neck} L ${x + hw} ${from} Z`;
}

/** Trees drawn on the land box: one per 400 Mha of forest (about 4060 Mha in 2020). */
export function forestArea(year: number, forestChange: number): number {
  return Math.max(0, 4060 + forestChange * (year - START_YEAR));
}
