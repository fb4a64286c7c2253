// Small pure geometry helpers for lab scenes: numbers in path text and smooth
// open curves through given points, with a sampler so tests can check shapes.

import { roundHalfUp } from '../../../lib/format';

export interface Point {
  x: number;
  y: number;
}

/** A coordinate as path text, two decimals at most ("12.5", "-3"). */
export function num(value: number): string {
  return String(roundHalfUp(value, 2));
}

/** "x y" of a point. */
export function pt(p: Point): string {
  return `${num(p.x)} ${num(p.y)}`;
}

/** Cubic segments of a Catmull-Rom curve through the points (ends tangent to their neighbours). */
export function smoothSegments(points: readonly Point[]): Array<[Point, Point, Point, Point]> {
  const segments: Array<[Point, Point, Point, Point]> = [];
  for (let i = 0; i + 1 < points.length; i += 1) {
    const p0 = points[Math.max(0, i - 1)];
    const p1 = points[i];
    const p2 = points[i + 1];
    const p3 = points[Math.min(points.length - 1, i + 2)];
    segments.push([
      p1,
      { x: p1.x + (p2.x - p0.x) / 6, y: p1.y + (p2.y - p0.y) / 6 },
      { x: p2.x - (p3.x - p1.x) / 6, y: p2.y - (p3.y - p1.y) / 6 },
      p2,
    ]);
  }
  return segments;
}

/** A smooth open path through the points, as path text ("M .. C .."). */
export function smoothPath(points: readonly Point[]): string {
  if (points.length === 0) return '';
  const parts = [`M ${pt(points[0])}`];
  for (const [, c1, c2, p2] of smoothSegments(points)) parts.push(`C ${pt(c1)} ${pt(c2)} ${pt(p2)}`);
  return parts.join(' ');
}

/** Points along the smooth path through `points`, `steps` per segment (for tests and hit checks). */
export function sampleSmoothPath(points: readonly Point[], steps = 24): Point[] {
  const out: Point[] = points.length > 0 ? [points[0]] : [];
  for (const [p0, p1, p2, p3] of smoothSegments(points)) {
    for (let s = 1; s <= steps; s += 1) {
      const t = s / steps;
      const u = 1 - t;
      const a = u * u * u;
      const b = 3 * u * u * t;
      const c = 3 * u * t * t;
      const d = t * t * t;
      out.push({ x: a * p0.x + b * p1.x + c * p2.x + d * p3.x, y: a * p0.y + b * p1.y + c * p2.y + d * p3.y });
    }
  }
  return out;
}

export function distance(a: Point, b: Point): number {
  return Math.hypot(a.x - b.x, a.y - b.y);
}

/** A closed polygon as path text. */
export function polygonPath(points: readonly Point[]): string {
  return points.length === 0 ? '' : `M ${points.map(pt).join(' L ')} Z`;
}
