import { roundHalfUp } from '../../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type AlbedoKey = 'r' | 'n' | 'd';

export const ALBEDO_CONFIG: LabConfig<AlbedoKey> = {
  id: 'albedo-temperature-lab',
  title: '反照率与地表温度实验',
  description: '浅色积雪反射更多太阳辐射，深色污染物或裸地会降低反照率，使吸收辐射增加并加速升温。',
  facts: ['积雪覆盖提高反照率减少吸收辐射', '深色污染物降低反照率加速升温', '反照率直接影响地表温度'],
  tip: '观察太阳辐射、积雪覆盖和污染物对反照率和温度的影响',
  badge: 'Radiation Experiment',
  tone: 'blue',
  background: { angle: 180, stops: [['#1d4ed8'], ['#0f172a', 48], ['#111827']] },
  params: [
    { key: 'r', label: '太阳辐射指数', defaultValue: 70 },
    { key: 'n', label: '积雪覆盖', defaultValue: 46, unit: '%' },
    { key: 'd', label: '深色污染物指数', defaultValue: 28 },
  ],
};

export interface AlbedoState {
  /** Albedo in per cent. */
  albedo: number;
  /** Absorbed radiation (a whole number). */
  absorbed: number;
  /** Surface temperature in °C (a whole number). */
  temperature: number;
  /** Colour of the heat column. */
  heatColor: string;
}

export function heatColor(temperature: number): string {
  if (temperature > 24) return '#ef4444';
  if (temperature > 12) return '#f97316';
  return '#38bdf8';
}

export function albedoState({ r, n, d }: LabValues<AlbedoKey>): AlbedoState {
  const albedo = clamp(0.75 * n + 24 - 0.42 * d, 8, 88);
  const absorbed = roundHalfUp(r * (1 - albedo / 100));
  const temperature = roundHalfUp(-4 + 0.7 * absorbed);
  return { albedo, absorbed, temperature, heatColor: heatColor(temperature) };
}

export function albedoReadings(s: AlbedoState): LabReading[] {
  return [
    { label: '反照率', value: `${roundHalfUp(s.albedo)}%` },
    { label: '吸收辐射', value: String(s.absorbed) },
    { label: '地表温度', value: `${s.temperature}°C` },
  ];
}
