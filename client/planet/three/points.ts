/** Pure helpers for point clouds: positions as flat x, y, z triples. */

export type Random = () => number;

/**
 * `count` points at distances rMin + span·u from the origin in uniformly
 * random directions (azimuth uniform, polar angle arccos(2u − 1), so the sky
 * is evenly filled rather than crowded at the poles).
 */
export function shellPoints(count: number, rMin: number, span: number, random: Random = Math.random): Float32Array {
  const out = new Float32Array(count * 3);
  for (let i = 0; i < count; i += 1) {
    const r = rMin + span * random();
    const azimuth = 2 * Math.PI * random();
    const polar = Math.acos(2 * random() - 1);
    out[3 * i] = r * Math.sin(polar) * Math.cos(azimuth);
    out[3 * i + 1] = r * Math.cos(polar);
    out[3 * i + 2] = r * Math.sin(polar) * Math.sin(azimuth);
  }
  return out;
}

/** `count` points in a flat ring: radius rMin + span·u, random azimuth, height (u − 0.5)·thickness. */
export function ringPoints(count: number, rMin: number, span: number, thickness: number, random: Random = Math.random): Float32Array {
  const out = new Float32Array(count * 3);
  for (let i = 0; i < count; i += 1) {
    const r = rMin + span * random();
    const azimuth = 2 * Math.PI * random();
    out[3 * i] = r * Math.cos(azimuth);
    out[3 * i + 1] = (random() - 0.5) * thickness;
    out[3 * i + 2] = r * Math.sin(azimuth);
  }
  return out;
}

/** Distance of point i of a flat triple list from the origin. */
export function pointRadius(points: Float32Array, i: number): number {
  return Math.hypot(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
}
