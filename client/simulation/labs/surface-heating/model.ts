import { roundHalfUp } from '../../../lib/format';
import type { LabConfig, LabReading, LabValues } from '../../shared/lab/model';

export type HeatingKey = 'r' | 'w' | 'h';

export const HEATING_CONFIG: LabConfig<HeatingKey> = {
  id: 'surface-heating-lab',
  title: '不同下垫面升温实验',
  description: '夏季正午，比较水体、草地、裸地、柏油在相同太阳辐射下的地表温度。反照率低、热容量小、蒸发弱的表面升温更快。',
  facts: ['反照率低的表面吸收更多辐射升温更快', '水体热容量大，正午水温接近气温', '蒸发和蒸腾带走热量，湿润地表升温较慢'],
  tip: '观察不同下垫面在相同太阳辐射下的升温差异',
  badge: 'Microclimate Experiment',
  tone: 'orange',
  background: { angle: 180, stops: [['#7c2d12'], ['#0f172a', 48], ['#111827']] },
  params: [
    { key: 'r', label: '太阳辐射', defaultValue: 850, min: 200, max: 1000, unit: 'W/m²' },
    { key: 'w', label: '风速', defaultValue: 2, min: 0, max: 10, unit: 'm/s' },
    { key: 'h', label: '土壤湿度', defaultValue: 36, unit: '%' },
  ],
};

/** Air temperature of the summer noon the surfaces stand in, °C. */
export const AIR_TEMPERATURE = 32;

export interface Surface {
  id: 'water' | 'grass' | 'soil' | 'asphalt';
  name: string;
  /** Per cent of the sunlight reflected. */
  albedo: number;
  /**
   * Share of the absorbed heat carried off by evaporation or transpiration:
   * a fixed part for grass, rising with the soil's moisture for grass and
   * bare soil, none for sealed asphalt. Water is handled on its own.
   */
  evaporation: (moisture: number) => number;
  color: string;
}

export const SURFACES: readonly Surface[] = [
  { id: 'water', name: '水体', albedo: 7, evaporation: () => 1, color: '#38bdf8' },
  { id: 'grass', name: '草地', albedo: 22, evaporation: (h) => 0.35 + 0.4 * (h / 100), color: '#22c55e' },
  { id: 'soil', name: '裸地', albedo: 25, evaporation: (h) => 0.6 * (h / 100), color: '#a16207' },
  { id: 'asphalt', name: '柏油', albedo: 8, evaporation: () => 0, color: '#1f2937' },
];

export interface SurfaceReading {
  surface: Surface;
  /** °C, whole degrees. */
  temperature: number;
  column: number;
  columnColor: string;
}

/** Share of the absorbed sunlight that goes into the ground rather than warming the surface. */
const INTO_GROUND = 0.3;

/**
 * Surface temperature at noon: the absorbed sunlight, less what goes into the
 * ground and what evaporation carries off, is given back to the air by
 * convection (about 20 W/m²·K in still air, 4 more per m/s of wind). Water
 * spreads its heat through a deep mixed layer and evaporates freely, so it
 * stays within a few degrees of the air.
 */
export function surfaceTemperature(s: Surface, { r, w, h }: LabValues<HeatingKey>): number {
  const absorbed = r * (1 - s.albedo / 100);
  if (s.id === 'water') return roundHalfUp(AIR_TEMPERATURE - 1 + 0.003 * absorbed);
  const sensible = absorbed * (1 - INTO_GROUND) * (1 - s.evaporation(h));
  return roundHalfUp(AIR_TEMPERATURE + sensible / (20 + 4 * w));
}

export function columnColor(t: number): string {
  if (t > 50) return '#ef4444';
  if (t > 38) return '#f97316';
  return '#38bdf8';
}

/** Column height: 2.2 units per degree, at least 38. */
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
