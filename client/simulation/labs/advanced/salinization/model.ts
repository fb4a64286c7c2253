import { roundHalfUp } from '../../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type SalinizationKey = 'e' | 'w' | 'd';

export const SALINIZATION_CONFIG: LabConfig<SalinizationKey> = {
  id: 'soil-salinization-lab',
  title: '土壤盐渍化实验',
  description: '灌溉抬升地下水位，强蒸发带动盐分向表层迁移；排水不足时盐分在表土累积，影响作物生长。',
  facts: ['灌溉会抬升地下水位', '强蒸发导致盐分向表层迁移', '排水条件影响盐分累积程度'],
  tip: '观察蒸发、灌溉和排水对土壤盐渍化的影响',
  badge: 'Soil Salinization',
  tone: 'amber',
  background: { angle: 180, stops: [['#7c2d12'], ['#0f172a', 44], ['#451a03']] },
  params: [
    { key: 'e', label: '蒸发强度指数', defaultValue: 70 },
    { key: 'w', label: '灌溉水量指数', defaultValue: 58 },
    { key: 'd', label: '排水条件指数', defaultValue: 30 },
  ],
};

export interface SalinizationState {
  /** Salt in the surface soil. */
  salt: number;
  /** Height of the water table. */
  waterTable: number;
  /** The salt meter turns red exactly when the crop warning shows. */
  meterColor: string;
  warning: boolean;
  status: string;
  statusColor: string;
}

export function salinizationState({ e, w, d }: LabValues<SalinizationKey>): SalinizationState {
  const salt = clamp(0.52 * e + 0.34 * w - 0.46 * d + 18, 6, 96);
  const warning = salt > 58;
  return {
    salt,
    waterTable: clamp(0.55 * w - 0.4 * d + 36, 20, 90),
    meterColor: warning ? '#ef4444' : '#f59e0b',
    warning,
    status: warning ? '作物受盐害风险高' : '盐分累积可控',
    statusColor: warning ? '#fecaca' : '#bbf7d0',
  };
}

export function salinizationReadings(s: SalinizationState): LabReading[] {
  return [
    { label: '表层盐分指数', value: String(roundHalfUp(s.salt)) },
    { label: '地下水位指数', value: String(roundHalfUp(s.waterTable)) },
    { label: '状态', value: s.status },
  ];
}

/** Salt grain t of 22: where it rests near the surface, and its size. */
export function saltGrain(t: number): { x: number; restY: number; r: number } {
  return { x: 110 + 34 * t, restY: 184 + 8 * (t % 3), r: 2 + (t % 3) };
}
