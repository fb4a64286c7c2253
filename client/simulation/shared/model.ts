import { roundHalfUp } from '../../lib/format';

/** What a view hands the simulation frame; fixed texts, so the frame never re-renders on a tick. */
export interface FrameTexts {
  title: string;
  description?: string;
  keywords?: readonly string[];
  facts?: readonly string[];
  tip?: string;
}

/** Range of a speed slider. */
export interface SpeedRange {
  min: number;
  max: number;
  step: number;
}

/** "1x", "2.5x" */
export function speedText(speed: number): string {
  return `${speed}x`;
}

// ---- Decorative lattices ----

/** A dot of a fixed star field. */
export interface LatticeStar {
  x: number;
  y: number;
  r: number;
  opacity: number;
}

/** [base, increment, cycle]: base + increment · (k mod cycle), a size or opacity that repeats along the lattice. */
export type CycledValue = readonly [base: number, increment: number, cycle: number];

export interface LatticeSpec {
  count: number;
  /** Width and height of the picture. */
  size: readonly [number, number];
  /** Star k stands at ((step[0]·k) mod width, (step[1]·k) mod height). */
  step: readonly [number, number];
  radius: CycledValue;
  opacity: CycledValue;
}

const cycled = ([base, increment, cycle]: CycledValue, k: number) => roundHalfUp(base + increment * (k % cycle), 4);

/** A star field on a fixed lattice, so every visit shows the same sky. */
export function latticeStars({ count, size, step, radius, opacity }: LatticeSpec): LatticeStar[] {
  return Array.from({ length: count }, (_, k) => ({
    x: (step[0] * k) % size[0],
    y: (step[1] * k) % size[1],
    r: cycled(radius, k),
    opacity: cycled(opacity, k),
  }));
}

export interface RaySegment {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

/** `count` short rays round a sun at the origin, one every `stepDegrees`, from `inner` to `outer` units out. */
export function sunRays(count: number, stepDegrees: number, inner: number, outer: number): RaySegment[] {
  return Array.from({ length: count }, (_, i) => {
    const rad = (i * stepDegrees * Math.PI) / 180;
    const cos = Math.cos(rad);
    const sin = Math.sin(rad);
    return { x1: inner * cos, y1: inner * sin, x2: outer * cos, y2: outer * sin };
  });
}

// ---- Moon phase as seen from the Earth ----

const TWO_PI = 2 * Math.PI;

export const MOON_PHASE_NAMES: readonly string[] = ['朔月', '蛾眉月', '上弦月', '盈凸月', '满月', '亏凸月', '下弦月', '残月'];

/** An angle brought into [0, 2π). */
export function wrapRadians(angle: number): number {
  const r = angle % TWO_PI;
  return r < 0 ? r + TWO_PI : r;
}

/** Index 0–7 of the phase nearest to the phase angle ψ (each name covers ±22.5°; halves round up). */
export function moonPhaseIndex(psi: number): number {
  return roundHalfUp((8 * wrapRadians(psi)) / TWO_PI) % 8;
}

function pointText(value: number): string {
  return String(roundHalfUp(value, 2));
}

/**
 * The lit part of a phase disc as seen from the Earth, as SVG polygon points:
 * the limb on the lit side, then the terminator back, whose offset shrinks
 * with cos ψ. Empty at new moon, the right half at first quarter, the whole
 * disc at full moon, the left half at last quarter.
 */
export function phaseDiscPoints(psi: number, cx: number, cy: number, radius = 50): string {
  const angle = wrapRadians(psi);
  const side = angle <= Math.PI ? 1 : -1;
  const cos = Math.cos(angle);
  const points: string[] = [];
  const half = (l: number) => Math.sqrt(Math.max(0, radius * radius - l * l));
  for (let l = -radius; l <= radius; l += 2) {
    points.push(`${pointText(cx + side * half(l))},${pointText(cy + l)}`);
  }
  for (let l = radius; l >= -radius; l -= 2) {
    points.push(`${pointText(cx + side * cos * half(l))},${pointText(cy + l)}`);
  }
  return points.join(' ');
}

// ---- Day and night by local time ----

/**
 * The one rule for day and night by theoretical local time on an equinox
 * globe: day from sunrise at 06:00 (inclusive) up to sunset at 18:00
 * (exclusive), so the instant of sunrise is day and the instant of sunset is
 * night in every view, and day and night are twelve hours each.
 */
export function isDaytimeHour(localHour: number): boolean {
  return localHour >= 6 && localHour < 18;
}

// ---- Orbit pictures ----

/** The Earth's axis in an orbit picture: its north end leans this many degrees to the left, all year round. */
export const ORBIT_AXIS_TILT = 23.5;

/**
 * How much of that lean points at the Sun, in the plane of the orbit (−1 to 1):
 * positive when the North Pole leans toward the Sun (northern summer), zero
 * when it leans sideways (an equinox). The orbit is seen obliquely, its
 * ellipse `aspect` = ry / rx as high as it is wide, so screen heights are
 * stretched back by 1 / aspect before the direction is taken.
 */
export function axisLeanTowardSun(earth: { x: number; y: number }, sun: { x: number; y: number }, aspect: number): number {
  const dx = sun.x - earth.x;
  const dy = (sun.y - earth.y) / aspect;
  const length = Math.hypot(dx, dy);
  // The lean points to the screen's left: (−1, 0).
  return length === 0 ? 0 : -dx / length;
}
