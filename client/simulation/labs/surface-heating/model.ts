import { roundHalfUp } from '../../../lib/format';
import type { LabConfig, LabReading, LabValues } from '../../shared/lab/model';

export type HeatingKey = 'r' | 'w' | 'h';

export const HEATING_CONFIG: LabConfig<HeatingKey> = {
  id: 'surface-heating-lab',
  title: '不同下垫面升温实验',
  description: '比较水体、草地、裸地、柏油在相同太阳辐射下的升温差异。反照率低、热容量小、蒸发弱的表面升温更快。',
  facts: ['反照率低的表面吸收更多辐射升温更快', '热容量小的表面升温更明显', '蒸发弱的表面散热能力差'],
  tip: '观察不同下垫面在相同太阳辐射下的升温差异',
  badge: 'Microclimate Experiment',
  tone: 'orange',
  background: { angle: 180, stops: [['#7c2d12'], ['#0f172a', 48], ['#111827']] },
  params: [
    { key: 'r', label: '太阳辐射', defaultValue: 72 },
    { key: 'w', label: '风速散热', defaultValue: 28 },
    { key: 'h', label: '地表湿度', defaultValue: 36 },
  ],
};

export interface Surface {
  id: 'water' | 'grass' | 'soil' | 'asphalt';
  name: string;
  /** Per cent. */
  albedo: number;
  /**
   * How much heat the surface takes up without warming, relative: its heat
   * capacity together with what evaporation carries off (large for water,
   * least for dry, sealed asphalt).
   */
  heatCapacity: number;
  color: string;
}

export const SURFACES: readonly Surface[] = [
  { id: 'water', name: '水体', albedo: 18, heatCapacity: 86, color: '#38bdf8' },
  { id: 'grass', name: '草地', albedo: 26, heatCapacity: 58, color: '#22c55e' },
  { id: 'soil', name: '裸地', albedo: 34, heatCapacity: 38, color: '#a16207' },
  { id: 'asphalt', name: '柏油', albedo: 8, heatCapacity: 24, color: '#1f2937' },
];

export interface SurfaceReading {
  surface: Surface;
  /** °C, whole degrees. */
  temperature: number;
  column: number;
  columnColor: string;
}

export function surfaceTemperature(s: Surface, { r, w, h }: LabValues<HeatingKey>): number {
  return roundHalfUp(18 + r * (1 - s.albedo / 100) * (1.08 - s.heatCapacity / 150) - 0.12 * w - 0.08 * h);
}

export function columnColor(t: number): string {
  if (t > 46) return '#ef4444';
  if (t > 35) return '#f97316';
  return '#38bdf8';
}

/**
 * Column height: 2.2 units per degree, at least 38. (At 3.1 per degree the
 * hottest asphalt column would run out of the top of the scene.)
 */
export function columnHeight(t: number): number {
  return Math.max(38, 2.2 * t);
}

export function heatingState(values: LabValues<HeatingKey>): SurfaceReading[] {
  return SURFACES.map((surface) => {
    const temperature = surfaceTemperature(surface, values);
    return { surface, temperature, column: columnHeight(temperature), columnColor: columnColor(temperature) };
  });
}

export function heatingReadings(state: readonly SurfaceReading[]): LabReading[] {
  return state.map((s) => ({ label: s.surface.name, value: `${s.temperature}°C` }));
}
