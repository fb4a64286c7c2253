import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { polylinePath, type Point } from '../shared/geometry';

export const CONTOUR_FRAME: FrameTexts = {
  title: '等高线与地形剖面',
  description: '通过调节地势起伏、等高距和谷地切割，理解等高线疏密与坡度的关系',
  keywords: ['等高线', '地形剖面', '坡度', '山谷', '山脊'],
  facts: ['等高距相同时，等高线密集处坡陡，稀疏处坡缓', '山谷处等高线向高处弯曲，山脊向低处弯曲', '等高距越小，地形表达越详细'],
  tip: '调节参数观察等高线密度和剖面形态的变化',
};

export interface TerrainParams {
  /** Percent, 20–100. */
  relief: number;
  /** Metres, 20–100 in steps of 10. */
  contourInterval: number;
  /** Percent, 0–100. */
  valleyIncision: number;
}

export type TerrainParamKey = keyof TerrainParams;

export const DEFAULT_TERRAIN: Readonly<TerrainParams> = { relief: 72, contourInterval: 40, valleyIncision: 55 };

export const TERRAIN_SLIDERS: readonly { key: TerrainParamKey; label: string; min: number; max: number; step: number; unit: string }[] = [
  { key: 'relief', label: '地势起伏', min: 20, max: 100, step: 1, unit: '%' },
  { key: 'contourInterval', label: '等高距', min: 20, max: 100, step: 10, unit: 'm' },
  { key: 'valleyIncision', label: '谷地切割', min: 0, max: 100, step: 1, unit: '%' },
];

/** Contour-density index: more relief, a smaller interval and deeper valleys crowd the lines. */
export function contourDensity({ relief, contourInterval, valleyIncision }: TerrainParams): number {
  return Math.min(100, roundHalfUp((relief / contourInterval) * 18 + 0.38 * valleyIncision));
}

// ---- The terrain ----

/** Ground distance of one map unit. */
export const METRES_PER_UNIT = 5;
/** The map panel, in view-box units. */
export const MAP = { x: 38, y: 38, width: 380, height: 390 } as const;
export const SUMMIT: Point = { x: 220, y: 225 };
/** Elevation of the plain round the hill. */
export const BASE_ELEVATION = 40;
const HILL_SPREAD = { x: 110, y: 82 } as const;

/** The hill's height above the plain: 6 m per percent of relief (120 to 600 m). */
export function hillHeight(relief: number): number {
  return relief * 6;
}

/** The deepest the valley is cut below the hillside: 2 m per percent of incision. */
export function valleyDepth(incision: number): number {
  return incision * 2;
}

/** Half-width of the valley at the hillside, in map units. */
const VALLEY_HALF_WIDTH = 28;
/** Rounding of the valley floor, in map units. */
const VALLEY_FLOOR = 4;
/** At most this share of the hill's height above the plain is cut away by the valley. */
const VALLEY_SHARE = 0.6;
/** Distance below the channel head over which the valley reaches its full depth. */
const VALLEY_RAMP = 24;

/**
 * The stream rises on the hill's north-east flank, about 50 units from the
 * summit, and runs away from it down to the edge of the map.
 */
const STREAM_HEAD: Point = { x: 268, y: 212 };
const STREAM_BEND: Point = { x: 285, y: 150 };
const STREAM_MOUTH: Point = { x: 400, y: 56 };

export const STREAM_LINE: readonly Point[] = Array.from({ length: 41 }, (_, i) => {
  const t = i / 40;
  const u = 1 - t;
  return {
    x: u * u * STREAM_HEAD.x + 2 * u * t * STREAM_BEND.x + t * t * STREAM_MOUTH.x,
    y: u * u * STREAM_HEAD.y + 2 * u * t * STREAM_BEND.y + t * t * STREAM_MOUTH.y,
  };
});

export const STREAM_PATH = polylinePath(STREAM_LINE);

/** Stroke width of the stream on the map: wider where the valley is cut deeper. */
export function streamWidth(incision: number): number {
  return 3 + incision / 28;
}

interface StreamSegment {
  a: Point;
  b: Point;
  /** Distance along the stream from its head to a. */
  s: number;
  length: number;
}

/** The stream's bounding box, for a quick test of whether a point can be in its valley at all. */
const STREAM_BOX = {
  left: Math.min(...STREAM_LINE.map((p) => p.x)),
  right: Math.max(...STREAM_LINE.map((p) => p.x)),
  top: Math.min(...STREAM_LINE.map((p) => p.y)),
  bottom: Math.max(...STREAM_LINE.map((p) => p.y)),
};

const STREAM_SEGMENTS: readonly StreamSegment[] = (() => {
  const segments: StreamSegment[] = [];
  let s = 0;
  for (let i = 1; i < STREAM_LINE.length; i += 1) {
    const a = STREAM_LINE[i - 1];
    const b = STREAM_LINE[i];
    const length = Math.hypot(b.x - a.x, b.y - a.y);
    segments.push({ a, b, s, length });
    s += length;
  }
  return segments;
})();

/** Distance from p to the stream, how far down the stream its nearest point lies, and that point. */
export function nearestOnStream(p: Point): { distance: number; along: number; at: Point } {
  let best = { distance: Infinity, along: 0, at: STREAM_HEAD };
  for (const seg of STREAM_SEGMENTS) {
    const dx = seg.b.x - seg.a.x;
    const dy = seg.b.y - seg.a.y;
    const t = Math.max(0, Math.min(1, ((p.x - seg.a.x) * dx + (p.y - seg.a.y) * dy) / (seg.length * seg.length)));
    const distance = Math.hypot(p.x - (seg.a.x + t * dx), p.y - (seg.a.y + t * dy));
    if (distance < best.distance) best = { distance, along: seg.s + t * seg.length, at: { x: seg.a.x + t * dx, y: seg.a.y + t * dy } };
  }
  return best;
}

function smoothstep(edge: number, x: number): number {
  const t = Math.max(0, Math.min(1, x / edge));
  return t * t * (3 - 2 * t);
}

/** An elevation sampler: metres at a map point. */
export type Elevation = (p: Point) => number;

/**
 * The terrain: a hill on a plain, with a V-shaped valley cut into its flank
 * along the stream, deepening downstream from the channel head.
 */
export function terrain(relief: number, incision: number): Elevation {
  const height = hillHeight(relief);
  const depth = valleyDepth(incision);
  // Scales the cross-profile so the floor, rounded over VALLEY_FLOOR, lies at the full depth.
  const floorRounding = VALLEY_FLOOR / VALLEY_HALF_WIDTH;
  const hillAbovePlain = (p: Point) => {
    const ex = (p.x - SUMMIT.x) / HILL_SPREAD.x;
    const ey = (p.y - SUMMIT.y) / HILL_SPREAD.y;
    return height * Math.exp(-(ex * ex + ey * ey) / 2);
  };
  return (p) => {
    const hill = BASE_ELEVATION + hillAbovePlain(p);
    if (depth === 0) return hill;
    const reach = VALLEY_HALF_WIDTH;
    if (p.x < STREAM_BOX.left - reach || p.x > STREAM_BOX.right + reach || p.y < STREAM_BOX.top - reach || p.y > STREAM_BOX.bottom + reach) return hill;
    const { distance, along, at } = nearestOnStream(p);
    const cross = Math.max(0, 1 - Math.sqrt(distance * distance + VALLEY_FLOOR * VALLEY_FLOOR) / VALLEY_HALF_WIDTH) / (1 - floorRounding);
    // A stream cuts into the hill, never below the plain: the cut fades out where the hill runs out.
    const cut = Math.min(depth, VALLEY_SHARE * hillAbovePlain(at));
    return hill - cut * cross * smoothstep(VALLEY_RAMP, along);
  };
}

// ---- Contours by marching squares ----

/** Node spacing of the elevation grid, in map units. */
export const GRID_STEP = 4;

export interface ElevationGrid {
  x0: number;
  y0: number;
  step: number;
  columns: number;
  rows: number;
  /** Row-major elevations, rows × columns. */
  values: Float64Array;
}

export function elevationGrid(elevation: Elevation, area: { x: number; y: number; width: number; height: number } = MAP, step = GRID_STEP): ElevationGrid {
  const columns = Math.floor(area.width / step) + 1;
  const rows = Math.floor(area.height / step) + 1;
  const values = new Float64Array(columns * rows);
  for (let j = 0; j < rows; j += 1) {
    for (let i = 0; i < columns; i += 1) values[j * columns + i] = elevation({ x: area.x + i * step, y: area.y + j * step });
  }
  return { x0: area.x, y0: area.y, step, columns, rows, values };
}

export interface Contour {
  level: number;
  /** Polylines of the level; closed ones repeat their first point at the end. */
  lines: Point[][];
}

/**
 * The contour lines of one level, traced cell by cell and joined into
 * polylines. A grid node exactly on the level counts as above it.
 */
export function contourLines(grid: ElevationGrid, level: number): Point[][] {
  const { x0, y0, step, columns, rows, values } = grid;
  const at = (i: number, j: number) => values[j * columns + i];
  // Edges are numbered: 2·node for the edge to the right of a node, 2·node + 1 for the edge below it.
  const edgePoint = new Map<number, Point>();
  const point = (key: number, i1: number, j1: number, i2: number, j2: number): number => {
    if (!edgePoint.has(key)) {
      const v1 = at(i1, j1);
      const v2 = at(i2, j2);
      const t = v1 === v2 ? 0.5 : (level - v1) / (v2 - v1);
      edgePoint.set(key, { x: x0 + (i1 + t * (i2 - i1)) * step, y: y0 + (j1 + t * (j2 - j1)) * step });
    }
    return key;
  };
  const links = new Map<number, number[]>();
  const link = (a: number, b: number) => {
    const fromA = links.get(a);
    if (fromA) fromA.push(b);
    else links.set(a, [b]);
    const fromB = links.get(b);
    if (fromB) fromB.push(a);
    else links.set(b, [a]);
  };
  const node = (i: number, j: number) => j * columns + i;

  for (let j = 0; j < rows - 1; j += 1) {
    for (let i = 0; i < columns - 1; i += 1) {
      const tl = at(i, j) >= level ? 8 : 0;
      const tr = at(i + 1, j) >= level ? 4 : 0;
      const br = at(i + 1, j + 1) >= level ? 2 : 0;
      const bl = at(i, j + 1) >= level ? 1 : 0;
      const code = tl | tr | br | bl;
      if (code === 0 || code === 15) continue;
      const top = () => point(2 * node(i, j), i, j, i + 1, j);
      const right = () => point(2 * node(i + 1, j) + 1, i + 1, j, i + 1, j + 1);
      const bottom = () => point(2 * node(i, j + 1), i, j + 1, i + 1, j + 1);
      const left = () => point(2 * node(i, j) + 1, i, j, i, j + 1);
      const centreAbove = (at(i, j) + at(i + 1, j) + at(i + 1, j + 1) + at(i, j + 1)) / 4 >= level;
      switch (code) {
        case 1:
        case 14:
          link(left(), bottom());
          break;
        case 2:
        case 13:
          link(bottom(), right());
          break;
        case 3:
        case 12:
          link(left(), right());
          break;
        case 4:
        case 11:
          link(top(), right());
          break;
        case 6:
        case 9:
          link(top(), bottom());
          break;
        case 7:
        case 8:
          link(left(), top());
          break;
        case 5:
          // Saddle: top-right and bottom-left above the level.
          if (centreAbove) {
            link(left(), top());
            link(bottom(), right());
          } else {
            link(left(), bottom());
            link(top(), right());
          }
          break;
        case 10:
          if (centreAbove) {
            link(left(), bottom());
            link(top(), right());
          } else {
            link(left(), top());
            link(bottom(), right());
          }
          break;
      }
    }
  }

  // Walk the links into polylines: open ones from their ends first, then the closed rings.
  const used = new Set<number>();
  const span = 2 * columns * rows;
  const edgeKey = (a: number, b: number) => (a < b ? a * span + b : b * span + a);
  const walk = (start: number): Point[] => {
    const keys = [start];
    let current = start;
    for (;;) {
      const next = (links.get(current) ?? []).find((n) => !used.has(edgeKey(current, n)));
      if (next === undefined) break;
      used.add(edgeKey(current, next));
      keys.push(next);
      current = next;
    }
    return keys.map((k) => edgePoint.get(k)!);
  };
  const lines: Point[][] = [];
  for (const [key, neighbours] of links) if (neighbours.length === 1 && neighbours.some((n) => !used.has(edgeKey(key, n)))) lines.push(walk(key));
  for (const [key, neighbours] of links) if (neighbours.some((n) => !used.has(edgeKey(key, n)))) lines.push(walk(key));
  return lines;
}

/** Levels drawn for an interval: every multiple of it between the lowest and highest ground of the grid. */
export function contourLevels(grid: ElevationGrid, interval: number): number[] {
  let min = Infinity;
  let max = -Infinity;
  for (const v of grid.values) {
    if (v < min) min = v;
    if (v > max) max = v;
  }
  const levels: number[] = [];
  for (let level = Math.ceil(min / interval) * interval; level <= max; level += interval) if (level > min) levels.push(level);
  return levels;
}

export function contours(grid: ElevationGrid, interval: number): Contour[] {
  return contourLevels(grid, interval).map((level) => ({ level, lines: contourLines(grid, level) }));
}

// ---- The section A–B ----

/** The section line: level 52 of the old layout, y = 70 + 2.2 × 52. */
export const SECTION_A: Point = { x: 70, y: 70 + 2.2 * 52 };
export const SECTION_B: Point = { x: 386, y: 70 + 2.2 * 52 };

export interface ProfilePoint {
  /** Distance from A, in map units. */
  distance: number;
  elevation: number;
  /** A crossing of a contour line, a section end, or a turning point of the ground between two crossings. */
  kind: 'crossing' | 'end' | 'turn';
}

function segmentHit(a: Point, b: Point, p: Point, q: Point): number | null {
  const r = { x: b.x - a.x, y: b.y - a.y };
  const s = { x: q.x - p.x, y: q.y - p.y };
  const denom = r.x * s.y - r.y * s.x;
  if (denom === 0) return null;
  const t = ((p.x - a.x) * s.y - (p.y - a.y) * s.x) / denom;
  const u = ((p.x - a.x) * r.y - (p.y - a.y) * r.x) / denom;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : null;
}

/** Where A–B crosses the contour lines: distance from A (map units) and the line's elevation, in order from A. */
export function sectionCrossings(lines: readonly Contour[], a: Point, b: Point): ProfilePoint[] {
  const length = Math.hypot(b.x - a.x, b.y - a.y);
  const hits: ProfilePoint[] = [];
  for (const contour of lines) {
    for (const line of contour.lines) {
      for (let i = 1; i < line.length; i += 1) {
        const t = segmentHit(a, b, line[i - 1], line[i]);
        if (t === null) continue;
        const distance = t * length;
        // A line passing exactly through a vertex is met by both of its segments there.
        if (hits.some((h) => h.elevation === contour.level && Math.abs(h.distance - distance) < 1e-6)) continue;
        hits.push({ distance, elevation: contour.level, kind: 'crossing' });
      }
    }
  }
  return hits.sort((p, q) => p.distance - q.distance);
}

/**
 * The section's profile as read off the contour map: each crossing of A–B
 * with a contour line gives a point at that line's elevation. The ends, and
 * the top of a rise or the bottom of a dip between two crossings of the same
 * line (which no contour marks), are read from the ground along the line.
 */
export function sectionProfile(lines: readonly Contour[], a: Point, b: Point, elevation: Elevation, samples = 30): ProfilePoint[] {
  const length = Math.hypot(b.x - a.x, b.y - a.y);
  const at = (distance: number) => elevation({ x: a.x + ((b.x - a.x) * distance) / length, y: a.y + ((b.y - a.y) * distance) / length });
  const nodes: ProfilePoint[] = [{ distance: 0, elevation: at(0), kind: 'end' }, ...sectionCrossings(lines, a, b), { distance: length, elevation: at(length), kind: 'end' }];
  const profile: ProfilePoint[] = [nodes[0]];
  for (let i = 1; i < nodes.length; i += 1) {
    const from = nodes[i - 1];
    const to = nodes[i];
    const span = to.distance - from.distance;
    if (span > 0) {
      const ground = [{ distance: from.distance, elevation: from.elevation }];
      for (let k = 1; k < samples; k += 1) {
        const d = from.distance + (span * k) / samples;
        ground.push({ distance: d, elevation: at(d) });
      }
      ground.push({ distance: to.distance, elevation: to.elevation });
      profile.push(...turningPoints(ground));
    }
    profile.push(to);
  }
  return profile;
}

/** A rise or dip smaller than this (metres) is noise, not a turn of the ground. */
const TURN_PROMINENCE = 3;

/**
 * The tops and bottoms of the ground strictly between the first and the last
 * sample: local extremes (the first sample of a flat top) that stand out by
 * TURN_PROMINENCE from the ground on both sides.
 */
function turningPoints(ground: readonly { distance: number; elevation: number }[]): ProfilePoint[] {
  const turns: ProfilePoint[] = [];
  const e = ground.map((g) => g.elevation);
  for (let k = 1; k < ground.length - 1; k += 1) {
    const isTop = e[k] > e[k - 1] && e[k] >= e[k + 1];
    const isBottom = e[k] < e[k - 1] && e[k] <= e[k + 1];
    if (!isTop && !isBottom) continue;
    const before = e.slice(0, k);
    const after = e.slice(k + 1);
    const prominence = isTop
      ? e[k] - Math.max(Math.min(...before), Math.min(...after))
      : Math.min(Math.max(...before), Math.max(...after)) - e[k];
    if (prominence >= TURN_PROMINENCE) turns.push({ ...ground[k], kind: 'turn' });
  }
  return turns;
}

/** Where the stream crosses A–B, as distance from A (map units), or null. */
export function streamCrossing(a: Point, b: Point): number | null {
  const length = Math.hypot(b.x - a.x, b.y - a.y);
  for (let i = 1; i < STREAM_LINE.length; i += 1) {
    const t = segmentHit(a, b, STREAM_LINE[i - 1], STREAM_LINE[i]);
    if (t !== null) return t * length;
  }
  return null;
}

// ---- The profile chart ----

/** The profile panel's axes, in view-box units. */
export const PROFILE_AXES = { left: 505, right: 820, bottom: 360, top: 90 } as const;
/** Metres of elevation per view-box unit on the profile. */
export const PROFILE_METRES_PER_UNIT = 2.5;
export const SECTION_LENGTH = SECTION_B.x - SECTION_A.x;

export function profileX(distance: number): number {
  return PROFILE_AXES.left + (distance / SECTION_LENGTH) * (PROFILE_AXES.right - PROFILE_AXES.left);
}

export function profileY(elevation: number): number {
  return PROFILE_AXES.bottom - elevation / PROFILE_METRES_PER_UNIT;
}

/**
 * How much the profile stretches heights against distances: ground metres per
 * unit across, divided by metres per unit up.
 */
export function verticalExaggeration(): number {
  const across = (SECTION_LENGTH * METRES_PER_UNIT) / (PROFILE_AXES.right - PROFILE_AXES.left);
  return across / PROFILE_METRES_PER_UNIT;
}

export function exaggerationText(): string {
  return `垂直比例尺放大约 ${roundHalfUp(verticalExaggeration(), 1)} 倍`;
}

/** Elevation marks on the profile's vertical axis. */
export const ELEVATION_MARKS = [0, 200, 400, 600] as const;

export function profilePath(points: readonly ProfilePoint[]): string {
  return polylinePath(points.map((p) => ({ x: profileX(p.distance), y: profileY(p.elevation) })));
}

/** Section length on the ground, in metres. */
export const SECTION_METRES = SECTION_LENGTH * METRES_PER_UNIT;

export function contourPath(lines: readonly Point[][]): string {
  return lines.map((line) => polylinePath(line)).join(' ');
}

// ---- Reading aids ----

/** The rule the density readout states: it holds only between maps of the same interval. */
export const DENSITY_RULE = '等高距相同时，等高线越密，坡度越陡';

/** Where the stream crosses A–B, on the map. */
export function streamCrossingPoint(a: Point = SECTION_A, b: Point = SECTION_B): Point | null {
  const d = streamCrossing(a, b);
  if (d === null) return null;
  const length = Math.hypot(b.x - a.x, b.y - a.y);
  return { x: a.x + ((b.x - a.x) * d) / length, y: a.y + ((b.y - a.y) * d) / length };
}

/** How deep the stream has cut below the uncut hillside where it crosses A–B, in metres. */
export function valleyCutAtSection(relief: number, incision: number): number {
  const p = streamCrossingPoint();
  if (p === null) return 0;
  return terrain(relief, 0)(p) - terrain(relief, incision)(p);
}

/**
 * A valley is named only where the section's ground has a low at the stream:
 * lower, by TURN_PROMINENCE, than the ground on both sides within the
 * valley's width. A shallow cut into a slope leaves none.
 */
export function valleyShown(relief: number, incision: number): boolean {
  const at = streamCrossing(SECTION_A, SECTION_B);
  if (at === null || valleyCutAtSection(relief, incision) <= 0) return false;
  const ground = terrain(relief, incision);
  const length = SECTION_B.x - SECTION_A.x;
  const e = (d: number) => ground({ x: SECTION_A.x + ((SECTION_B.x - SECTION_A.x) * d) / length, y: SECTION_A.y + ((SECTION_B.y - SECTION_A.y) * d) / length });
  let low = e(at);
  let lowAt = at;
  for (let d = at - VALLEY_HALF_WIDTH; d <= at + VALLEY_HALF_WIDTH; d += 1) {
    if (e(d) < low) {
      low = e(d);
      lowAt = d;
    }
  }
  let left = -Infinity;
  let right = -Infinity;
  for (let d = at - VALLEY_HALF_WIDTH; d <= at + VALLEY_HALF_WIDTH; d += 1) {
    if (d < lowAt) left = Math.max(left, e(d));
    if (d > lowAt) right = Math.max(right, e(d));
  }
  return Math.min(left, right) - low >= TURN_PROMINENCE;
}

export interface ContourLabel {
  level: number;
  at: Point;
}

/** Labels closer than this along their ray would overlap. */
const LABEL_GAP = 16;
/** The labels run down the hill's south-western flank, clear of the stream and of A–B. */
const LABEL_RAY: Point = { x: -0.5, y: Math.sqrt(3) / 2 };

/**
 * Contour values written on their lines: where each line crosses a ray from
 * the summit down the quiet flank, skipping a line whose label would crowd the
 * one before it.
 */
export function contourLabels(lines: readonly Contour[], from: Point = SUMMIT, ray: Point = LABEL_RAY, reach = 260): ContourLabel[] {
  const to = { x: from.x + ray.x * reach, y: from.y + ray.y * reach };
  const hits: { level: number; t: number }[] = [];
  for (const contour of lines) {
    let best: number | null = null;
    for (const line of contour.lines) {
      for (let i = 1; i < line.length; i += 1) {
        const t = segmentHit(from, to, line[i - 1], line[i]);
        if (t !== null && (best === null || t < best)) best = t;
      }
    }
    if (best !== null) hits.push({ level: contour.level, t: best });
  }
  hits.sort((p, q) => p.t - q.t);
  const labels: ContourLabel[] = [];
  let lastT = -Infinity;
  for (const h of hits) {
    if ((h.t - lastT) * reach < LABEL_GAP) continue;
    const at = { x: from.x + (to.x - from.x) * h.t, y: from.y + (to.y - from.y) * h.t };
    // Only where the label still lies inside the map panel.
    // Only inside the map panel, clear of the interval note and the scale bar along its foot.
    if (at.x < MAP.x + 14 || at.y > MAP.y + MAP.height - 40) continue;
    labels.push({ level: h.level, at });
    lastT = h.t;
  }
  return labels;
}
