import { roundHalfUp } from '../../../lib/format';
import type { Choice } from '../../shared/ChoiceButtons';
import type { FrameTexts } from '../../shared/model';
import {
  deltaProfile,
  duneTrain,
  fanProfile,
  polylinePath,
  quadraticPath,
  sampleQuadratics,
  vValley,
  yAt,
  type Drifter,
  type Point,
  type QuadTo,
} from '../shared/geometry';

export const EXTERNAL_FORCES_FACTS = ['外力作用能量来源：太阳辐射能、重力能', '外力作用过程：风化→侵蚀→搬运→沉积→固结成岩', '外力作用总体使地表趋于平坦'] as const;

export const EXTERNAL_FORCES_FRAME: FrameTexts = {
  title: '外力作用',
  description: '观察风化、侵蚀、搬运、沉积四种外力作用的过程和地貌实例',
  keywords: ['风化', '侵蚀', '搬运', '沉积', '外力作用'],
  facts: EXTERNAL_FORCES_FACTS,
  tip: '切换不同外力作用类型，观察对应的地貌实例',
};

export type ProcessType = 'weathering' | 'erosion' | 'transport' | 'deposition';

export const DEFAULT_PROCESS: ProcessType = 'weathering';

export interface ExternalProcess {
  key: ProcessType;
  name: string;
  description: string;
  types: readonly string[];
  examples: string;
}

export const PROCESSES: readonly ExternalProcess[] = [
  {
    key: 'weathering',
    name: '风化作用',
    description: '岩石在温度变化、水、生物等作用下破碎分解',
    types: ['物理风化（温差、冰劈）', '化学风化（溶解、氧化）', '生物风化（根劈）'],
    examples: '花岗岩球状风化、石灰岩溶蚀',
  },
  {
    key: 'erosion',
    name: '侵蚀作用',
    description: '流水、风、冰川、海浪等对地表的破坏作用',
    types: ['流水侵蚀', '风力侵蚀', '冰川侵蚀', '海浪侵蚀'],
    examples: 'V形谷、风蚀蘑菇、U形谷、海蚀崖',
  },
  {
    key: 'transport',
    name: '搬运作用',
    description: '风化、侵蚀产物被流水、风等搬运到其他地方',
    types: ['流水搬运', '风力搬运', '冰川搬运'],
    examples: '河流携带泥沙、风沙移动',
  },
  {
    key: 'deposition',
    name: '沉积作用',
    description: '搬运物质在条件改变时沉积下来',
    types: ['流水沉积', '风力沉积', '冰川沉积'],
    examples: '冲积扇、三角洲、沙丘、黄土高原',
  },
];

export const PROCESS_CHOICES: readonly Choice<ProcessType>[] = PROCESSES.map((p) => ({ key: p.key, label: p.name }));

export function externalProcess(key: ProcessType): ExternalProcess {
  return PROCESSES.find((p) => p.key === key) ?? PROCESSES[0];
}

/** Dust drifting over every process picture, carried one way by the wind. */
export const DRIFT_DUST: readonly Drifter[] = Array.from({ length: 12 }, (_, k) => ({
  x: 22 + 46 * k,
  y: 58 + ((19 * k) % 126),
  delay: roundHalfUp((k % 6) * 0.16, 2),
}));

// ---- Erosion examples, in their groups' coordinates ----

/** V-shaped valley: the stream cuts down into the rock and lies in the bottom of the notch. */
export const V_VALLEY = vValley({ x: -10, top: 0, width: 120, depth: 130, water: 16, margin: 10 });

/** U-shaped trough: a glacier fills a valley with steep walls and a broad rounded floor. */
export const U_VALLEY = {
  rock: 'M -10 0 L 0 0 L 0 100 Q 60 150 120 100 L 120 0 L 130 0 L 130 140 L -10 140 Z',
  glacier: 'M 0 14 L 0 100 Q 60 150 120 100 L 120 14 Z',
} as const;

/**
 * Sea cliff: the land ends in a steep face with a wave-cut notch at the water
 * line, and the sea lies at its foot, beside it.
 */
export const SEA_CLIFF = {
  land: 'M -8 100 L -8 20 L 40 20 L 40 56 L 32 64 L 40 72 L 40 100 Z',
  sea: { x: 40, y: 60, width: 56, height: 40 },
  waves: ['M40 72 C52 64 62 80 74 72 C84 66 90 72 96 68', 'M40 78 C52 70 62 86 74 78 C84 72 90 78 96 74'],
} as const;

// ---- Transport ----

const RIVER_START: Point = { x: 50, y: 140 };
const RIVER_PIECES: readonly QuadTo[] = [
  { c: { x: 200, y: 100 }, to: { x: 350, y: 140 } },
  { c: { x: 500, y: 180 }, to: { x: 600, y: 140 } },
];

export const TRANSPORT_RIVER = quadraticPath(RIVER_START, RIVER_PIECES);
const RIVER_LINE = sampleQuadratics(RIVER_START, RIVER_PIECES);

export interface LoadGrain extends Drifter {
  r: number;
  /** Seconds per run. */
  period: number;
}

/** How far a grain is carried per run. */
export const LOAD_RUN = 50;

/** Sediment carried downstream in the river band, each grain within its width. */
export const RIVER_LOAD: readonly LoadGrain[] = Array.from({ length: 15 }, (_, k) => {
  const x = 100 + 30 * k;
  const y = yAt(RIVER_LINE, x) + ((11 * k) % 20) - 9;
  return {
    x,
    y: roundHalfUp(y, 2),
    delay: 0,
    r: roundHalfUp(2 + ((7 * k) % 30) / 10, 2),
    period: roundHalfUp(2 + ((13 * k) % 10) / 10, 2),
    dy: roundHalfUp(yAt(RIVER_LINE, x + LOAD_RUN) - yAt(RIVER_LINE, x), 2),
  };
});

/** The centre of the river band at x. */
export function riverCentreY(x: number): number {
  return yAt(RIVER_LINE, x);
}

// ---- Deposition ----

/** Dunes: the wind (left to right) climbs the gentle windward slopes and sand slides down the steep lee faces. */
export const DEPOSITION_DUNES = duneTrain({ x: 0, baseY: 80, height: 28, windward: 44, lee: 16, wind: 1 }, 2);
export const DUNE_WIND: readonly [Point, Point] = [
  { x: -6, y: 30 },
  { x: 34, y: 30 },
];

export const DUNE_GROUND = polylinePath([
  { x: -10, y: 80 },
  { x: 130, y: 80 },
]);

/** Alluvial fan, in its group's coordinates: a low cone spreading from the valley mouth at the mountain front onto the plain. */
export const FAN_PLAIN_Y = 150;
export const DEPOSITION_FAN = fanProfile({ apex: { x: 50, y: 128 }, spread: 120, baseY: FAN_PLAIN_Y });
/** The mountain the stream leaves: its steep front ends at the fan's apex. */
export const FAN_MOUNTAIN = polylinePath(
  [
    { x: 0, y: FAN_PLAIN_Y },
    { x: 0, y: 46 },
    { x: 22, y: 30 },
    { x: 40, y: 62 },
    { x: 50, y: 128 },
    { x: 50, y: FAN_PLAIN_Y },
  ],
  true,
);
/** The stream down its valley to the apex and on across the fan. */
export const FAN_STREAM: readonly Point[] = [{ x: 30, y: 48 }, { x: 44, y: 96 }, DEPOSITION_FAN.apex, DEPOSITION_FAN.surface[6]];

/** Delta, in its group's coordinates: a low wedge built out into the sea at the river mouth. */
export const DELTA_SEA_LEVEL = 120;
export const DEPOSITION_DELTA = deltaProfile({ x: 26, seaLevel: DELTA_SEA_LEVEL, seaFloor: 150, plain: 66, front: 38, rise: 3 }, 150);
/** The river's land behind the delta, a little above the delta plain. */
export const DELTA_LAND = polylinePath(
  [
    { x: 0, y: 112 },
    { x: 26, y: DELTA_SEA_LEVEL - 3 },
    { x: 26, y: 150 },
    { x: 0, y: 150 },
  ],
  true,
);
export const DELTA_RIVER: readonly Point[] = [{ x: 2, y: 111 }, { x: 80, y: DELTA_SEA_LEVEL - 4 }];
