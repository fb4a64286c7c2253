import type { FrameTexts } from '../../shared/model';

export const ROCK_CYCLE_FRAME: FrameTexts = {
  title: '岩石圈物质循环',
  description: '岩浆岩、沉积岩和变质岩在内外力作用下相互转化，构成岩石圈的物质循环',
  keywords: ['岩石圈', '物质循环', '岩浆岩', '沉积岩', '变质岩'],
  facts: [
    '岩浆冷却凝固形成岩浆岩，是循环的起点',
    '出露地表的岩石经风化、侵蚀、搬运、沉积，再经压实、胶结形成沉积岩',
    '岩石在高温高压下发生变质作用形成变质岩；各类岩石熔融后又成为岩浆',
  ],
  tip: '选择一种地质作用，看它把哪些岩石变成什么；每类岩石都有进有出，循环往复',
};

/** Boxes of the diagram: magma, the loose sediment and the three rock types. */
export type CycleNode = 'magma' | 'igneous' | 'sediment' | 'sedimentary' | 'metamorphic';
export const ROCK_TYPES: readonly CycleNode[] = ['igneous', 'sedimentary', 'metamorphic'];

export type ProcessKey = 'cooling' | 'weathering' | 'lithification' | 'metamorphism' | 'melting';
export const PROCESS_KEYS: readonly ProcessKey[] = ['cooling', 'weathering', 'lithification', 'metamorphism', 'melting'];

export interface ProcessInfo {
  name: string;
  /** Name on the diagram's arrow. */
  short: string;
  /** 内力 or 外力. */
  force: '内力作用' | '外力作用';
  /** Where in the crust it happens. */
  place: string;
  color: string;
}

export const PROCESSES: Readonly<Record<ProcessKey, ProcessInfo>> = {
  cooling: { name: '冷却凝固', short: '冷却凝固', force: '内力作用', place: '地下侵入或喷出地表', color: '#2563eb' },
  weathering: { name: '抬升出露，风化、侵蚀、搬运、沉积', short: '风化·侵蚀·搬运·沉积', force: '外力作用', place: '地表', color: '#a16207' },
  lithification: { name: '压实、胶结（固结成岩）', short: '压实·胶结', force: '外力作用', place: '地表以下浅处', color: '#0f766e' },
  metamorphism: { name: '变质作用（高温高压）', short: '变质作用', force: '内力作用', place: '地下深处', color: '#7c3aed' },
  melting: { name: '重熔再生', short: '重熔再生', force: '内力作用', place: '地下深处', color: '#c2410c' },
};

export interface NodeInfo {
  label: string;
  /** Centre of the box, in diagram units (x right, y down; the diagram has no physical scale). */
  x: number;
  y: number;
  fill: string;
  text: string;
}

export const DIAGRAM = { width: 760, height: 480 } as const;
export const NODE_SIZE = { w: 132, h: 54 } as const;

// A ring: the surface (sediment) at the top, the deep crust (magma) at the bottom.
export const NODES: Readonly<Record<CycleNode, NodeInfo>> = {
  sediment: { label: '沉积物', x: 380, y: 62, fill: '#fde68a', text: '#422006' },
  sedimentary: { label: '沉积岩', x: 640, y: 195, fill: '#92400e', text: '#ffffff' },
  metamorphic: { label: '变质岩', x: 560, y: 385, fill: '#4c1d95', text: '#ffffff' },
  magma: { label: '岩浆', x: 200, y: 385, fill: '#b91c1c', text: '#ffffff' },
  igneous: { label: '岩浆岩', x: 120, y: 195, fill: '#44403c', text: '#ffffff' },
};

export interface CycleArrow {
  from: CycleNode;
  to: CycleNode;
  process: ProcessKey;
  /** Sideways offset of the curve's control point, diagram units (positive: left of travel on screen). */
  bend: number;
  /** The arrow that carries the process's name in the full diagram. */
  labelled?: boolean;
}

export const ARROWS: readonly CycleArrow[] = [
  { from: 'magma', to: 'igneous', process: 'cooling', bend: 34, labelled: true },
  { from: 'igneous', to: 'sediment', process: 'weathering', bend: 34, labelled: true },
  { from: 'sedimentary', to: 'sediment', process: 'weathering', bend: 34 },
  { from: 'metamorphic', to: 'sediment', process: 'weathering', bend: -40 },
  { from: 'sediment', to: 'sedimentary', process: 'lithification', bend: 34, labelled: true },
  { from: 'sedimentary', to: 'metamorphic', process: 'metamorphism', bend: 30, labelled: true },
  { from: 'igneous', to: 'metamorphic', process: 'metamorphism', bend: 40 },
  { from: 'metamorphic', to: 'magma', process: 'melting', bend: 30, labelled: true },
  { from: 'igneous', to: 'magma', process: 'melting', bend: 34 },
  { from: 'sedimentary', to: 'magma', process: 'melting', bend: -30 },
];

export interface Point {
  x: number;
  y: number;
}

export interface ArrowShape {
  start: Point;
  control: Point;
  end: Point;
  /** Point halfway along the curve. */
  middle: Point;
  /** Unit normal at the middle, pointing to the side the curve bulges to. */
  outward: Point;
  d: string;
}

/** Where the ray from a box's centre toward `toward` leaves the box. */
export function boxExit(node: CycleNode, toward: Point): Point {
  const n = NODES[node];
  const dx = toward.x - n.x;
  const dy = toward.y - n.y;
  const sx = dx === 0 ? Infinity : NODE_SIZE.w / 2 / Math.abs(dx);
  const sy = dy === 0 ? Infinity : NODE_SIZE.h / 2 / Math.abs(dy);
  const s = Math.min(sx, sy);
  return { x: n.x + dx * s, y: n.y + dy * s };
}

const r1 = (v: number) => Math.round(v * 10) / 10;

/** The curve of an arrow: a quadratic from box edge to box edge, bulging sideways by its bend. */
export function arrowShape(arrow: CycleArrow): ArrowShape {
  const a = NODES[arrow.from];
  const b = NODES[arrow.to];
  const len = Math.hypot(b.x - a.x, b.y - a.y);
  // Screen normal to the left of travel (y down).
  const nx = (b.y - a.y) / len;
  const ny = -(b.x - a.x) / len;
  const control = { x: (a.x + b.x) / 2 + nx * arrow.bend * 2, y: (a.y + b.y) / 2 + ny * arrow.bend * 2 };
  const start = boxExit(arrow.from, control);
  // Gap so the arrow head stops short of the box.
  const rawEnd = boxExit(arrow.to, control);
  const back = Math.hypot(control.x - rawEnd.x, control.y - rawEnd.y);
  const end = { x: rawEnd.x + ((control.x - rawEnd.x) / back) * 6, y: rawEnd.y + ((control.y - rawEnd.y) / back) * 6 };
  const middle = {
    x: 0.25 * start.x + 0.5 * control.x + 0.25 * end.x,
    y: 0.25 * start.y + 0.5 * control.y + 0.25 * end.y,
  };
  const sign = Math.sign(arrow.bend) || 1;
  const outward = { x: nx * sign, y: ny * sign };
  const d = `M ${r1(start.x)} ${r1(start.y)} Q ${r1(control.x)} ${r1(control.y)} ${r1(end.x)} ${r1(end.y)}`;
  return { start, control, end, middle, outward, d };
}

export type CycleChoice = ProcessKey | 'all';

export function arrowsOf(choice: CycleChoice): CycleArrow[] {
  return ARROWS.filter((a) => choice === 'all' || a.process === choice);
}

/** Arrows into and out of a box. */
export function degree(node: CycleNode): { inward: number; outward: number } {
  return {
    inward: ARROWS.filter((a) => a.to === node).length,
    outward: ARROWS.filter((a) => a.from === node).length,
  };
}

/** Boxes reachable from `node` along the arrows. */
export function reachable(node: CycleNode): Set<CycleNode> {
  const seen = new Set<CycleNode>([node]);
  const queue = [node];
  while (queue.length) {
    const at = queue.shift() as CycleNode;
    for (const a of ARROWS) {
      if (a.from === at && !seen.has(a.to)) {
        seen.add(a.to);
        queue.push(a.to);
      }
    }
  }
  return seen;
}

/** "岩浆岩 → 沉积物" lines of a process. */
export function transformations(choice: CycleChoice): string[] {
  return arrowsOf(choice).map((a) => `${NODES[a.from].label} → ${NODES[a.to].label}`);
}

/** What to look at for the chosen process. */
export function observeText(choice: CycleChoice): string {
  switch (choice) {
    case 'all':
      return '每类岩石都有箭头进、有箭头出：任何一种岩石都能变成另两种，也能重新熔成岩浆。';
    case 'cooling':
      return '岩浆只能经冷却凝固形成岩浆岩：在地下冷却成侵入岩，喷出地表冷却成喷出岩。';
    case 'weathering':
      return '三类岩石被地壳抬升出露地表后，都会被风化、侵蚀，碎屑经搬运后沉积成沉积物。';
    case 'lithification':
      return '沉积物层层堆积，被压实、胶结，固结成沉积岩，常见层理和化石。';
    case 'metamorphism':
      return '岩浆岩和沉积岩在地下高温高压下改变成分和结构，形成变质岩。';
    case 'melting':
      return '三类岩石进入地下深处被熔化，重新成为岩浆，物质循环重新开始。';
  }
}
