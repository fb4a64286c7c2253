import type { FrameTexts } from '../../shared/model';

export const LOESS_FRAME: FrameTexts = {
  title: '黄土高原水土流失',
  description: '黄土高原土质疏松、降水集中、植被稀少，水土流失严重，修筑梯田和淤地坝、植树种草可有效治理',
  keywords: ['黄土高原', '水土流失', '淤地坝', '梯田'],
  facts: [
    '黄土疏松多孔，夏季多暴雨，植被稀少时坡面径流冲刷强烈，沟壑纵横',
    '梯田减缓坡度、拦蓄雨水；植树种草增加覆盖、保持水土',
    '淤地坝拦截沟道泥沙，淤出坝地，减少入黄泥沙',
  ],
  tip: '调节暴雨强度和植被覆盖率，逐项采取治理措施，比较径流量和输沙量',
};

export interface LoessInput {
  /** Rain intensity of a one-hour storm, mm/h. */
  intensity: number;
  /** Vegetation cover of the slopes, %. */
  cover: number;
  terraces: boolean;
  checkDams: boolean;
  planting: boolean;
}

/** Cover added by planting trees and grass, percentage points. */
export const PLANTING_GAIN = 30;
/** Rain a terrace step holds back, mm. */
const TERRACE_STORAGE_MM = 15;
/** Share of slope erosion left on terraced slopes. */
const TERRACE_FACTOR = 0.15;
/** Share of gully sediment that passes a check dam. */
const DAM_PASS = 0.35;

export function effectiveCover({ cover, planting }: Pick<LoessInput, 'cover' | 'planting'>): number {
  return Math.min(95, cover + (planting ? PLANTING_GAIN : 0));
}

export interface LoessState {
  cover: number;
  /** Infiltration the slope keeps up with, mm/h. */
  infiltration: number;
  /** Runoff depth of the storm, mm. */
  runoffMm: number;
  /** Soil washed off the slopes, t/km². */
  slopeLoss: number;
  /** Sediment leaving the gully for the river, t/km². */
  sedimentYield: number;
  /** Sediment concentration of the gully's flood, kg/m³. */
  concentration: number;
}

export function loessState(input: LoessInput): LoessState {
  const cover = effectiveCover(input);
  // Roots and litter open the soil: infiltration grows with cover.
  const infiltration = 12 + 0.25 * cover;
  const runoffMm = Math.max(0, input.intensity - infiltration - (input.terraces ? TERRACE_STORAGE_MM : 0));
  // Erosion grows faster than runoff; cover shields the soil exponentially; terraces cut slope length and gradient.
  const slopeLoss = 120 * runoffMm ** 1.2 * Math.exp(-0.04 * cover) * (input.terraces ? TERRACE_FACTOR : 1);
  const sedimentYield = slopeLoss * (input.checkDams ? DAM_PASS : 1);
  return {
    cover,
    infiltration,
    runoffMm,
    slopeLoss,
    sedimentYield,
    // t/km² over mm of runoff on 1 km²: 1000 kg / 1000 m³.
    concentration: runoffMm > 0 ? sedimentYield / runoffMm : 0,
  };
}

export function loessObserve(s: LoessState, input: LoessInput): string {
  if (s.runoffMm === 0) return '雨强小于下渗能力，雨水全部渗入土壤，坡面几乎没有冲刷。';
  const parts: string[] = [];
  if (!input.terraces && !input.checkDams && !input.planting)
    parts.push(s.cover >= 60 ? '植被覆盖好：枝叶截留雨水、根系固土，坡面冲刷和沟口输沙都少' : '植被稀少又未采取措施：暴雨冲刷疏松黄土，泥沙经沟道大量输出');
  if (input.terraces) parts.push('梯田拦蓄雨水、减缓坡度');
  if (input.planting) parts.push('植树种草提高覆盖率');
  if (input.checkDams) parts.push('淤地坝在沟道中拦下大部分泥沙');
  return `${parts.join('；')}。`;
}

// ---- Model to view: a profile down the slope and along the gully ----

export const SCENE = { width: 760, height: 400 } as const;
/** Slope from the loess tableland (塬) down to the gully floor, then the gully's bed out to the river. */
export const SLOPE = { x0: 30, y0: 110, x1: 430, y1: 300 } as const;
export const GULLY = { x0: 430, y0: 300, x1: 760, y1: 340 } as const;
export const DAM_X = 620;

export function gullyBedY(x: number): number {
  return GULLY.y0 + ((x - GULLY.x0) / (GULLY.x1 - GULLY.x0)) * (GULLY.y1 - GULLY.y0);
}

/** The slope's surface: a straight slope, or level terrace benches stepping down it. */
export function slopeSurface(terraces: boolean): { x: number; y: number }[] {
  if (!terraces) return [{ x: 0, y: SLOPE.y0 }, { x: SLOPE.x0, y: SLOPE.y0 }, { x: SLOPE.x1, y: SLOPE.y1 }];
  const steps = 7;
  const dx = (SLOPE.x1 - SLOPE.x0) / steps;
  const dy = (SLOPE.y1 - SLOPE.y0) / steps;
  const pts: { x: number; y: number }[] = [{ x: 0, y: SLOPE.y0 }, { x: SLOPE.x0, y: SLOPE.y0 }];
  for (let k = 0; k < steps; k++) {
    const x = SLOPE.x0 + k * dx;
    pts.push({ x: x + 8, y: SLOPE.y0 + (k + 1) * dy }, { x: x + dx, y: SLOPE.y0 + (k + 1) * dy });
  }
  return pts;
}
