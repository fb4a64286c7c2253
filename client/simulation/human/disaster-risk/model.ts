import { clamp, roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export const DISASTER_FRAME: FrameTexts = {
  title: '自然灾害风险',
  description: '理解自然灾害风险 = 致灾因子 × 暴露度 × 脆弱性，并随防灾能力增强而降低',
  keywords: ['自然灾害', '风险评估', '致灾因子', '暴露度', '防灾能力'],
  facts: [
    '自然灾害风险由致灾因子强度、人口资产暴露度、承灾体脆弱性和防灾能力共同决定',
    '没有致灾因子或没有暴露的人口资产，就没有灾害风险',
    '提高防灾工程能力和预警系统可以显著降低风险',
    '泥石流、滑坡等灾害与地形坡度和降水强度密切相关',
  ],
  tip: '调整参数观察综合风险的变化',
};

export interface RiskInputs {
  /** Hazard intensity, %. */
  hazard: number;
  /** Exposure of people and assets, %. */
  exposure: number;
  /** Vulnerability of what is exposed, %. */
  vulnerability: number;
  /** Prevention capacity, %. */
  capacity: number;
}

export type RiskKey = keyof RiskInputs;

export const RISK_DEFAULTS: RiskInputs = { hazard: 70, exposure: 58, vulnerability: 60, capacity: 35 };

export const RISK_SLIDERS: readonly { key: RiskKey; label: string }[] = [
  { key: 'hazard', label: '致灾强度' },
  { key: 'exposure', label: '人口资产暴露' },
  { key: 'vulnerability', label: '承灾体脆弱性' },
  { key: 'capacity', label: '防灾能力' },
];

/** Share of the risk that full prevention capacity removes: some risk always remains. */
export const CAPACITY_CUT = 0.7;

/** The formula the scene prints: exactly what riskIndex computes. */
export const RISK_FORMULA = '风险 = 致灾因子 × 暴露度 × 脆弱性 × (1 − 0.7 × 防灾能力)';
export const RISK_FORMULA_NOTE = '各项按 0～1 计，结果 × 100 为风险指数';

/**
 * Risk index 0-100: a product, so a hazard with nothing exposed (or exposure
 * without a hazard) carries no risk; capacity scales it down.
 */
export function riskIndex({ hazard, exposure, vulnerability, capacity }: RiskInputs): number {
  const f = (v: number) => clamp(v, 0, 100) / 100;
  return 100 * f(hazard) * f(exposure) * f(vulnerability) * (1 - CAPACITY_CUT * f(capacity));
}

/** The index as shown: a whole number, halves upward. */
export function riskText(inputs: RiskInputs): string {
  return String(roundHalfUp(riskIndex(inputs)));
}

export function riskLevel(index: number): string {
  if (index <= 0) return '无风险';
  if (index < 10) return '低风险';
  if (index < 25) return '中等风险';
  if (index < 50) return '高风险';
  return '极高风险';
}

// ---- Scene: a valley profile in metres (x across, z up) ----

/** Terrain vertices [x, z] in m: the mountain, its foot and fan, then the flat valley floor. */
export const TERRAIN: readonly (readonly [number, number])[] = [
  [0, 0],
  [120, 10],
  [250, 190],
  [370, 340],
  [420, 320],
  [520, 200],
  [620, 80],
  [700, 30],
  [800, 6],
  [860, 0],
  [1800, 0],
];

export const SUMMIT = { x: 370, z: 340 } as const;

/** Ground elevation (m) at x, linear between the vertices. */
export function groundZ(x: number): number {
  const last = TERRAIN[TERRAIN.length - 1];
  if (x <= TERRAIN[0][0]) return TERRAIN[0][1];
  if (x >= last[0]) return last[1];
  for (let i = 1; i < TERRAIN.length; i += 1) {
    const [x1, z1] = TERRAIN[i];
    if (x <= x1) {
      const [x0, z0] = TERRAIN[i - 1];
      return z0 + ((x - x0) * (z1 - z0)) / (x1 - x0);
    }
  }
  return last[1];
}

/** Where the flow starts: on the flank facing the settlement, just below the summit. */
export const FLOW_SOURCE_X = 400;
/** Furthest run-out, at full hazard: out onto the valley floor, short of the first house. */
export const FLOW_MAX_TOE_X = 920;

/** First house's left wall, house width and spacing (m). */
export const HOUSE_START_X = 960;
export const HOUSE_WIDTH = 64;
export const HOUSE_GAP = 40;
export const MAX_HOUSES = 8;

export interface DebrisFlow {
  /** Upper surface of the flow and the ground under it, from source to toe. */
  top: { x: number; z: number }[];
  bed: { x: number; z: number }[];
  depth: number;
}

/** The debris flow lies on the ground: its bed is the ground, its top the ground plus its depth. None without a hazard. */
export function debrisFlow(hazard: number): DebrisFlow | null {
  const h = clamp(hazard, 0, 100) / 100;
  if (h <= 0) return null;
  const toe = FLOW_SOURCE_X + h * (FLOW_MAX_TOE_X - FLOW_SOURCE_X);
  const depth = 10 + 20 * h;
  const xs = [FLOW_SOURCE_X, ...TERRAIN.map(([x]) => x).filter((x) => x > FLOW_SOURCE_X && x < toe), toe];
  const bed = xs.map((x) => ({ x, z: groundZ(x) }));
  // Thinning to nothing at the source and at the toe.
  const top = bed.map((p, i) => ({ x: p.x, z: p.z + (i === 0 || i === bed.length - 1 ? 0 : depth) }));
  return { top, bed, depth };
}

/** Houses of the settlement: one per 12.5 % of exposure (any exposure shows one), side by side on the valley floor. */
export function houses(exposure: number): Array<{ x: number; z: number; width: number }> {
  const count = Math.min(MAX_HOUSES, Math.ceil(clamp(exposure, 0, 100) / (100 / MAX_HOUSES)));
  return Array.from({ length: count }, (_, i) => {
    const x = HOUSE_START_X + i * (HOUSE_WIDTH + HOUSE_GAP);
    return { x, z: Math.min(groundZ(x), groundZ(x + HOUSE_WIDTH)), width: HOUSE_WIDTH };
  });
}

/** How the houses are built, from their vulnerability. */
export function houseBuild(vulnerability: number): { name: string; wall: string } {
  if (vulnerability < 34) return { name: '钢筋混凝土房屋', wall: '#64748b' };
  if (vulnerability < 67) return { name: '砖木结构房屋', wall: '#a16207' };
  return { name: '土坯房屋', wall: '#b45309' };
}

/** Model to view: 0.5 px per metre both ways, ground level z 0 at y 380. */
export const VIEW = { scale: 0.5, x0: 0, y0: 380 } as const;

export function toView(x: number, z: number): { x: number; y: number } {
  return { x: VIEW.x0 + VIEW.scale * x, y: VIEW.y0 - VIEW.scale * z };
}

export function pointsText(points: { x: number; z: number }[]): string {
  return points
    .map((p) => {
      const v = toView(p.x, p.z);
      return `${roundHalfUp(v.x, 1)},${roundHalfUp(v.y, 1)}`;
    })
    .join(' ');
}
