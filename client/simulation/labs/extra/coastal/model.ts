import { roundHalfUp } from '../../../../lib/format';
import { num } from '../../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type CoastalKey = 'p' | 'g' | 'v';

export const COASTAL_CONFIG: LabConfig<CoastalKey> = {
  id: 'coastal-erosion-lab',
  title: '海岸侵蚀与防护实验',
  description: '波浪反复拍岸会掏蚀坡脚并造成海岸后退。防波堤、植被带和滩面宽度能削弱波能。',
  facts: ['波浪能量是海岸侵蚀的主要动力', '工程防护和植被护岸可以削弱波能', '坡脚掏蚀是海岸后退的关键过程'],
  tip: '观察波浪能量、工程防护和植被对海岸侵蚀的影响',
  badge: 'Coastal Tank',
  tone: 'blue',
  background: { angle: 180, stops: [['#0c4a6e'], ['#0f172a', 52], ['#451a03']] },
  params: [
    { key: 'p', label: '波浪能量', defaultValue: 66 },
    { key: 'g', label: '工程防护', defaultValue: 38 },
    { key: 'v', label: '植被护岸', defaultValue: 34 },
  ],
};

export interface CoastalState {
  /** Retreat rate of the coast. */
  retreat: number;
  /** Wave damping by breakwater and vegetation. */
  damping: number;
  undercut: boolean;
  breakwater: boolean;
}

export function coastalState({ p, g, v }: LabValues<CoastalKey>): CoastalState {
  const retreat = clamp(0.78 * p - 0.42 * g - 0.24 * v + 18, 4, 86);
  return { retreat, damping: g + 0.5 * v, undercut: retreat > 45, breakwater: g > 35 };
}

export function coastalReadings(s: CoastalState): LabReading[] {
  return [
    { label: '海岸后退速率', value: String(roundHalfUp(s.retreat)) },
    { label: '坡脚掏蚀', value: s.undercut ? '明显' : '较弱' },
    { label: '防护削波', value: String(roundHalfUp(s.damping)) },
  ];
}

/** The sea lies to the left, the land to the right: the cliff top edge moves right (landward) as erosion grows. */
export const SEA_SIDE = 'left';
/** Where the cliff top stands at the least retreat; each unit of retreat rate moves it 1.8 landward. */
const CLIFF_TOP_BASE = 500;
const LAND_EDGE = 860;

export interface CoastGeometry {
  /** x of the cliff's top edge. */
  topX: number;
  /** x of the cliff foot on the sea floor. */
  footX: number;
  cliff: string;
  /** The waves' course from the open sea to the cliff face. */
  waves: string;
  /** The water body: from the wave surface down to the sea floor, up to the cliff foot. */
  sea: string;
  undercutArrow: string;
  /** Blocks of the breakwater, standing in the sea in front of the cliff. */
  blocks: Array<{ x: number; y: number }>;
  tufts: string[];
}

export function coastGeometry(retreat: number): CoastGeometry {
  const X = CLIFF_TOP_BASE + 1.8 * retreat;
  const n = num;
  return {
    topX: X,
    footX: X - 40,
    cliff: `M ${n(X)} 116 L ${LAND_EDGE} 116 L ${LAND_EDGE} 370 L ${n(X - 40)} 370 C ${n(X + 20)} 300 ${n(X - 10)} 220 ${n(X)} 116 Z`,
    waves: `M0 250 C126 210 236 280 356 238 C${n(0.5 * (356 + X))} 204 ${n(X - 80)} 250 ${n(X - 14)} 232`,
    sea: `M0 250 C126 210 236 280 356 238 C${n(0.5 * (356 + X))} 204 ${n(X - 80)} 250 ${n(X - 14)} 232 L ${n(X - 40)} 370 L 0 370 Z`,
    undercutArrow: `M ${n(X - 10)} 236 C ${n(X - 50)} 246 ${n(X - 48)} 286 ${n(X - 6)} 300`,
    blocks: [0, 1, 2, 3].map((k) => ({ x: 300 + 28 * k, y: 252 + (k % 2 === 1 ? 12 : 0) })),
    tufts: Array.from({ length: 10 }, (_, l) => {
      const x = X + 16 * l;
      return `M ${n(x + 28)} 126 C ${n(x + 38)} 98 ${n(x + 54)} 104 ${n(x + 58)} 126`;
    }),
  };
}

export const BREAKWATER_BLOCK = { width: 22, height: 70 } as const;
