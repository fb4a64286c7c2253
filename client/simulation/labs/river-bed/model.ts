import { roundHalfUp } from '../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../shared/lab/model';

export type RiverBedKey = 'q' | 's' | 'd';

export const RIVER_BED_CONFIG: LabConfig<RiverBedKey> = {
  id: 'river-bed-erosion-lab',
  title: '河流冲刷与河床变化',
  description: '改变流量、坡度和泥沙补给，观察河床下切、侧蚀、点坝沉积和河道摆动。模型用于演示过程，不代表真实河道工程计算。',
  facts: ['水流能量决定冲刷强度', '泥沙补给影响淤积倾向', '凹岸冲刷下切凸岸泥沙淤积'],
  tip: '观察流量、坡度和泥沙补给对河床变化的影响',
  badge: 'Flume Experiment',
  tone: 'cyan',
  background: { angle: 180, stops: [['#082f49'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'q', label: '流量', defaultValue: 62 },
    { key: 's', label: '河床坡度', defaultValue: 46 },
    { key: 'd', label: '泥沙补给', defaultValue: 42 },
  ],
};

export interface RiverBedState {
  /** Flow energy, a whole number. */
  energy: number;
  scour: number;
  deposition: number;
  /** Incision depth: how far scour raises the bends of the bed edge. */
  incision: number;
  /** Bar offset: more deposition lifts the point bars. */
  barOffset: number;
}

export function riverBedState({ q, s, d }: LabValues<RiverBedKey>): RiverBedState {
  const energy = roundHalfUp(0.55 * q + 0.45 * s);
  const scour = clamp(energy - 0.35 * d, 12, 88);
  const deposition = clamp(0.72 * d - 0.25 * energy + 38, 10, 82);
  return { energy, scour, deposition, incision: 34 + 0.42 * scour, barOffset: 74 - 0.28 * deposition };
}

export function riverBedReadings(s: RiverBedState): LabReading[] {
  return [
    { label: '水流能量', value: String(s.energy) },
    { label: '冲刷强度', value: String(roundHalfUp(s.scour)) },
    { label: '淤积倾向', value: String(roundHalfUp(s.deposition)) },
  ];
}

/** The bed's upper edge: scour raises its bends, the slope moves its two ends. */
export function bedPath(slope: number, incision: number): string {
  const i = incision;
  const n = (v: number) => String(roundHalfUp(v, 2));
  return (
    `M50 390 L50 302 C132 ${n(292 + 0.1 * slope)} 190 ${n(330 - i)} 270 ${n(304 - 0.35 * i)} ` +
    `C358 ${n(272 - 0.28 * i)} 430 ${n(342 - i)} 520 ${n(306 - 0.25 * i)} ` +
    `C630 ${n(264 - 0.18 * i)} 730 ${n(318 - 0.62 * i)} 870 ${n(286 - 0.12 * slope)} L870 390 Z`
  );
}
