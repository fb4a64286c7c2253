import { clamp, roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export const DISASTER_FRAME: FrameTexts = {
  title: '自然灾害风险',
  description: '理解自然灾害风险 = 致灾因子 × 暴露度 - 防灾能力的公式',
  keywords: ['自然灾害', '风险评估', '致灾因子', '暴露度', '防灾能力'],
  facts: [
    '自然灾害风险由致灾因子强度、人口资产暴露度和防灾能力共同决定',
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
  /** Prevention capacity, %. */
  capacity: number;
}

export const RISK_DEFAULTS: RiskInputs = { hazard: 70, exposure: 58, capacity: 35 };

/** The linear risk score, 0 to 100. */
export function riskIndex({ hazard, exposure, capacity }: RiskInputs): number {
  return clamp(0.48 * hazard + 0.42 * exposure - 0.38 * capacity + 12, 0, 100);
}

/** The index as shown: a whole number, halves upward. */
export function riskText(inputs: RiskInputs): string {
  return String(roundHalfUp(riskIndex(inputs)));
}

/** Houses of the settlement: one per 12 % of exposure, in rows of four. */
export function houses(exposure: number): Array<{ x: number; y: number }> {
  const count = roundHalfUp(exposure / 12);
  return Array.from({ length: count }, (_, i) => ({ x: 430 + 54 * (i % 4), y: 330 - 38 * Math.floor(i / 4) }));
}

/** Mountain of the scene: foot left, summit, foot right. */
export const MOUNTAIN = { left: { x: 60, y: 360 }, summit: { x: 190, y: 190 }, right: { x: 320, y: 360 } } as const;

/**
 * The debris-flow channel: from the source under the summit down the flank
 * that faces the settlement, out onto the foot toward the houses. Every point
 * lies on or inside the mountain's outline (or on the ground beyond its foot),
 * and the channel only ever descends.
 */
export const DEBRIS_PATH = 'M 192 198 C 222 246 258 300 300 350 S 360 366 404 364';

/** Width of the debris-flow band, growing with the hazard. */
export function debrisWidth(hazard: number): number {
  return 8 + hazard / 9;
}
