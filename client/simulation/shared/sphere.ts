/**
 * Orthographic pictures of a sunlit, turning globe. Everything is worked out
 * in one frame, so the surface, the day side, the terminator and the axis of a
 * picture cannot disagree: x to the right, y up, z toward the viewer, lengths
 * in globe radii. `toScreen` turns a point into drawing units (y down).
 */

export interface Vec3 {
  x: number;
  y: number;
  z: number;
}

export interface ScreenPoint {
  x: number;
  y: number;
}

const RAD = Math.PI / 180;

export const dot = (a: Vec3, b: Vec3): number => a.x * b.x + a.y * b.y + a.z * b.z;

export const cross = (a: Vec3, b: Vec3): Vec3 => ({
  x: a.y * b.z - a.z * b.y,
  y: a.z * b.x - a.x * b.z,
  z: a.x * b.y - a.y * b.x,
});

function combine(ka: number, a: Vec3, kb: number, b: Vec3): Vec3 {
  return { x: ka * a.x + kb * b.x, y: ka * a.y + kb * b.y, z: ka * a.z + kb * b.z };
}

function normalize(v: Vec3): Vec3 {
  const length = Math.hypot(v.x, v.y, v.z);
  return { x: v.x / length, y: v.y / length, z: v.z / length };
}

/**
 * The Earth's axis and the Sun's direction, with the two directions the
 * rotation needs: `noon`, in the equator's plane under the Sun's meridian, and
 * `east = north × noon`, where a point on the noon meridian moves next. The
 * Earth turns counter-clockwise seen from above the North Pole (west to east),
 * so a point at hour angle h (degrees east of the noon meridian) sits at
 * cos h · noon + sin h · east on the equator.
 */
export interface GlobeFrame {
  north: Vec3;
  sun: Vec3;
  noon: Vec3;
  east: Vec3;
}

export function globeFrame(north: Vec3, sun: Vec3): GlobeFrame {
  const n = normalize(north);
  const s = normalize(sun);
  const noon = normalize(combine(1, s, -dot(s, n), n));
  return { north: n, sun: s, noon, east: cross(n, noon) };
}

export interface SideViewOptions {
  /** Where the Sun stands on screen. */
  sunSide: 'left' | 'right';
  /** How far the Sun stands in front of the picture plane, in degrees (more than half the disc is lit). */
  sunTowardViewer: number;
  /** How far the North Pole is tipped toward the viewer, in degrees (parallels show as ellipses). */
  axisTowardViewer: number;
}

/**
 * A globe seen from the side at an equinox: the axis is square to the
 * sunlight, so the terminator runs through both poles and every latitude has
 * twelve hours of day. The North Pole is tipped toward the viewer, sideways to
 * the Sun.
 */
export function sideViewFrame({ sunSide, sunTowardViewer, axisTowardViewer }: SideViewOptions): GlobeFrame {
  const side = sunSide === 'left' ? -1 : 1;
  const b = sunTowardViewer * RAD;
  const e = axisTowardViewer * RAD;
  const sun = { x: side * Math.cos(b), y: 0, z: Math.sin(b) };
  // Level and square to the sunlight, pointing at the viewer's side.
  const towardViewer = { x: -side * Math.sin(b), y: 0, z: Math.cos(b) };
  return globeFrame(combine(Math.cos(e), { x: 0, y: 1, z: 0 }, Math.sin(e), towardViewer), sun);
}

/** The globe seen from straight above the North Pole, the Sun on one side. */
export function poleViewFrame(sunSide: 'left' | 'right'): GlobeFrame {
  return globeFrame({ x: 0, y: 0, z: 1 }, { x: sunSide === 'left' ? -1 : 1, y: 0, z: 0 });
}

/** A point of the surface at latitude `lat` and hour angle `hourAngle` (degrees east of the noon meridian). */
export function surfacePoint(frame: GlobeFrame, lat: number, hourAngle: number): Vec3 {
  const phi = lat * RAD;
  const h = hourAngle * RAD;
  return fromAngles(frame, Math.cos(phi), Math.sin(phi), Math.cos(h), Math.sin(h));
}

function fromAngles(frame: GlobeFrame, cosLat: number, sinLat: number, cosH: number, sinH: number): Vec3 {
  const { noon, east, north } = frame;
  const ring = { x: cosH * noon.x + sinH * east.x, y: cosH * noon.y + sinH * east.y, z: cosH * noon.z + sinH * east.z };
  return combine(cosLat, ring, sinLat, north);
}

/** On the half of the globe the viewer sees. */
export const isFront = (p: Vec3): boolean => p.z > 0;

/** The sine of the Sun's altitude at a surface point: positive on the day side. */
export const sunHeight = (frame: GlobeFrame, p: Vec3): number => dot(p, frame.sun);

/** Drawing position relative to the globe's centre, y pointing down. */
export function toScreen(p: Vec3, radius: number): ScreenPoint {
  const y = -radius * p.y;
  return { x: radius * p.x, y: y === 0 ? 0 : y };
}

// Tenths of a drawing unit are plenty; toFixed is the cheapest way to write them on every frame.
const one = (v: number) => v.toFixed(1);
const move = (p: ScreenPoint) => `M ${one(p.x)} ${one(p.y)}`;
const line = (p: ScreenPoint) => `L ${one(p.x)} ${one(p.y)}`;

/** Where the segment a–b crosses the rim of the visible disc (z = 0), on the sphere. */
function rimCrossing(a: Vec3, b: Vec3): Vec3 {
  const t = a.z / (a.z - b.z);
  const p = combine(1 - t, a, t, b);
  return normalize({ x: p.x, y: p.y, z: 0 });
}

/**
 * An open or closed curve on the sphere as an SVG path of its visible parts:
 * each run in front of the rim becomes one sub-path, ending exactly on the rim.
 */
export function frontPath(points: readonly Vec3[], radius: number, closed = false): string {
  const parts: string[] = [];
  const count = closed ? points.length + 1 : points.length;
  let drawing = false;
  for (let i = 0; i < count; i += 1) {
    const p = points[i % points.length];
    const prev = i > 0 ? points[(i - 1) % points.length] : null;
    if (isFront(p)) {
      if (!drawing) {
        parts.push(move(toScreen(prev ? rimCrossing(prev, p) : p, radius)));
        if (prev) parts.push(line(toScreen(p, radius)));
        drawing = true;
      } else {
        parts.push(line(toScreen(p, radius)));
      }
    } else if (drawing && prev) {
      parts.push(line(toScreen(rimCrossing(prev, p), radius)));
      drawing = false;
    }
  }
  return parts.join(' ');
}

/**
 * The drawing position of any point of the sphere: the visible half straight
 * along the line of sight, the hidden half stereographically from the point
 * right behind the centre, which lands it outside the disc. The two meet on
 * the rim, so an outline keeps its shape across it and a clip to the disc
 * leaves exactly its visible part.
 */
function unfolded(p: Vec3, radius: number): ScreenPoint {
  const k = p.z >= 0 ? 1 : 1 / Math.max(1 + p.z, 1e-3);
  return toScreen({ x: p.x * k, y: p.y * k, z: 0 }, radius);
}

/**
 * A closed outline on the sphere (counter-clockwise seen from outside, as a
 * land shape in longitude and latitude is) as an SVG path to be filled with
 * the even-odd rule and clipped to the disc; null while it is wholly hidden.
 */
export function outlinePath(points: readonly Vec3[], radius: number): string | null {
  if (!points.some(isFront)) return null;
  const drawn: ScreenPoint[] = [];
  points.forEach((p, i) => {
    const prev = points[(i + points.length - 1) % points.length];
    if (isFront(p) !== isFront(prev)) drawn.push(toScreen(rimCrossing(prev, p), radius));
    drawn.push(unfolded(p, radius));
  });
  let twiceArea = 0;
  drawn.forEach((p, i) => {
    const q = drawn[(i + 1) % drawn.length];
    twiceArea += p.x * q.y - q.x * p.y;
  });
  const path = `${drawn.map((p, i) => (i === 0 ? move(p) : line(p))).join(' ')} Z`;
  // The drawing keeps the outline's turn (y down flips the sign). Turned the other way, the shape holds the
  // point behind the centre and its drawn outline encloses the rest of the globe: fill the disc around it.
  if (twiceArea <= 0) return path;
  return `${path} M ${-radius} 0 A ${radius} ${radius} 0 1 0 ${radius} 0 A ${radius} ${radius} 0 1 0 ${-radius} 0 Z`;
}

/** A place on the surface, in degrees. */
export interface LonLat {
  lon: number;
  lat: number;
}

/**
 * Surface shapes fixed to the turning Earth, ready to be placed at any turn:
 * each is a list of (cos lat, sin lat, lon) with no two points more than
 * `maxStep` degrees apart, so straight segments follow the sphere.
 */
export interface SurfaceShape {
  cosLat: Float64Array;
  sinLat: Float64Array;
  lon: Float64Array;
  /** A cap holding the whole shape: its centre and the sine of its angular radius (null past a quarter turn). */
  cap: { lat: number; lon: number; sinRadius: number | null };
}

export function surfaceShape(outline: readonly LonLat[], closed: boolean, maxStep = 4): SurfaceShape {
  // A closed shape goes counter-clockwise seen from outside (east to the right, north up), as outlinePath needs.
  let twiceArea = 0;
  outline.forEach((p, i) => {
    const q = outline[(i + 1) % outline.length];
    twiceArea += p.lon * q.lat - q.lon * p.lat;
  });
  const points = closed && twiceArea < 0 ? [...outline].reverse() : outline;
  const dense: LonLat[] = [];
  const count = closed ? points.length : points.length - 1;
  for (let i = 0; i < count; i += 1) {
    const a = points[i];
    const b = points[(i + 1) % points.length];
    const steps = Math.max(1, Math.ceil(Math.max(Math.abs(b.lon - a.lon), Math.abs(b.lat - a.lat)) / maxStep));
    for (let k = 0; k < steps; k += 1) {
      dense.push({ lon: a.lon + ((b.lon - a.lon) * k) / steps, lat: a.lat + ((b.lat - a.lat) * k) / steps });
    }
  }
  if (!closed) dense.push(points[points.length - 1]);
  const cosLat = Float64Array.from(dense, (p) => Math.cos(p.lat * RAD));
  const sinLat = Float64Array.from(dense, (p) => Math.sin(p.lat * RAD));
  const lon = Float64Array.from(dense, (p) => p.lon);
  // Earth-fixed unit vectors: x toward longitude 0, y toward 90°E, z north.
  const unit = (i: number) => ({ x: cosLat[i] * Math.cos(lon[i] * RAD), y: cosLat[i] * Math.sin(lon[i] * RAD), z: sinLat[i] });
  const sum = dense.reduce((acc, _, i) => combine(1, acc, 1, unit(i)), { x: 0, y: 0, z: 0 });
  const centre = normalize(sum);
  const nearest = Math.min(...dense.map((_, i) => dot(centre, unit(i))));
  return {
    cosLat,
    sinLat,
    lon,
    cap: {
      lat: Math.asin(centre.z) / RAD,
      lon: Math.atan2(centre.y, centre.x) / RAD,
      // Every point lies within acos(nearest) of the centre.
      sinRadius: nearest >= 0 ? Math.sqrt(Math.max(0, 1 - nearest * nearest)) : null,
    },
  };
}

/**
 * The shape's points after the Earth has turned so that longitude 0 stands at
 * hour angle `primeHourAngle` (each point's hour angle is its longitude plus it).
 */
export function placeShape(frame: GlobeFrame, shape: SurfaceShape, primeHourAngle: number): Vec3[] {
  const out: Vec3[] = [];
  for (let i = 0; i < shape.lon.length; i += 1) {
    const h = (shape.lon[i] + primeHourAngle) * RAD;
    out.push(fromAngles(frame, shape.cosLat[i], shape.sinLat[i], Math.cos(h), Math.sin(h)));
  }
  return out;
}

/**
 * A land shape drawn after the turn (see placeShape and outlinePath), skipped
 * without placing its points while the cap holding it is wholly behind the globe.
 */
export function shapeOutline(frame: GlobeFrame, shape: SurfaceShape, primeHourAngle: number, radius: number): string | null {
  const centre = surfacePoint(frame, shape.cap.lat, shape.cap.lon + primeHourAngle);
  // The cap reaches the visible half only while its centre is less than its radius behind the rim (z > −sin r).
  if (shape.cap.sinRadius !== null && centre.z < -shape.cap.sinRadius) return null;
  return outlinePath(placeShape(frame, shape, primeHourAngle), radius);
}

/** A parallel as a closed ring of points, one every `step` degrees of hour angle. */
export function parallelPoints(frame: GlobeFrame, lat: number, step = 5): Vec3[] {
  return Array.from({ length: Math.round(360 / step) }, (_, k) => surfacePoint(frame, lat, k * step));
}

/** A meridian at hour angle h from pole to pole. */
export function meridianPoints(frame: GlobeFrame, hourAngle: number, step = 5): Vec3[] {
  return Array.from({ length: Math.round(180 / step) + 1 }, (_, k) => surfacePoint(frame, -90 + k * step, hourAngle));
}

/** The terminator: the great circle square to the sunlight, as a closed ring of points. */
export function terminatorPoints(frame: GlobeFrame, step = 5): Vec3[] {
  // The meridians at 6:00 and 18:00 together make the terminator only at an equinox; this holds on any day.
  const a = normalize(cross(frame.sun, frame.north));
  const b = cross(frame.sun, a);
  return Array.from({ length: Math.round(360 / step) }, (_, k) => {
    const t = k * step * RAD;
    return combine(Math.cos(t), a, Math.sin(t), b);
  });
}

/**
 * The night side of the disc: the visible half of the terminator closed along
 * the rim through the dark side, as an SVG path; empty if no night shows.
 */
export function nightPath(frame: GlobeFrame, radius: number): string {
  const ring = terminatorPoints(frame, 3);
  // The visible half of the terminator, from rim to rim.
  const start = ring.findIndex((p, i) => isFront(p) && !isFront(ring[(i + ring.length - 1) % ring.length]));
  if (start < 0) return '';
  const arc: Vec3[] = [rimCrossing(ring[(start + ring.length - 1) % ring.length], ring[start])];
  let i = start;
  while (isFront(ring[i % ring.length])) {
    arc.push(ring[i % ring.length]);
    i += 1;
  }
  arc.push(rimCrossing(ring[(i - 1) % ring.length], ring[i % ring.length]));
  const from = Math.atan2(arc[arc.length - 1].y, arc[arc.length - 1].x);
  const to = Math.atan2(arc[0].y, arc[0].x);
  // Round the rim from the terminator's end back to its start, the way that passes the dark side.
  const probe = (t: number) => dot({ x: Math.cos(t), y: Math.sin(t), z: 0 }, frame.sun);
  const turn = probe(from + 0.05) < 0 ? 1 : -1;
  let sweep = turn * (to - from);
  while (sweep <= 0) sweep += 2 * Math.PI;
  const steps = Math.max(2, Math.ceil(sweep / (3 * RAD)));
  const rim = Array.from({ length: steps - 1 }, (_, k) => {
    const t = from + (turn * sweep * (k + 1)) / steps;
    return { x: Math.cos(t), y: Math.sin(t), z: 0 };
  });
  const points = [...arc, ...rim].map((p) => toScreen(p, radius));
  return `${points.map((p, k) => (k === 0 ? move(p) : line(p))).join(' ')} Z`;
}
