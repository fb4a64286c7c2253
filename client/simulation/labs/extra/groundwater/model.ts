import { roundHalfUp } from '../../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type GroundwaterKey = 'k' | 'w' | 'o';

export const GROUNDWATER_CONFIG: LabConfig<GroundwaterKey> = {
  id: 'groundwater-pollution-lab',
  title: '地下水污染扩散实验',
  description: '污染源进入含水层后形成污染羽，随地下水流向扩散。渗透性越强、抽水越强，污染羽越容易靠近井点。',
  facts: ['污染源形成污染羽并随地下水流扩散', '渗透性越强污染羽扩散越快', '抽水会改变地下水流向并影响污染羽路径'],
  tip: '观察渗透性、抽水和污染源强度对污染扩散的影响',
  badge: 'Aquifer Experiment',
  tone: 'sky',
  background: { angle: 180, stops: [['#082f49'], ['#0f172a', 46], ['#292524']] },
  params: [
    { key: 'k', label: '含水层渗透性', defaultValue: 58 },
    { key: 'w', label: '抽水强度', defaultValue: 44 },
    { key: 'o', label: '污染源强度', defaultValue: 64 },
  ],
};

export interface GroundwaterState {
  /** Plume length, in scene units. */
  plume: number;
  /** Risk at the well. */
  risk: number;
}

export function groundwaterState({ k, w, o }: LabValues<GroundwaterKey>): GroundwaterState {
  const plume = clamp(1.4 * k + 0.8 * o + 0.5 * w, 40, 190);
  return { plume, risk: clamp(0.32 * plume + 0.45 * w, 8, 95) };
}

export function groundwaterReadings(s: GroundwaterState): LabReading[] {
  return [
    { label: '污染羽长度', value: String(roundHalfUp(s.plume)) },
    { label: '井点风险', value: String(roundHalfUp(s.risk)) },
  ];
}

export const CONTROL_LINE = '控制：减源 / 降抽 / 阻隔';

/** The pollution source box and the pumping well downstream of it (groundwater flows left to right). */
export const SOURCE = { x: 170, y: 96, width: 72, height: 78 } as const;
export const WELL_X = 700;
/** The plume's upstream end, just under the source: it spreads downstream from there, not back upstream. */
export const PLUME_TAIL_X = 190;

/** The plume as an ellipse from the source towards the well: horizontal radius = length. */
export function plumeEllipse(length: number): { cx: number; rx: number } {
  return { cx: PLUME_TAIL_X + length, rx: length };
}
