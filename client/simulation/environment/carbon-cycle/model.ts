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
/**
 * Net uptake per Gt C of air carbon above the level the surface ocean and the
 * vegetation have caught up with, per year (about 3 Gt C/yr each around 2020).
 */
export const OCEAN_UPTAKE_RATE = 0.0147;
export const LAND_UPTAKE_RATE = 0.0153;
/** Years the surface ocean and the vegetation take to catch up with the air: the sinks weaken as they do. */
export const SINK_CATCH_UP_YEARS = 40;
/** Air carbon the sinks were in balance with in 2020, Gt C. */
export const SINK_REFERENCE_2020 = 875 - 5.9 / (OCEAN_UPTAKE_RATE + LAND_UPTAKE_RATE);
/** Carbon released per Mha of forest cleared (vegetation and soil), Gt C. */
export const GTC_PER_MHA_FOREST = 0.1;

export interface CarbonInput {
  /** Fossil-fuel burning, Gt C/yr. */
  emission: number;
  /** Net change of forest area, Mha/yr: negative is clearing, positive planting. */
  forestChange: number;
  /** Burn each year only as much as the sinks take up besides land use: carbon neutrality. */
  neutral?: boolean;
}

export const DEFAULT_INPUT: CarbonInput = { emission: 10, forestChange: -10 };

export interface CarbonState {
  stocks: CarbonStocks;
  /** Air carbon the sinks are in balance with, Gt C (not a stock: the sinks' memory). */
  sinkReference: number;
}

export const STATE_2020: CarbonState = { stocks: STOCKS_2020, sinkReference: SINK_REFERENCE_2020 };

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

/** Net uptake of land and ocean together, Gt C/yr. */
export function sinks(state: CarbonState): { land: number; ocean: number } {
  const excess = state.stocks.atmosphere - state.sinkReference;
  return { land: LAND_UPTAKE_RATE * excess, ocean: OCEAN_UPTAKE_RATE * excess };
}

/** The fossil emission that, with the given forest change, holds the air steady this year: carbon neutrality. */
export function neutralEmission(forestChange: number, state: CarbonState = STATE_2020): number {
  const s = sinks(state);
  return s.land + s.ocean + GTC_PER_MHA_FOREST * forestChange;
}

/**
 * Fluxes at one moment. Land and ocean take up carbon in proportion to how
 * far the air is ahead of them; the gross flows on either side are fixed, so
 * the net uptake is the difference of the two arrows.
 */
export function fluxes(state: CarbonState, input: CarbonInput): CarbonFluxes {
  const { stocks } = state;
  const sink = sinks(state);
  const wanted = input.neutral ? Math.max(0, neutralEmission(input.forestChange, state)) : input.emission;
  // No fossil carbon is left to burn once the stock is spent.
  const fossilBurning = Math.min(wanted, stocks.fossil);
  const landUse = -GTC_PER_MHA_FOREST * input.forestChange;
  return {
    photosynthesis: PHOTOSYNTHESIS,
    respiration: PHOTOSYNTHESIS - sink.land,
    oceanUptake: OCEAN_RELEASE + sink.ocean,
    oceanRelease: OCEAN_RELEASE,
    fossilBurning,
    landUse,
    netToAtmosphere: fossilBurning + landUse - sink.land - sink.ocean,
  };
}

/** One year's step: every flux moves carbon from one stock to another, so the total is unchanged. */
export function step(state: CarbonState, input: CarbonInput): CarbonState {
  const { stocks } = state;
  const f = fluxes(state, input);
  const toLand = f.photosynthesis - f.respiration - f.landUse;
  const toOcean = f.oceanUptake - f.oceanRelease;
  const atmosphere = stocks.atmosphere + f.fossilBurning + f.landUse + f.respiration - f.photosynthesis + f.oceanRelease - f.oceanUptake;
  return {
    stocks: { atmosphere, ocean: stocks.ocean + toOcean, land: stocks.land + toLand, fossil: stocks.fossil - f.fossilBurning },
    sinkReference: state.sinkReference + (atmosphere - state.sinkReference) / SINK_CATCH_UP_YEARS,
  };
}

export interface CarbonYear {
  year: number;
  state: CarbonState;
  stocks: CarbonStocks;
  ppm: number;
  fluxes: CarbonFluxes;
}

/** Stocks and fluxes year by year from 2020 to 2100 under a constant input. */
export function run(input: CarbonInput, start: CarbonState = STATE_2020): CarbonYear[] {
  const out: CarbonYear[] = [];
  let state = start;
  for (let year = START_YEAR; year <= END_YEAR; year++) {
    out.push({ year, state, stocks: state.stocks, ppm: state.stocks.atmosphere / GTC_PER_PPM, fluxes: fluxes(state, input) });
    state = step(state, input);
  }
  return out;
}

export function totalCarbon(s: CarbonStocks): number {
  return s.atmosphere + s.ocean + s.land + s.fossil;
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
