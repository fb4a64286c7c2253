/** Small deterministic generator (mulberry32) so generated scenery is stable between renders and tests. */
export function seededRandom(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export interface Star {
  x: number;
  y: number;
  r: number;
  opacity: number;
}

/** A star field of `count` points spread over width × height, the same for the same seed. */
export function generateStars(count: number, width: number, height: number, seed = 1, maxRadius = 1.6): Star[] {
  const rnd = seededRandom(seed);
  return Array.from({ length: count }, () => ({
    x: rnd() * width,
    y: rnd() * height,
    r: 0.3 + rnd() * (maxRadius - 0.3),
    opacity: 0.25 + rnd() * 0.75,
  }));
}
