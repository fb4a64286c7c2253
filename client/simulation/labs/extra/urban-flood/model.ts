import { roundHalfUp } from '../../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type UrbanFloodKey = 's' | 'i' | 't';

export const URBAN_FLOOD_CONFIG: LabConfig<UrbanFloodKey> = {
  id: 'urban-flood-lab',
  title: '城市硬化与内涝实验',
  description: '硬化地表减少下渗、缩短汇流时间，使洪峰更高更早；绿地、透水铺装和调蓄池可以削减洪峰。',
  facts: ['硬化地表减少下渗并缩短汇流时间', '洪峰更高更早是城市内涝的特征', '海绵设施可以削减洪峰'],
  tip: '观察硬化地表比例、降雨强度和海绵设施对内涝的影响',
  badge: 'Urban Hydrology',
  tone: 'cyan',
  background: { angle: 180, stops: [['#0f172a'], ['#082f49', 52], ['#111827']] },
  params: [
    { key: 's', label: '硬化地表比例', defaultValue: 72, unit: '%' },
    { key: 'i', label: '降雨强度指数', defaultValue: 66 },
    { key: 't', label: '海绵设施指数', defaultValue: 28 },
  ],
};

export interface UrbanFloodState {
  /** Runoff coefficient. */
  runoff: number;
  /** Flood peak. */
  peak: number;
  /** Sponge facilities cut the peak clearly. */
  peakCut: boolean;
}

export function urbanFloodState({ s, i, t }: LabValues<UrbanFloodKey>): UrbanFloodState {
  const runoff = clamp(0.62 * i + 0.48 * s - 0.45 * t, 10, 95);
  return { runoff, peak: clamp(0.78 * runoff + 0.16 * s, 8, 96), peakCut: t > 45 };
}

export function urbanFloodReadings(s: UrbanFloodState): LabReading[] {
  return [
    { label: '径流系数', value: String(roundHalfUp(s.runoff)) },
    { label: '洪峰高度', value: String(roundHalfUp(s.peak)) },
    { label: '调蓄削峰', value: s.peakCut ? '明显' : '不足' },
  ];
}

/** Rain streak k of 24: top and bottom x; it slants as it falls. */
export function rainStreakX(k: number): { top: number; bottom: number } {
  const offset = (39 * k) % 820;
  return { top: 50 + offset, bottom: 40 + offset };
}
