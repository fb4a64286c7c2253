import { describe, expect, it } from 'vitest';
import { CONTINENT_OUTLINES, CONTINENTS } from './continents';
import {
  dot,
  frontPath,
  globeFrame,
  meridianPoints,
  nightPath,
  parallelPoints,
  outlinePath,
  placeShape,
  poleViewFrame,
  shapeOutline,
  sideViewFrame,
  sunHeight,
  surfacePoint,
  surfaceShape,
  terminatorPoints,
  toScreen,
  type GlobeFrame,
  type LonLat,
} from './sphere';

const LEFT = sideViewFrame({ sunSide: 'left', sunTowardViewer: 5, axisTowardViewer: 23.5 });
const RIGHT = sideViewFrame({ sunSide: 'right', sunTowardViewer: 0, axisTowardViewer: 23.5 });

/** Every point of an SVG path's move and line commands. */
const pathPoints = (d: string) => Array.from(d.matchAll(/[ML] (-?[\d.]+) (-?[\d.]+)/g), (m) => ({ x: Number(m[1]), y: Number(m[2]) }));

/** Whether a point lies inside a polygon (crossing count). */
function inside(point: LonLat, polygon: readonly LonLat[]): boolean {
  let hit = false;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i, i += 1) {
    const a = polygon[i];
    const b = polygon[j];
    if (a.lat > point.lat !== b.lat > point.lat && point.lon < ((b.lon - a.lon) * (point.lat - a.lat)) / (b.lat - a.lat) + a.lon) hit = !hit;
  }
  return hit;
}

describe('globe frames', () => {
  it.each([
    ['side view, Sun on the left', LEFT],
    ['side view, Sun on the right', RIGHT],
    ['above the North Pole', poleViewFrame('left')],
  ] as const)('%s: the axis is square to the sunlight (an equinox) and the frame is right-handed', (_, frame: GlobeFrame) => {
    expect(dot(frame.north, frame.sun)).toBeCloseTo(0, 12);
    expect(dot(frame.noon, frame.north)).toBeCloseTo(0, 12);
    expect(dot(frame.east, frame.noon)).toBeCloseTo(0, 12);
    // Noon faces the Sun.
    expect(dot(frame.noon, frame.sun)).toBeCloseTo(1, 12);
  });

  it('turns the surface counter-clockwise seen from above the North Pole', () => {
    const frame = poleViewFrame('left');
    for (let h = 0; h < 360; h += 15) {
      const a = toScreen(surfacePoint(frame, 40, h), 1);
      const b = toScreen(surfacePoint(frame, 40, h + 1), 1);
      // y points down on screen: a counter-clockwise step has a negative cross product.
      expect(a.x * b.y - a.y * b.x).toBeLessThan(0);
    }
  });

  it('moves the visible surface of a side view from west to east, left to right', () => {
    for (const frame of [LEFT, RIGHT]) {
      for (let h = -180; h < 180; h += 10) {
        const p = surfacePoint(frame, 30, h);
        // Facing the viewer; near the limb the parallel's ellipse turns back.
        if (p.z < 0.5) continue;
        expect(toScreen(surfacePoint(frame, 30, h + 1), 1).x).toBeGreaterThan(toScreen(p, 1).x);
      }
    }
  });

  it('puts noon facing the Sun, 6:00 and 18:00 on the terminator and midnight facing away, at every latitude', () => {
    for (const frame of [LEFT, RIGHT]) {
      for (let lat = -80; lat <= 80; lat += 10) {
        const c = Math.cos((lat * Math.PI) / 180);
        expect(sunHeight(frame, surfacePoint(frame, lat, 0))).toBeCloseTo(c, 12);
        expect(sunHeight(frame, surfacePoint(frame, lat, -90))).toBeCloseTo(0, 12);
        expect(sunHeight(frame, surfacePoint(frame, lat, 90))).toBeCloseTo(0, 12);
        expect(sunHeight(frame, surfacePoint(frame, lat, 180))).toBeCloseTo(-c, 12);
      }
    }
  });

  it('runs the terminator through both poles on an equinox', () => {
    const ring = terminatorPoints(LEFT, 1);
    const nearest = (target: { x: number; y: number; z: number }) => Math.max(...ring.map((p) => dot(p, target)));
    expect(nearest(LEFT.north)).toBeCloseTo(1, 3);
    expect(nearest({ x: -LEFT.north.x, y: -LEFT.north.y, z: -LEFT.north.z })).toBeCloseTo(1, 3);
    for (const p of ring) expect(sunHeight(LEFT, p)).toBeCloseTo(0, 12);
  });

  it('gives the declination as the sine of the axis toward the Sun', () => {
    const t = (23.5 * Math.PI) / 180;
    const summer = globeFrame({ x: -Math.sin(t), y: Math.cos(t), z: 0 }, { x: -1, y: 0, z: 0 });
    expect(surfacePoint(summer, 23.5, 0).x).toBeCloseTo(-1, 12);
    expect(sunHeight(summer, summer.north)).toBeCloseTo(Math.sin(t), 12);
  });
});

describe('drawing the visible half', () => {
  it('draws a meridian only in front, ending on the rim', () => {
    const d = frontPath(meridianPoints(LEFT, 120), 100);
    const points = pathPoints(d);
    expect(points.length).toBeGreaterThan(2);
    for (const p of points) expect(Math.hypot(p.x, p.y)).toBeLessThanOrEqual(100.1);
    // A parallel wholly behind the globe draws nothing: 80°S with the North Pole tipped toward the viewer.
    expect(frontPath(parallelPoints(RIGHT, -80), 100, true)).toBe('');
  });

  it('shades exactly the night side of the disc', () => {
    const d = nightPath(LEFT, 100);
    const points = pathPoints(d);
    expect(points.length).toBeGreaterThan(10);
    // The Sun is on the left: the shade lies right of the centre line, give or take the terminator's bulge.
    for (const p of points) expect(p.x).toBeGreaterThan(-0.1);
    const pole = nightPath(poleViewFrame('left'), 100);
    for (const p of pathPoints(pole)) expect(p.x).toBeGreaterThan(-0.1);
  });

  it('leaves out a shape wholly behind the globe and keeps one in front whole', () => {
    const square: LonLat[] = [
      { lon: -10, lat: -10 },
      { lon: 10, lat: -10 },
      { lon: 10, lat: 10 },
      { lon: -10, lat: 10 },
    ];
    const shape = surfaceShape(square, true);
    // Hour angle 90 puts longitude 0 at 18:00, in front of the left-lit side view; −90 puts it behind.
    expect(outlinePath(placeShape(LEFT, shape, -90), 100)).toBeNull();
    const front = outlinePath(placeShape(LEFT, shape, 90), 100) as string;
    expect(front).not.toContain(' A ');
    for (const p of pathPoints(front)) expect(Math.hypot(p.x, p.y)).toBeLessThan(100);
  });

  it('fills around a shape that holds the point right behind the centre, so the clip keeps its visible rim', () => {
    // With the Sun on the right and the North Pole tipped 23.5° toward the viewer, 23.5°S at 18:00 is right behind the centre.
    const band: LonLat[] = [
      { lon: -110, lat: -60 },
      { lon: 110, lat: -60 },
      { lon: 110, lat: 30 },
      { lon: -110, lat: 30 },
    ];
    const shape = surfaceShape(band, true);
    const around = outlinePath(placeShape(RIGHT, shape, 90), 100) as string;
    expect(around).toContain(' A ');
    // Turned half round, the band faces the viewer and is drawn by itself.
    const beside = outlinePath(placeShape(RIGHT, shape, -90), 100) as string;
    expect(beside).not.toContain(' A ');
  });
});

describe('continents', () => {
  it.each([
    ['北京', 116.4, 39.9],
    ['伦敦', 0, 51.5],
    ['纽约', -74, 40.7],
    ['东京', 139.7, 35.7],
  ])('%s stands on land', (_, lon, lat) => {
    expect(CONTINENT_OUTLINES.some((outline) => inside({ lon, lat }, outline))).toBe(true);
  });

  it('skips a shape behind the globe without changing what is drawn', () => {
    for (let turn = 0; turn < 360; turn += 15) {
      for (const shape of CONTINENTS) expect(shapeOutline(LEFT, shape, turn, 100)).toBe(outlinePath(placeShape(LEFT, shape, turn), 100));
    }
  });

  it('keeps every densified step short, so straight segments follow the sphere', () => {
    for (const shape of CONTINENTS) {
      for (let i = 1; i < shape.lon.length; i += 1) expect(Math.abs(shape.lon[i] - shape.lon[i - 1])).toBeLessThanOrEqual(4.0001);
    }
  });
});
