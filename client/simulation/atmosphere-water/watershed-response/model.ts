import type { FrameTexts } from '../../shared/model';

export const WATERSHED_FRAME: FrameTexts = {
  title: '流域响应与洪涝',
  description: '流域降雨经下渗和汇流形成洪峰，地表硬化使下渗减少、洪峰提前并增高，加剧城市内涝',
  keywords: ['流域', '洪峰', '下渗', '城市内涝'],
  facts: [
    '硬化地面几乎不下渗，汇流快：洪峰更高、来得更早',
    '植被截留雨水、增加下渗、减缓汇流：洪峰更低、来得更晚',
    '湿地和水库调蓄洪水，削减洪峰、延后峰现时间',
  ],
  tip: '改变降雨量、硬化比例和植被覆盖率，比较流量过程线与自然流域（虚线）的差别',
};

/** Catchment area, km². */
export const AREA_KM2 = 50;
/** Length of the storm, h (rain falls evenly over it). */
export const STORM_H = 3;
/** Flow before the storm, m³/s. */
export const BASE_FLOW = 5;
/** Flow at which the river leaves its banks in town, m³/s. */
export const WARNING_FLOW = 150;
export const HOURS = 24;
export const STEP_H = 0.25;
/** Lag of the natural catchment from rain to runoff, h. */
const LAG_H = 3;
/** Shape of the unit hydrograph (a gamma curve close to the standard dimensionless one). */
const SHAPE_M = 3.7;
/** Storage constant of a wetland or reservoir, h. */
const WETLAND_K_H = 4;

export interface WatershedInput {
  /** Storm rainfall, mm. */
  rainMm: number;
  /** Share of the catchment that is paved or roofed, 0–1. */
  paved: number;
  /** Vegetation cover of the unpaved ground, 0–1. */
  vegetation: number;
  wetland: boolean;
}

/** Runoff curve number: paved ground 98; open ground from 85 (bare) to 55 (dense forest and grass). */
export function curveNumber({ paved, vegetation }: Pick<WatershedInput, 'paved' | 'vegetation'>): number {
  return 98 * paved + (85 - 30 * vegetation) * (1 - paved);
}

/** Direct runoff depth of a storm, mm, by the curve-number rule (initial abstraction 0.2 S). */
export function runoffDepth(rainMm: number, cn: number): number {
  const s = 25400 / cn - 254;
  const ia = 0.2 * s;
  return rainMm > ia ? (rainMm - ia) ** 2 / (rainMm + 0.8 * s) : 0;
}

/** Hours from the storm's middle to the runoff peak: paving shortens it, vegetation lengthens it. */
export function lagHours({ paved, vegetation }: Pick<WatershedInput, 'paved' | 'vegetation'>): number {
  return LAG_H * (1 - 0.6 * paved) * (1 + 0.8 * vegetation * (1 - paved));
}

export interface HydroPoint {
  t: number;
  flow: number;
}

export interface WatershedResult {
  curve: HydroPoint[];
  runoffMm: number;
  infiltrationMm: number;
  coefficient: number;
  peakFlow: number;
  peakHour: number;
  /** Direct runoff volume under the curve, m³. */
  volume: number;
  flooded: boolean;
}

export function watershed(input: WatershedInput): WatershedResult {
  const cn = curveNumber(input);
  const runoffMm = runoffDepth(input.rainMm, cn);
  const volume = (runoffMm / 1000) * AREA_KM2 * 1e6;
  const tp = STORM_H / 2 + lagHours(input);
  const n = Math.round(HOURS / STEP_H) + 1;
  const ts = Array.from({ length: n }, (_, i) => i * STEP_H);
  const shape = ts.map((t) => (t <= 0 ? 0 : (t / tp) ** SHAPE_M * Math.exp(SHAPE_M * (1 - t / tp))));
  const area = shape.reduce((a, b) => a + b, 0) * STEP_H * 3600;
  let direct = shape.map((v) => (area > 0 ? (v * volume) / area : 0));
  if (input.wetland) {
    // A linear store: outflow = storage / K.
    let out = 0;
    direct = direct.map((inflow) => {
      out += (STEP_H / WETLAND_K_H) * (inflow - out);
      return out;
    });
  }
  const curve = ts.map((t, i) => ({ t, flow: BASE_FLOW + direct[i] }));
  let peak = curve[0];
  for (const p of curve) if (p.flow > peak.flow) peak = p;
  return {
    curve,
    runoffMm,
    infiltrationMm: input.rainMm - runoffMm,
    coefficient: input.rainMm > 0 ? runoffMm / input.rainMm : 0,
    peakFlow: peak.flow,
    peakHour: peak.t,
    volume: direct.reduce((a, b) => a + b, 0) * STEP_H * 3600,
    flooded: peak.flow >= WARNING_FLOW,
  };
}

/** The same storm on the catchment before towns: no paving, 60 % cover, no extra storage. */
export function naturalReference(rainMm: number): WatershedResult {
  return watershed({ rainMm, paved: 0, vegetation: 0.6, wetland: false });
}

export function observeText(r: WatershedResult, natural: WatershedResult): string {
  const earlier = natural.peakHour - r.peakHour;
  const ratio = r.peakFlow / natural.peakFlow;
  if (r.flooded) return `洪峰超过河道警戒流量，城区易发生内涝；与自然流域相比洪峰为其 ${ratio.toFixed(1)} 倍。`;
  if (earlier > 0.2) return `与自然流域相比，洪峰提前约 ${earlier.toFixed(1)} 小时，峰值为其 ${ratio.toFixed(1)} 倍。`;
  if (earlier < -0.2) return `与自然流域相比，洪峰推迟约 ${(-earlier).toFixed(1)} 小时，峰值为其 ${ratio.toFixed(1)} 倍。`;
  return '流量过程与自然流域相近：下渗多、汇流慢，洪峰平缓。';
}

// ---- The catchment picture ----

export const SCENE = { width: 760, height: 250 } as const;

/** Houses on the slope: one per 10 % paved, from the river upward. */
export function houseCount(paved: number): number {
  return Math.round(paved * 10);
}

/** Trees on the unpaved part of the slope. */
export function treeCount(paved: number, vegetation: number): number {
  return Math.round(vegetation * (1 - paved) * 14);
}
