import type { FrameTexts } from '../../shared/model';

// A Yellow River-like basin; magnitudes follow the river's (about 535 亿m³ natural runoff,
// 16 亿t of sediment a year before conservation, floods of 20 000 m³/s and more at the
// head of the lower reaches).

export const COVER_RANGE = { min: 10, max: 70, step: 1 } as const;
export const STORAGE_RANGE = { min: 0, max: 600, step: 10 } as const;
export const WITHDRAWAL_RANGE = { min: 0, max: 400, step: 10 } as const;

export interface BasinState {
  /** Vegetation cover of the upper and middle reaches (soil conservation), %. */
  cover: number;
  /** Storage of the main-stem reservoirs, 亿m³. */
  storage: number;
  /** Water taken out in the upper and middle reaches, 亿m³ a year. */
  withdrawal: number;
}

export const INITIAL_BASIN: BasinState = { cover: 40, storage: 300, withdrawal: 250 };

const NATURAL_RUNOFF = 535;
/** Share of runoff the vegetation uses up at full cover (more trees and grass transpire more). */
const VEGETATION_USE = 0.12;
/** Evaporation from reservoir surfaces, share of storage a year. */
const RESERVOIR_LOSS = 0.02;
/** What the lower reaches take for their towns and irrigation, 亿m³ a year. */
export const DOWNSTREAM_USE = 100;
const BASE_SEDIMENT = 16;
const BASE_PEAK = 25000;
/** Flow the lower dykes are built to carry, m³/s. */
export const DYKE_DESIGN = 22000;

const coverGain = (cover: number) => (cover - COVER_RANGE.min) / (COVER_RANGE.max - COVER_RANGE.min);

export interface BasinReadout {
  /** Runoff of the basin after vegetation's use, 亿m³. */
  runoff: number;
  /** Water reaching the lower reaches, 亿m³ a year. */
  downstreamFlow: number;
  /** Water reaching the sea after the lower reaches' use, 亿m³ a year. */
  seaFlow: number;
  /** Sediment carried into the lower reaches, 亿t a year. */
  sediment: number;
  /** Flood peak at the head of the lower reaches, m³/s. */
  floodPeak: number;
}

export function basinReadout(s: BasinState): BasinReadout {
  const runoff = NATURAL_RUNOFF * (1 - VEGETATION_USE * coverGain(s.cover));
  const downstreamFlow = Math.max(0, runoff - s.withdrawal - RESERVOIR_LOSS * s.storage);
  const seaFlow = Math.max(0, downstreamFlow - DOWNSTREAM_USE);
  // Vegetation and check dams hold the soil on the slopes; reservoirs trap part of what still comes.
  const erosion = BASE_SEDIMENT * Math.exp(-0.035 * (s.cover - COVER_RANGE.min));
  const sediment = erosion * (1 - (0.5 * s.storage) / (s.storage + 300));
  // Soil that soaks up rain flattens the flood wave a little; reservoirs hold back much of it.
  const floodPeak = BASE_PEAK * (1 - 0.3 * coverGain(s.cover)) * (1 - (0.65 * s.storage) / (s.storage + 200));
  return { runoff, downstreamFlow, seaFlow, sediment, floodPeak };
}

export function floodLevel(peak: number): string {
  if (peak > DYKE_DESIGN) return '超过堤防设防流量，有决口危险';
  if (peak > 10000) return '大洪水，需分洪滞洪';
  return '洪水可控';
}

export function waterLevel(r: BasinReadout): string {
  if (r.seaFlow <= 0) return r.downstreamFlow < DOWNSTREAM_USE ? '下游断流，用水不足' : '下游断流，河口无水入海';
  if (r.seaFlow < 150) return '入海水量不足，河口湿地萎缩';
  return '下游用水有保障，河口生态可维持';
}

export const BASIN_FRAME: FrameTexts = {
  title: '流域综合治理',
  description: '调节上中游植被覆盖、水库库容和引水量，观察下游的泥沙、洪峰和来水量',
  keywords: ['流域', '治理', '防洪', '水资源'],
  facts: ['上中游保持水土，可以减少下游的泥沙', '水库调蓄削减洪峰，但也蒸发一部分水', '上中游用水越多，下游来水越少，须统一调度分水'],
  tip: '把上中游引水量拖到最大，看下游和河口会怎样',
};
