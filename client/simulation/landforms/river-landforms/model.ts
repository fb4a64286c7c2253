import { roundHalfUp } from '../../../lib/format';
import type { Choice } from '../../shared/ChoiceButtons';
import type { FrameTexts } from '../../shared/model';
import { polylinePath, type Drifter, type Point } from '../shared/geometry';

const FACTS = ['上游：以侵蚀为主，形成V形谷、峡谷', '中下游：以沉积为主，形成冲积平原、河漫滩', '冲积扇：扇顶颗粒粗，扇缘颗粒细'] as const;

export const RIVER_LANDFORMS_FRAME: FrameTexts = {
  title: '河流地貌',
  description: '观察V形谷、冲积扇、河漫滩、三角洲等河流地貌的分布和形成过程',
  keywords: ['V形谷', '冲积扇', '河漫滩', '三角洲', '河流地貌'],
  facts: FACTS,
  tip: '点击不同地貌查看详细信息',
};

export const RIVER_KEY_POINTS: readonly string[] = [...FACTS, '三角洲：土壤肥沃，但地势低洼易涝'];

export type LandformKey = 'v-valley' | 'fan' | 'floodplain' | 'delta';

export const DEFAULT_LANDFORM: LandformKey = 'v-valley';

export interface RiverLandform {
  key: LandformKey;
  name: string;
  location: string;
  process: string;
  cause: string;
}

export const LANDFORMS: readonly RiverLandform[] = [
  { key: 'v-valley', name: 'V形谷', location: '上游', process: '侵蚀', cause: '河流下切侵蚀形成' },
  { key: 'fan', name: '冲积扇', location: '山口', process: '沉积', cause: '河流出山口流速减慢沉积' },
  { key: 'floodplain', name: '河漫滩', location: '中下游', process: '沉积', cause: '洪水期泥沙沉积形成' },
  { key: 'delta', name: '三角洲', location: '入海口', process: '沉积', cause: '河流入海流速骤减沉积' },
];

export const LANDFORM_CHOICES: readonly Choice<LandformKey>[] = LANDFORMS.map((l) => ({ key: l.key, label: l.name, detail: l.location }));

export function riverLandform(key: LandformKey): RiverLandform {
  return LANDFORMS.find((l) => l.key === key) ?? LANDFORMS[0];
}

/** A landform group is drawn at full strength when picked, faded otherwise. */
export function groupOpacity(group: LandformKey, selected: LandformKey): number {
  return group === selected ? 1 : 0.5;
}

// ---- The V-shaped valley in the mountains ----

/** Walls of the notch and the stream in its bottom, with a level surface. */
export const V_NOTCH = {
  walls: 'M 100 100 L 130 150 L 160 100 Z',
  water: 'M 124 140 L 136 140 L 130 150 Z',
} as const;

// ---- The main river: a meandering channel from the fan to the delta ----

export const RIVER_START_X = 200;
export const RIVER_END_X = 600;
/** Half a wavelength of the meanders, and their amplitude. */
const HALF_WAVE = 200;
const AMPLITUDE = 22;
export const RIVER_WIDTH = 10;

/** The channel's centre line at x. */
export function riverY(x: number): number {
  return 200 + AMPLITUDE * Math.sin((Math.PI * (x - RIVER_START_X)) / HALF_WAVE);
}

/** Curvature sign of the channel at x in picture coordinates: negative where the bend's centre lies above (smaller y). */
export function bendSide(x: number): -1 | 1 {
  const second = -AMPLITUDE * (Math.PI / HALF_WAVE) ** 2 * Math.sin((Math.PI * (x - RIVER_START_X)) / HALF_WAVE);
  return second < 0 ? -1 : 1;
}

/** Unit normal of the channel at x, turned toward the inner bank of the bend (the side of its centre of curvature). */
function innerNormal(x: number): Point {
  const slope = AMPLITUDE * (Math.PI / HALF_WAVE) * Math.cos((Math.PI * (x - RIVER_START_X)) / HALF_WAVE);
  const len = Math.hypot(1, slope);
  // (−slope, 1) points to larger y; the inner bank lies toward the bend's centre.
  const side = bendSide(x);
  return { x: (side * -slope) / len, y: side / len };
}

function alongBank(x: number, offset: number): Point {
  const n = innerNormal(x);
  return { x: x + n.x * offset, y: riverY(x) + n.y * offset };
}

export const RIVER_PATH = polylinePath(Array.from({ length: 81 }, (_, i) => {
  const x = RIVER_START_X + ((RIVER_END_X - RIVER_START_X) * i) / 80;
  return { x, y: riverY(x) };
}));

/** The apexes of the two bends. */
export const BENDS = [300, 500] as const;

/**
 * A point bar: the crescent of sand laid down on the inner bank of a bend,
 * where the water runs slow. Thickest at the bend's apex, thinning to nothing
 * up- and downstream.
 */
export function pointBar(apexX: number, halfLength = 48, thickness = 16): Point[] {
  const bank = RIVER_WIDTH / 2;
  const edge: Point[] = [];
  const outer: Point[] = [];
  for (let i = 0; i <= 16; i += 1) {
    const x = apexX - halfLength + (2 * halfLength * i) / 16;
    edge.push(alongBank(x, bank));
    outer.push(alongBank(x, bank + thickness * Math.sin((Math.PI * i) / 16)));
  }
  return [...edge, ...outer.reverse()];
}

/** The cut bank: the outer bank of a bend, undercut where the fastest water hits it. */
export function cutBank(apexX: number, halfLength = 40): Point[] {
  return Array.from({ length: 13 }, (_, i) => alongBank(apexX - halfLength + (2 * halfLength * i) / 12, -(RIVER_WIDTH / 2 + 2)));
}

// ---- Sediment carried downstream ----

/** How far a grain is carried on one run. */
export const SEDIMENT_RUN = 44;

/** Grains riding in the channel, each starting on its own place and carried downstream only. */
export const SEDIMENT: readonly Drifter[] = Array.from({ length: 12 }, (_, k) => {
  const x = 210 + 34 * k;
  const offset = k % 2 === 0 ? -2.5 : 2.5;
  return {
    x,
    y: roundHalfUp(riverY(x) + offset, 2),
    delay: roundHalfUp((k % 6) * 0.16, 2),
    dy: roundHalfUp(riverY(x + SEDIMENT_RUN) - riverY(x), 2),
  };
});

/** The downstream arrow, beside the channel between the bends. */
export const FLOW_ARROW: readonly [Point, Point] = [
  { x: 372, y: roundHalfUp(riverY(372) + 18, 2) },
  { x: 440, y: roundHalfUp(riverY(440) + 18, 2) },
];

// ---- The delta at the river mouth ----

/** The delta's land, widening toward the sea, and the sea band it builds out into (picture coordinates, plan view). */
export const DELTA_LAND: readonly Point[] = [
  { x: 580, y: 180 },
  { x: 650, y: 180 },
  { x: 680, y: 280 },
  { x: 550, y: 280 },
];
export const SEA = { x: 550, y: 260, width: 150, height: 40 } as const;
/** Labels: the delta's on its land above the sea, the sea's in the sea band. */
export const DELTA_LABEL: Point = { x: 644, y: 252 };
export const SEA_LABEL: Point = { x: 640, y: 290 };

/** Whether a point lies on the delta's land and not in the sea. */
export function onDeltaLand(p: Point): boolean {
  const [a, b, c, d] = DELTA_LAND;
  if (p.y < a.y || p.y > d.y) return false;
  const t = (p.y - a.y) / (d.y - a.y);
  const left = a.x + t * (d.x - a.x);
  const right = b.x + t * (c.x - b.x);
  return p.x > left && p.x < right && p.y < SEA.y;
}
