import { roundHalfUp } from '../../../lib/format';

/** A point in view-box units (y grows downward). */
export interface Point {
  x: number;
  y: number;
}

const num = (v: number) => String(roundHalfUp(v, 2));

/** "M x y L x y …" through the points; closed with Z when asked. */
export function polylinePath(points: readonly Point[], closed = false): string {
  if (points.length === 0) return '';
  const [first, ...rest] = points;
  return `M ${num(first.x)} ${num(first.y)}${rest.map((p) => ` L ${num(p.x)} ${num(p.y)}`).join('')}${closed ? ' Z' : ''}`;
}

/** "x,y x,y …" for a polygon's points attribute. */
export function pointsAttr(points: readonly Point[]): string {
  return points.map((p) => `${num(p.x)},${num(p.y)}`).join(' ');
}

// ---- Dunes ----

/** Which way the wind blows along the picture: +1 to the right, −1 to the left. */
export type WindDirection = 1 | -1;

export interface DuneSpec {
  /** Where the dune's foot on the windward side stands. */
  x: number;
  /** The ground line. */
  baseY: number;
  height: number;
  /** Horizontal run of the gentle windward slope. */
  windward: number;
  /** Horizontal run of the steep slip face on the lee side. */
  lee: number;
  wind: WindDirection;
}

export interface DuneShape {
  windwardFoot: Point;
  crest: Point;
  leeFoot: Point;
  /** Closed outline: windward slope (slightly convex), crest, slip face, back along the ground. */
  path: string;
}

/**
 * The profile of a dune: the wind pushes sand up a long gentle windward slope
 * and it slides down a short steep slip face on the lee side, so the crest
 * stands downwind of the dune's middle.
 */
export function duneShape({ x, baseY, height, windward, lee, wind }: DuneSpec): DuneShape {
  const windwardFoot = { x, y: baseY };
  const crest = { x: x + wind * windward, y: baseY - height };
  const leeFoot = { x: crest.x + wind * lee, y: baseY };
  // The control point bows the windward slope up a little, as a wind-shaped back does.
  const control = { x: x + wind * windward * 0.55, y: baseY - height * 0.78 };
  const path =
    `M ${num(windwardFoot.x)} ${num(windwardFoot.y)} Q ${num(control.x)} ${num(control.y)} ${num(crest.x)} ${num(crest.y)}` +
    ` L ${num(leeFoot.x)} ${num(leeFoot.y)} Z`;
  return { windwardFoot, crest, leeFoot, path };
}

/** Mean slope (rise over run) of the windward side and of the lee side. */
export function duneSlopes(dune: DuneShape): { windward: number; lee: number } {
  const rise = dune.windwardFoot.y - dune.crest.y;
  return {
    windward: rise / Math.abs(dune.crest.x - dune.windwardFoot.x),
    lee: rise / Math.abs(dune.leeFoot.x - dune.crest.x),
  };
}

/** A train of equal dunes, each starting where the previous one's lee foot ends. */
export function duneTrain(first: DuneSpec, count: number): DuneShape[] {
  const dunes: DuneShape[] = [];
  let x = first.x;
  for (let i = 0; i < count; i += 1) {
    const dune = duneShape({ ...first, x });
    dunes.push(dune);
    x = dune.leeFoot.x;
  }
  return dunes;
}

// ---- V-shaped valley in cross-section ----

export interface VValleySpec {
  /** Left end of the ground surface. */
  x: number;
  /** Ground surface. */
  top: number;
  /** Width of the valley at the surface. */
  width: number;
  depth: number;
  /** Depth of the stream in the valley floor. */
  water: number;
  /** Rock shown beside the valley on each side, and under its floor. */
  margin: number;
}

export interface VValleyShape {
  /** Rock with the V notch cut into its top. */
  rock: string;
  /** The stream: a horizontal surface between the valley walls and the floor's point. */
  water: string;
  floor: Point;
  waterSurfaceY: number;
}

/**
 * A river-cut valley in cross-section: rock on both sides and below, a V
 * notch in its top, and the stream lying in the bottom of the notch with a
 * level surface.
 */
export function vValley({ x, top, width, depth, water, margin }: VValleySpec): VValleyShape {
  const left = x + margin;
  const right = left + width;
  const floor = { x: left + width / 2, y: top + depth };
  const rockBottom = floor.y + margin * 0.5;
  const rock = polylinePath(
    [
      { x, y: top },
      { x: left, y: top },
      floor,
      { x: right, y: top },
      { x: right + margin, y: top },
      { x: right + margin, y: rockBottom },
      { x, y: rockBottom },
    ],
    true,
  );
  const waterSurfaceY = floor.y - water;
  // Where the walls meet the water surface: the walls run straight from the rim to the floor.
  const half = (width / 2) * (water / depth);
  const waterPath = polylinePath(
    [
      { x: floor.x - half, y: waterSurfaceY },
      { x: floor.x + half, y: waterSurfaceY },
      floor,
    ],
    true,
  );
  return { rock, water: waterPath, floor, waterSurfaceY };
}

// ---- Moving particles ----

export interface Drifter {
  x: number;
  y: number;
  /** Seconds before the first run. */
  delay: number;
  /** Rise or fall over one run, where the carrying stream is not level. */
  dy?: number;
}

/**
 * Keyframes of a particle carried one way: it fades in, travels by (dx, dy)
 * and fades out, then starts again from its place. A carried grain never
 * travels back against the flow that carries it.
 */
export const CARRIED_KEY_TIMES = '0;0.15;0.85;1';

export function carriedOpacity(peak: number): string {
  return `0;${peak};${peak};0`;
}

// ---- Curves sampled into points ----

/** One quadratic Bézier piece: control point and end point. */
export interface QuadTo {
  c: Point;
  to: Point;
}

/** Points along a chain of quadratic pieces from `start`, `steps` per piece. */
export function sampleQuadratics(start: Point, pieces: readonly QuadTo[], steps = 24): Point[] {
  const points: Point[] = [start];
  let from = start;
  for (const { c, to } of pieces) {
    for (let i = 1; i <= steps; i += 1) {
      const t = i / steps;
      const u = 1 - t;
      points.push({ x: u * u * from.x + 2 * u * t * c.x + t * t * to.x, y: u * u * from.y + 2 * u * t * c.y + t * t * to.y });
    }
    from = to;
  }
  return points;
}

/** "M … Q … Q …" of a chain of quadratic pieces. */
export function quadraticPath(start: Point, pieces: readonly QuadTo[]): string {
  return `M ${num(start.x)} ${num(start.y)}${pieces.map(({ c, to }) => ` Q ${num(c.x)} ${num(c.y)} ${num(to.x)} ${num(to.y)}`).join('')}`;
}

/** The height of a line that runs left to right through `points`, at x (clamped to its ends). */
export function yAt(points: readonly Point[], x: number): number {
  if (x <= points[0].x) return points[0].y;
  for (let i = 1; i < points.length; i += 1) {
    const a = points[i - 1];
    const b = points[i];
    if (x <= b.x) return a.y + ((b.y - a.y) * (x - a.x)) / (b.x - a.x || 1);
  }
  return points[points.length - 1].y;
}

// ---- Low depositional bodies in profile ----

export interface FanSpec {
  /** The apex at the valley mouth, on the mountain front. */
  apex: Point;
  /** How far the fan spreads out over the plain, and which way. */
  spread: number;
  /** The plain the fan runs out onto. */
  baseY: number;
}

export interface FanShape {
  apex: Point;
  toe: Point;
  /** The fan's surface from apex to toe, concave up: steepest near the apex, flattening out onto the plain. */
  surface: Point[];
  path: string;
}

/** An alluvial fan in profile: a low cone of gravel and sand spreading from a valley mouth onto the plain. */
export function fanProfile({ apex, spread, baseY }: FanSpec): FanShape {
  const toe = { x: apex.x + spread, y: baseY };
  const height = baseY - apex.y;
  const surface = Array.from({ length: 17 }, (_, k) => {
    const t = k / 16;
    return { x: apex.x + spread * t, y: baseY - height * (1 - t) ** 2 };
  });
  return { apex, toe, surface, path: polylinePath([...surface, { x: apex.x, y: baseY }], true) };
}

/** Rise of a profile over its horizontal spread. */
export function reliefRatio(points: readonly Point[]): number {
  const ys = points.map((p) => p.y);
  const xs = points.map((p) => p.x);
  return (Math.max(...ys) - Math.min(...ys)) / (Math.max(...xs) - Math.min(...xs));
}

export interface DeltaSpec {
  /** Where the river reaches the coast (the delta's landward end). */
  x: number;
  seaLevel: number;
  seaFloor: number;
  /** Length of the flat delta plain and of the front slope down to the sea floor. */
  plain: number;
  front: number;
  /** How far the delta plain stands above sea level. */
  rise: number;
}

export interface DeltaShape {
  /** The delta's top: a near-flat plain just above sea level, then the front slope to the sea floor. */
  top: Point[];
  path: string;
  /** The sea: level at seaLevel, over the delta front and the sea floor beyond. */
  sea: string;
  /** Where the delta plain meets the sea. */
  shore: Point;
}

/** A delta in profile: a low wedge built out into the sea at a river mouth. */
export function deltaProfile({ x, seaLevel, seaFloor, plain, front, rise }: DeltaSpec, seaEndX: number): DeltaShape {
  const plainEnd = { x: x + plain, y: seaLevel - rise };
  const toe = { x: x + plain + front, y: seaFloor };
  const top = [{ x, y: seaLevel - rise }, plainEnd, toe];
  // The front slope crosses sea level a little seaward of the plain's edge.
  const shoreX = plainEnd.x + (front * rise) / (seaFloor - seaLevel + rise);
  const shore = { x: shoreX, y: seaLevel };
  return {
    top,
    path: polylinePath([...top, { x, y: seaFloor }], true),
    sea: polylinePath([shore, { x: seaEndX, y: seaLevel }, { x: seaEndX, y: seaFloor }, toe], true),
    shore,
  };
}

// ---- Yardangs ----

export interface YardangSpec {
  /** The upwind end, on the ground. */
  x: number;
  baseY: number;
  length: number;
  height: number;
  wind: WindDirection;
}

export interface YardangShape {
  head: Point;
  crest: Point;
  tail: Point;
  path: string;
}

/**
 * A yardang in profile along the wind: a ridge carved by sand-laden wind,
 * with a blunt steep head facing the wind and a long back tapering downwind,
 * its long axis along the wind.
 */
export function yardangProfile({ x, baseY, length, height, wind }: YardangSpec): YardangShape {
  const head = { x, y: baseY };
  const crest = { x: x + wind * length * 0.22, y: baseY - height };
  const tail = { x: x + wind * length, y: baseY };
  const shoulder = { x: x + wind * length * 0.06, y: baseY - height * 0.8 };
  const back = { x: x + wind * length * 0.6, y: baseY - height * 0.55 };
  return { head, crest, tail, path: polylinePath([head, shoulder, crest, back, tail], true) };
}
