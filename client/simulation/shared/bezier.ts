import { roundHalfUp } from '../../lib/format';

export interface Point {
  x: number;
  y: number;
}

/**
 * The point a fraction t (0 to 1) of the way along a Bézier curve of any
 * degree, given its start, control points and end (de Casteljau), rounded to
 * hundredths for drawing.
 */
export function bezierPoint(points: readonly Point[], t: number): Point {
  let level = points.slice();
  while (level.length > 1) {
    level = level.slice(1).map((p, i) => ({ x: level[i].x + t * (p.x - level[i].x), y: level[i].y + t * (p.y - level[i].y) }));
  }
  return { x: roundHalfUp(level[0].x, 2), y: roundHalfUp(level[0].y, 2) };
}
