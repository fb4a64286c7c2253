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
    { key: 'p', label: '波浪能量指数', defaultValue: 66 },
    { key: 'g', label: '工程防护指数', defaultValue: 38 },
    { key: 'v', label: '植被护岸指数', defaultValue: 34 },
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
    { label: '海岸后退速率指数', value: String(roundHalfUp(s.retreat)) },
    { label: '坡脚掏蚀', value: s.undercut ? '明显' : '较弱' },
    { label: '防护削波指数', value: String(roundHalfUp(s.damping)) },
  ];
}

/** The sea lies to the left, the land to the right: the cliff top edge moves right (landward) as erosion grows. */
export const SEA_SIDE = 'left';
/** Where the cliff top stands at the least retreat; each unit of retreat rate moves it 1.8 landward. */
const CLIFF_TOP_BASE = 500;
const LAND_EDGE = 860;
export const CLIFF_TOP_Y = 116;
/** Still-water level and the sea floor (scene y). */
export const WATER_Y = 240;
export const SEA_FLOOR_Y = 370;

export interface CoastGeometry {
  /** x of the cliff's top edge. */
  topX: number;
  /** x of the cliff foot on the sea floor. */
  footX: number;
  /** Deepest point of the wave-cut notch at the cliff foot (landward of the top edge when undercut). */
  notch: { x: number; y: number };
  /** The cliff face from its top edge down to the sea floor. */
  face: Array<{ x: number; y: number }>;
  cliff: string;
  /** The waves' course from the open sea to the cliff face. */
  waves: string;
  /** The water body, from its surface down to the sea floor, reaching under the cliff into the notch. */
  sea: string;
  undercutArrow: string;
  /** Blocks of the breakwater, standing on the sea floor and rising above the water. */
  blocks: Array<{ x: number; y: number }>;
  tufts: string[];
}

/**
 * The waves cut a notch into the cliff at the waterline; the stronger the
 * undercutting, the deeper it reaches under the cliff top, which is what
 * makes the top collapse and the coast retreat.
 */
export function coastGeometry(retreat: number, undercut = retreat > 45): CoastGeometry {
  const X = CLIFF_TOP_BASE + 1.8 * retreat;
  const n = num;
  const depth = undercut ? 12 + 0.5 * retreat : 0;
  const notch = { x: X - 6 + depth, y: WATER_Y + 4 };
  const face = [
    { x: X, y: CLIFF_TOP_Y },
    { x: X - 6, y: WATER_Y - 30 },
    notch,
    { x: X - 8, y: WATER_Y + 40 },
    { x: X - 10, y: SEA_FLOOR_Y },
  ];
  const faceD = face.map((p) => `${n(p.x)} ${n(p.y)}`).join(' L ');
  const wave = `M0 ${WATER_Y} C126 ${WATER_Y - 30} 236 ${WATER_Y + 30} 356 ${WATER_Y - 4} C${n(0.5 * (356 + X))} ${WATER_Y - 30} ${n(X - 80)} ${WATER_Y + 6} ${n(X - 6)} ${WATER_Y - 6}`;
  // The sea is drawn under the cliff and runs into the rock, so the cliff's own face bounds it: no gap.
  const seaRight = X + depth + 10;
  return {
    topX: X,
    footX: X - 10,
    notch,
    face,
    cliff: `M ${faceD} L ${LAND_EDGE} ${SEA_FLOOR_Y} L ${LAND_EDGE} ${CLIFF_TOP_Y} Z`,
    waves: wave,
    sea: `M0 ${WATER_Y} L ${n(seaRight)} ${WATER_Y} L ${n(seaRight)} ${SEA_FLOOR_Y} L 0 ${SEA_FLOOR_Y} Z`,
    undercutArrow: `M ${n(X - 70)} ${WATER_Y - 14} C ${n(X - 40)} ${WATER_Y - 8} ${n(X - 24)} ${WATER_Y} ${n(notch.x - 6)} ${n(notch.y)}`,
    blocks: [0, 1, 2, 3].map((k) => ({ x: 300 + 28 * k, y: WATER_Y - 22 - (k % 2 === 1 ? 8 : 0) })),
    tufts: Array.from({ length: 10 }, (_, l) => {
      const x = X + 16 * l;
      return `M ${n(x + 28)} ${CLIFF_TOP_Y + 10} C ${n(x + 38)} ${CLIFF_TOP_Y - 18} ${n(x + 54)} ${CLIFF_TOP_Y - 12} ${n(x + 58)} ${CLIFF_TOP_Y + 10}`;
    }),
  };
}

/** A breakwater block: standing on the sea floor from its top down. */
export function blockHeight(top: number): number {
  return SEA_FLOOR_Y - top;
}

export const BREAKWATER_BLOCK = { width: 22 } as const;
