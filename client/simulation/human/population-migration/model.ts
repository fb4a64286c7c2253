import { roundHalfUp } from '../../../lib/format';
import { pathData, segmentPoint, type Point } from '../../shared/geometry';
import { latticeStars, type FrameTexts } from '../../shared/model';

export type FactorKey = 'push' | 'pull';

export interface FactorGroup {
  key: FactorKey;
  name: string;
  items: readonly string[];
  color: string;
}

export const FACTOR_GROUPS: readonly FactorGroup[] = [
  { key: 'push', name: '推力因素', items: ['自然灾害', '战争动乱', '经济落后', '就业困难', '环境恶化'], color: '#ef4444' },
  { key: 'pull', name: '拉力因素', items: ['经济发达', '就业机会多', '生活条件好', '教育医疗优', '政策优惠'], color: '#22c55e' },
];

export const DEFAULT_GROUP: FactorKey = 'push';


export interface FlowArc {
  from: Point;
  control: Point;
  to: Point;
  /** Seconds per cycle of the flowing dashes. */
  dashSeconds: number;
}

/** The two flows from the place of origin (left) to the destination (right), over and under the obstacles' line. */
export const FLOW_ARCS: readonly [FlowArc, FlowArc] = [
  { from: { x: 180, y: 80 }, control: { x: 300, y: 40 }, to: { x: 420, y: 80 }, dashSeconds: 1.3 },
  { from: { x: 180, y: 100 }, control: { x: 300, y: 140 }, to: { x: 420, y: 100 }, dashSeconds: 1.5 },
];

export function arcPath({ from, control, to }: FlowArc): string {
  return pathData({ from, segments: [{ kind: 'quad', c: control, to }] });
}

/**
 * A `length` × `width` arrowhead with its tip on the arc's end, turned along
 * the arc's direction there (a quadratic curve leaves its end along control → end).
 */
export function arrowHead({ control, to }: FlowArc, length = 10, width = 7): Point[] {
  const dx = to.x - control.x;
  const dy = to.y - control.y;
  const norm = Math.hypot(dx, dy);
  const ux = dx / norm;
  const uy = dy / norm;
  const base = { x: to.x - length * ux, y: to.y - length * uy };
  const half = width / 2;
  const round = (p: Point) => ({ x: roundHalfUp(p.x, 2), y: roundHalfUp(p.y, 2) });
  return [to, { x: base.x - half * uy, y: base.y + half * ux }, { x: base.x + half * uy, y: base.y - half * ux }].map(round);
}

/** The point a fraction t (0 to 1) of the way along an arc. */
export function arcPoint({ from, control, to }: FlowArc, t: number): Point {
  const p = segmentPoint(from, { kind: 'quad', c: control, to }, t);
  return { x: roundHalfUp(p.x, 2), y: roundHalfUp(p.y, 2) };
}

export const MIGRANT_COUNT = 9;
export const MIGRANT_SECONDS = 3.2;

export interface Migrant {
  /** Index into FLOW_ARCS: 0 the upper arc, 1 the lower. */
  arc: 0 | 1;
  begin: number;
}

/** Migrants alternate between the arcs, each starting 0.18 s after the one before. */
export const MIGRANTS: readonly Migrant[] = Array.from({ length: MIGRANT_COUNT }, (_, i) => ({
  arc: (i % 2) as 0 | 1,
  begin: roundHalfUp(0.18 * i, 2),
}));

/** Where migrant i stands when nothing moves: spread evenly over the two arcs. */
export function restingMigrant(i: number): Point {
  return arcPoint(FLOW_ARCS[MIGRANTS[i].arc], i / MIGRANT_COUNT);
}

export const SPECKS = latticeStars({ count: 28, size: [600, 280], step: [91, 43], radius: [0.5, 1, 3], opacity: [0.08, 0.03, 4] });

export interface Place {
  centre: Point;
  title: string;
  force: string;
  fill: string;
  stroke: string;
  titleColor: string;
  personColor: string;
  /** People, relative to the centre. */
  people: readonly Point[];
}

export const ORIGIN: Place = {
  centre: { x: 80, y: 80 },
  title: '迁出地',
  force: '推力',
  fill: '#450a0a',
  stroke: '#ef4444',
  titleColor: '#fecaca',
  personColor: '#6b7280',
  people: [
    { x: -20, y: -20 },
    { x: 10, y: 15 },
    { x: -15, y: 25 },
  ],
};

export const DESTINATION: Place = {
  centre: { x: 520, y: 80 },
  title: '迁入地',
  force: '拉力',
  fill: '#052e16',
  stroke: '#22c55e',
  titleColor: '#dcfce7',
  personColor: '#374151',
  people: [
    { x: -10, y: -15 },
    { x: 15, y: 10 },
    { x: -5, y: 30 },
    { x: 20, y: -25 },
  ],
};

export const POPULATION_MIGRATION_FRAME: FrameTexts = {
  title: '人口迁移',
  description: '理解人口迁移的推拉理论，观察推力和拉力因素如何影响人口流动',
  keywords: ['人口迁移', '推力', '拉力', '城乡迁移', '经济因素'],
  facts: ['经济因素是人口迁移的主要因素', '我国人口迁移：改革开放前政策主导，改革开放后经济主导', '人口迁移影响：对迁出地减轻压力，对迁入地提供劳动力'],
  tip: '观察迁出地和迁入地之间的人口流动',
};

export const MIGRATION_TYPES: readonly { heading: string; text: string }[] = [
  { heading: '按地理范围：', text: '国际迁移、国内迁移' },
  { heading: '按迁移方向：', text: '城乡迁移、城城迁移' },
];
