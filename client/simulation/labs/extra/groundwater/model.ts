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
    { key: 'k', label: '含水层渗透性指数', defaultValue: 58 },
    { key: 'w', label: '抽水强度指数', defaultValue: 44 },
    { key: 'o', label: '污染源强度指数', defaultValue: 64 },
  ],
};

/** The pollution source box and the pumping well downstream of it (groundwater flows left to right). */
export const SOURCE = { x: 170, y: 96, width: 72, height: 78 } as const;
export const WELL_X = 700;
/** The plume's upstream end, just under the source: it spreads downstream from there, not back upstream. */
export const PLUME_TAIL_X = 190;
/** Metres of aquifer per scene unit. */
export const METRES_PER_UNIT = 1;

export interface GroundwaterState {
  /** Downstream end of the plume (scene x); never past the well, which captures it. */
  front: number;
  /** Distance left between the plume's front and the well, scene units. */
  gap: number;
  /** Reach of the well's pull on the groundwater around it, scene units. */
  capture: number;
  /** Risk at the well, 0 to 100. */
  risk: number;
}

/**
 * The plume spreads downstream with the groundwater, farther in a permeable
 * aquifer and from a stronger source; pumping steepens the flow towards the
 * well and drags the plume on towards it. The risk at the well follows how
 * close the front is, measured against the well's capture reach, and how
 * strong the source is: a plume far short of the well is a low risk.
 */
export function groundwaterState({ k, w, o }: LabValues<GroundwaterKey>): GroundwaterState {
  const natural = 60 + 2.6 * k + 1.2 * o;
  const pulled = 2.2 * w;
  const front = Math.min(WELL_X, PLUME_TAIL_X + natural + pulled);
  const gap = WELL_X - front;
  const capture = 20 + 1.2 * w;
  const reach = Math.exp(-Math.max(0, gap - capture) / 60);
  return { front, gap, capture, risk: clamp(100 * reach * (0.4 + 0.6 * (o / 90)), 0, 100) };
}

export function groundwaterReadings(s: GroundwaterState): LabReading[] {
  return [
    { label: '污染羽前锋距井', value: s.gap <= 0 ? '已到达井点' : `${roundHalfUp(METRES_PER_UNIT * s.gap)} m` },
    { label: '井点风险指数', value: String(roundHalfUp(s.risk)) },
  ];
}

export const CONTROL_LINE = '控制：减源 / 降抽 / 阻隔';

/** The plume as an ellipse from its tail under the source to its front. */
export function plumeEllipse(front: number): { cx: number; rx: number } {
  return { cx: (PLUME_TAIL_X + front) / 2, rx: (front - PLUME_TAIL_X) / 2 };
}
