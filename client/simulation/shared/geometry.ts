/**
 * Plane geometry of drawn paths and outlines, in view-box units (y down).
 * Views build their meaningful lines (currents, rivers, flow arrows) from
 * these pieces so that the tests can sample exactly what is drawn.
 */

export interface Point {
  x: number;
  y: number;
}

/** One piece of a path: a quadratic (one control) or cubic (two controls) Bézier, or a straight line. */
export type Segment =
  | { kind: 'line'; to: Point }
  | { kind: 'quad'; c: Point; to: Point }
  | { kind: 'cubic'; c1: Point; c2: Point; to: Point };

/** A path that starts at `from` and runs through its segments in order. */
export interface SegmentPath {
  from: Point;
  segments: readonly Segment[];
}

export const pt = (x: number, y: number): Point => ({ x, y });

const num = (v: number) => String(Math.round(v * 100) / 100);
const xy = (p: Point) => `${num(p.x)} ${num(p.y)}`;

/** The SVG path data of a segment path. */
export function pathData({ from, segments }: SegmentPath): string {
  const parts = [`M ${xy(from)}`];
  for (const s of segments) {
    if (s.kind === 'line') parts.push(`L ${xy(s.to)}`);
    else if (s.kind === 'quad') parts.push(`Q ${xy(s.c)} ${xy(s.to)}`);
    else parts.push(`C ${xy(s.c1)} ${xy(s.c2)} ${xy(s.to)}`);
  }
  return parts.join(' ');
}

/** The point at parameter t ∈ [0, 1] of one segment starting at `p0`. */
export function segmentPoint(p0: Point, s: Segment, t: number): Point {
  const u = 1 - t;
  if (s.kind === 'line') return { x: p0.x + (s.to.x - p0.x) * t, y: p0.y + (s.to.y - p0.y) * t };
  if (s.kind === 'quad') {
    return {
      x: u * u * p0.x + 2 * u * t * s.c.x + t * t * s.to.x,
      y: u * u * p0.y + 2 * u * t * s.c.y + t * t * s.to.y,
    };
  }
  const a = u * u * u;
  const b = 3 * u * u * t;
  const c = 3 * u * t * t;
  const d = t * t * t;
  return {
    x: a * p0.x + b * s.c1.x + c * s.c2.x + d * s.to.x,
    y: a * p0.y + b * s.c1.y + c * s.c2.y + d * s.to.y,
  };
}

/** Points along the whole path, `perSegment` steps per segment, ends included, in drawing order. */
export function samplePath(path: SegmentPath, perSegment = 24): Point[] {
  const points: Point[] = [path.from];
  let start = path.from;
  for (const s of path.segments) {
    for (let i = 1; i <= perSegment; i += 1) points.push(segmentPoint(start, s, i / perSegment));
    start = s.to;
  }
  return points;
}

/** The last point of a path. */
export function pathEnd(path: SegmentPath): Point {
  return path.segments.length > 0 ? path.segments[path.segments.length - 1].to : path.from;
}

/** The SVG points list of a polygon. */
export function polygonPoints(points: readonly Point[]): string {
  return points.map((p) => `${num(p.x)},${num(p.y)}`).join(' ');
}

/** Whether `p` lies inside the polygon (even-odd rule; points on an edge may fall either way). */
export function insidePolygon(p: Point, polygon: readonly Point[]): boolean {
  let inside = false;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i, i += 1) {
    const a = polygon[i];
    const b = polygon[j];
    if (a.y > p.y !== b.y > p.y && p.x < ((b.x - a.x) * (p.y - a.y)) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

function segmentDistance(p: Point, a: Point, b: Point): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2));
  return Math.hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/** Distance from `p` to the polygon's outline (0 on it); inside or outside alike. */
export function distanceToOutline(p: Point, polygon: readonly Point[]): number {
  let best = Infinity;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i, i += 1) {
    best = Math.min(best, segmentDistance(p, polygon[j], polygon[i]));
  }
  return best;
}

/**
 * The height (y) of a left-to-right path where it crosses `x`, by linear
 * interpolation between samples; the nearer end's y outside the path's span.
 */
export function yAtX(path: SegmentPath, x: number, perSegment = 48): number {
  const points = samplePath(path, perSegment);
  if (x <= points[0].x) return points[0].y;
  for (let i = 1; i < points.length; i += 1) {
    const a = points[i - 1];
    const b = points[i];
    if (x <= b.x) return b.x === a.x ? b.y : a.y + ((x - a.x) / (b.x - a.x)) * (b.y - a.y);
  }
  return points[points.length - 1].y;
}
