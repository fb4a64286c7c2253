import { roundHalfUp } from '../../../../lib/format';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type DebrisKey = 'r' | 'm' | 'g';

export const DEBRIS_CONFIG: LabConfig<DebrisKey> = {
  id: 'debris-flow-lab',
  title: '泥石流启动实验',
  description: '暴雨、陡沟和松散物源同时满足时，水沙混合体快速启动并沿沟谷加速，出沟口后堆积成扇。',
  facts: ['泥石流需要暴雨、陡坡和松散物源三个条件', '启动指数超过阈值时泥石流发生'],
  tip: '调整三个变量观察泥石流启动条件',
  badge: 'Debris Flow',
  tone: 'orange',
  background: { angle: 180, stops: [['#1c1917'], ['#0f172a', 48], ['#451a03']] },
  params: [
    { key: 'r', label: '暴雨强度', defaultValue: 70 },
    { key: 'm', label: '松散物源', defaultValue: 62 },
    { key: 'g', label: '沟谷坡度', defaultValue: 58 },
  ],
};

export interface DebrisState {
  /** Start index, 0 to 100. */
  index: number;
  started: boolean;
  meterColor: string;
  status: string;
  statusColor: string;
}

export function debrisState({ r, m, g }: LabValues<DebrisKey>): DebrisState {
  const index = clamp(0.45 * r + 0.38 * m + 0.32 * g - 28, 0, 100);
  const started = index > 52;
  return {
    index,
    started,
    meterColor: started ? '#f97316' : '#38bdf8',
    status: started ? '已达到启动条件' : '尚未启动',
    statusColor: started ? '#fed7aa' : '#bae6fd',
  };
}

export function debrisReadings(s: DebrisState): LabReading[] {
  return [
    { label: '启动指数', value: String(roundHalfUp(s.index)) },
    { label: '状态', value: s.status },
  ];
}

/** The gully from the source area high in the mountains down to its mouth on the plain. */
export const GULLY = 'M226 112 C304 190 380 246 476 310 C570 370 690 358 820 334';
export const DEBRIS_FAN = 'M560 338 C642 300 740 326 842 292 L842 370 L560 370Z';
