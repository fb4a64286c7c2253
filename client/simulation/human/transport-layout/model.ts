import type { FrameTexts } from '../../shared/model';

/** The region, km; +y north; elevation sampled on a 1 km grid. */
export const REGION = { width: 40, height: 30 } as const;
const COLS = REGION.width + 1;
const ROWS = REGION.height + 1;

export type TerrainKey = 'plain' | 'mountain';

export interface Town {
  name: string;
  x: number;
  y: number;
  /** Population, 万人, before any line reaches it. */
  population: number;
  /** Label under the town, where a neighbour's label takes the side. */
  labelBelow?: boolean;
}

export const TERRAINS: readonly { key: TerrainKey; name: string; detail: string }[] = [
  { key: 'plain', name: '平原', detail: '地势平坦' },
  { key: 'mountain', name: '山区', detail: '河谷与山岭' },
];

export const valleyY = (x: number) => 15 + 5 * Math.sin((2 * Math.PI * x) / 25);

/** Elevation, m. The mountain region: a valley rising gently eastward between ridges, and a basin reached over a saddle. */
export function elevation(terrain: TerrainKey, x: number, y: number): number {
  if (terrain === 'plain') return 50 + 3 * Math.sin(x / 5) + 2 * Math.cos(y / 4);
  const d = Math.abs(y - valleyY(x));
  const slopes = 1 - Math.exp(-((d / 4) ** 2));
  const basin = Math.exp(-((x - 30) ** 2 + (y - 26) ** 2) / 14);
  return 400 + 8 * x + (1000 * slopes + 180 * Math.sin(x / 2.3) * Math.sin(y / 1.9) * slopes) * (1 - basin);
}

export const TOWNS: Readonly<Record<TerrainKey, readonly Town[]>> = {
  plain: [
    { name: '中心城', x: 20, y: 15, population: 80 },
    { name: '东镇', x: 33, y: 15, population: 20 },
    { name: '西镇', x: 7, y: 15, population: 20 },
    { name: '北镇', x: 14, y: 26, population: 15 },
    { name: '南镇', x: 26, y: 4, population: 15 },
    { name: '东北镇', x: 32, y: 26, population: 12 },
    { name: '西南镇', x: 8, y: 4, population: 12 },
  ],
  mountain: [3, 11, 19, 27, 36]
    .map((x, k): Town => ({ name: ['西谷镇', '上游镇', '中心城', '峡口镇', '东谷镇'][k], x, y: Math.round(valleyY(x)), population: k === 2 ? 40 : 10, labelBelow: k === 3 }))
    .concat([{ name: '盆地镇', x: 30, y: 26, population: 8 }]),
};

export interface Link {
  from: number;
  to: number;
  /** Grid points along the line, km. */
  path: { x: number; y: number }[];
  lengthKm: number;
  straightKm: number;
  /** Steepest grade on the line, ‰. */
  maxGrade: number;
  cost: number;
}

/** Grade above which building cost climbs fast (railways keep under about 15 ‰ where they can). */
const EASY_GRADE = 0.015;

function edgeCost(terrain: TerrainKey, a: number, b: number): { length: number; grade: number; cost: number } {
  const ax = a % COLS;
  const ay = Math.floor(a / COLS);
  const bx = b % COLS;
  const by = Math.floor(b / COLS);
  const length = Math.hypot(bx - ax, by - ay);
  const grade = Math.abs(elevation(terrain, bx, by) - elevation(terrain, ax, ay)) / (length * 1000);
  return { length, grade, cost: length * (1 + (grade / EASY_GRADE) ** 2) };
}

/** Least-cost route over the grid (Dijkstra): long, gentle routes beat short steep ones. */
export function route(terrain: TerrainKey, from: Town, to: Town): Omit<Link, 'from' | 'to'> {
  // Where the straight line is gentle nothing beats it (the grid would only add kinks).
  const straightKm = Math.hypot(to.x - from.x, to.y - from.y);
  const straightGrade = straightMaxGrade(terrain, from, to) / 1000;
  if (straightGrade <= EASY_GRADE) {
    return { path: [from, to].map((t) => ({ x: t.x, y: t.y })), lengthKm: straightKm, straightKm, maxGrade: straightGrade * 1000, cost: straightKm * (1 + (straightGrade / EASY_GRADE) ** 2) };
  }
  const n = COLS * ROWS;
  const start = from.y * COLS + from.x;
  const goal = to.y * COLS + to.x;
  const dist = new Float64Array(n).fill(Infinity);
  const prev = new Int32Array(n).fill(-1);
  const done = new Uint8Array(n);
  dist[start] = 0;
  const heap: [number, number][] = [[0, start]];
  const push = (item: [number, number]) => {
    heap.push(item);
    let i = heap.length - 1;
    while (i > 0) {
      const p = (i - 1) >> 1;
      if (heap[p][0] <= heap[i][0]) break;
      [heap[p], heap[i]] = [heap[i], heap[p]];
      i = p;
    }
  };
  const pop = () => {
    const top = heap[0];
    const last = heap.pop()!;
    if (heap.length) {
      heap[0] = last;
      let i = 0;
      for (;;) {
        const l = 2 * i + 1;
        const r = l + 1;
        let m = i;
        if (l < heap.length && heap[l][0] < heap[m][0]) m = l;
        if (r < heap.length && heap[r][0] < heap[m][0]) m = r;
        if (m === i) break;
        [heap[m], heap[i]] = [heap[i], heap[m]];
        i = m;
      }
    }
    return top;
  };
  while (heap.length) {
    const [d, u] = pop();
    if (done[u]) continue;
    done[u] = 1;
    if (u === goal) break;
    const ux = u % COLS;
    const uy = Math.floor(u / COLS);
    for (let dx = -1; dx <= 1; dx += 1) {
      for (let dy = -1; dy <= 1; dy += 1) {
        const x = ux + dx;
        const y = uy + dy;
        if ((dx === 0 && dy === 0) || x < 0 || y < 0 || x >= COLS || y >= ROWS) continue;
        const v = y * COLS + x;
        const nd = d + edgeCost(terrain, u, v).cost;
        if (nd < dist[v]) {
          dist[v] = nd;
          prev[v] = u;
          push([nd, v]);
        }
      }
    }
  }
  const nodes: number[] = [];
  for (let v = goal; v !== -1; v = prev[v]) nodes.unshift(v);
  let lengthKm = 0;
  let maxGrade = 0;
  for (let k = 1; k < nodes.length; k += 1) {
    const e = edgeCost(terrain, nodes[k - 1], nodes[k]);
    lengthKm += e.length;
    maxGrade = Math.max(maxGrade, e.grade);
  }
  return {
    path: nodes.map((v) => ({ x: v % COLS, y: Math.floor(v / COLS) })),
    lengthKm,
    straightKm: Math.hypot(to.x - from.x, to.y - from.y),
    maxGrade: maxGrade * 1000,
    cost: dist[goal],
  };
}

/** Steepest grade on the straight line between two towns, ‰. */
export function straightMaxGrade(terrain: TerrainKey, a: Town, b: Town): number {
  const steps = Math.ceil(Math.hypot(b.x - a.x, b.y - a.y) * 4);
  let max = 0;
  for (let k = 1; k <= steps; k += 1) {
    const t0 = (k - 1) / steps;
    const t1 = k / steps;
    const h0 = elevation(terrain, a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0);
    const h1 = elevation(terrain, a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1);
    max = Math.max(max, Math.abs(h1 - h0) / ((Math.hypot(b.x - a.x, b.y - a.y) / steps) * 1000));
  }
  return max * 1000;
}

const cache = new Map<string, Link>();
function link(terrain: TerrainKey, i: number, j: number): Link {
  const key = `${terrain}:${i}:${j}`;
  let l = cache.get(key);
  if (!l) {
    l = { from: i, to: j, ...route(terrain, TOWNS[terrain][i], TOWNS[terrain][j]) };
    cache.set(key, l);
  }
  return l;
}

/**
 * The network for a demand level (运输需求, index 0–100): first the cheapest tree that
 * joins every town, then, as demand grows, the extra lines with the most traffic
 * (population product over distance) per unit of building cost.
 */
export function network(terrain: TerrainKey, demand: number): Link[] {
  const towns = TOWNS[terrain];
  const pairs: Link[] = [];
  for (let i = 0; i < towns.length; i += 1) for (let j = i + 1; j < towns.length; j += 1) pairs.push(link(terrain, i, j));
  const parent = towns.map((_, k) => k);
  const find = (k: number): number => (parent[k] === k ? k : (parent[k] = find(parent[k])));
  const tree: Link[] = [];
  for (const l of [...pairs].sort((a, b) => a.cost - b.cost)) {
    const a = find(l.from);
    const b = find(l.to);
    if (a !== b) {
      parent[a] = b;
      tree.push(l);
    }
  }
  const value = (l: Link) => (towns[l.from].population * towns[l.to].population) / l.straightKm / l.cost;
  const extras = pairs.filter((l) => !tree.includes(l)).sort((a, b) => value(b) - value(a));
  const count = Math.round((demand / 100) * Math.min(extras.length, towns.length));
  return tree.concat(extras.slice(0, count));
}

export interface NetworkSummary {
  lengthKm: number;
  /** Line length over straight distance. */
  detour: number;
  maxGrade: number;
  /** Building cost, km of easy plain line. */
  cost: number;
}

export function summarise(links: readonly Link[]): NetworkSummary {
  const lengthKm = links.reduce((s, l) => s + l.lengthKm, 0);
  const straight = links.reduce((s, l) => s + l.straightKm, 0);
  return { lengthKm, detour: lengthKm / straight, maxGrade: Math.max(0, ...links.map((l) => l.maxGrade)), cost: links.reduce((s, l) => s + l.cost, 0) };
}

/** A town grows with the lines that reach it: population × (1 + 0.25 per line). */
export function townSize(town: Town, index: number, links: readonly Link[]): number {
  const degree = links.filter((l) => l.from === index || l.to === index).length;
  return town.population * (1 + 0.25 * degree);
}

export const LAYOUT_FRAME: FrameTexts = {
  title: '交通运输布局',
  description: '选择平原或山区，调节运输需求，观察交通线路如何顺应地形连接城镇，以及线路对城镇发展的影响',
  keywords: ['交通线路', '地形', '河谷', '运输需求', '区位'],
  facts: ['平原地区线路平直，多呈网状或放射状', '山区线路沿河谷延伸，绕开陡坡，线路曲折、造价高', '经济越发达、运输需求越大，线网越密；通线的城镇区位改善、规模扩大'],
  tip: '切换到山区，比较线路长度与直线距离，再把运输需求调高看新线出现在哪里',
};
