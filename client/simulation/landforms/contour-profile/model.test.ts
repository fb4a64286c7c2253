import { describe, expect, it } from 'vitest';
import {
  DEFAULT_TERRAIN,
  MAP,
  SECTION_A,
  SECTION_B,
  SECTION_LENGTH,
  STREAM_LINE,
  SUMMIT,
  contourDensity,
  contourLabels,
  contourLevels,
  contourLines,
  contours,
  elevationGrid,
  nearestOnStream,
  sectionCrossings,
  sectionProfile,
  streamCrossing,
  streamWidth,
  terrain,
  valleyCutAtSection,
  valleyShown,
  verticalExaggeration,
  type Contour,
  type Elevation,
} from './model';

describe('contour density', () => {
  it.each([
    [72, 40, 55, 53],
    [100, 20, 0, 90],
    [100, 20, 100, 100],
    [20, 100, 0, 4],
  ])('relief %d, interval %d m, incision %d reads %d', (relief, contourInterval, valleyIncision, density) => {
    expect(contourDensity({ relief, contourInterval, valleyIncision })).toBe(density);
  });

  it('widens the stream with incision', () => {
    expect(streamWidth(0)).toBe(3);
    expect(streamWidth(56)).toBe(5);
  });
});

// A hand-worked section: a square pyramid 400 m high at (200, 200), falling 2 m per unit.
const pyramid: Elevation = (p) => 400 - 2 * Math.max(Math.abs(p.x - 200), Math.abs(p.y - 200));
const square = (half: number) => [
  { x: 200 - half, y: 200 - half },
  { x: 200 + half, y: 200 - half },
  { x: 200 + half, y: 200 + half },
  { x: 200 - half, y: 200 + half },
  { x: 200 - half, y: 200 - half },
];
const SQUARES: Contour[] = [
  { level: 100, lines: [square(150)] },
  { level: 200, lines: [square(100)] },
  { level: 300, lines: [square(50)] },
];

describe('profile from the contour map (hand-worked section)', () => {
  const a = { x: 0, y: 220 };
  const b = { x: 400, y: 220 };

  it('crosses the lines at 50, 100, 150 on the way up and 250, 300, 350 on the way down', () => {
    const crossings = sectionCrossings(SQUARES, a, b).map((c) => [c.distance, c.elevation]);
    expect(crossings).toEqual([
      [50, 100],
      [100, 200],
      [150, 300],
      [250, 300],
      [300, 200],
      [350, 100],
    ]);
  });

  it('reads the ends and the top between the two 300 m crossings from the ground', () => {
    const profile = sectionProfile(SQUARES, a, b, pyramid);
    expect(profile.map((p) => p.kind)).toEqual(['end', 'crossing', 'crossing', 'crossing', 'turn', 'crossing', 'crossing', 'crossing', 'end']);
    expect(profile[0].elevation).toBe(0);
    expect(profile[8]).toEqual({ distance: 400, elevation: 0, kind: 'end' });
    // The top is flat from 180 to 220 at 400 − 2 × 20 = 360 m.
    expect(profile[4].elevation).toBeCloseTo(360, 6);
    expect(profile[4].distance).toBeGreaterThanOrEqual(180);
    expect(profile[4].distance).toBeLessThanOrEqual(220);
  });

  it('traces the pyramid’s squares from a grid of its elevations', () => {
    const grid = elevationGrid(pyramid, { x: 0, y: 0, width: 400, height: 400 }, 10);
    expect(contourLevels(grid, 100)).toEqual([100, 200, 300, 400]);
    const [ring] = contourLines(grid, 200);
    expect(ring[0]).toEqual(ring[ring.length - 1]);
    for (const p of ring) expect(Math.max(Math.abs(p.x - 200), Math.abs(p.y - 200))).toBeCloseTo(100, 9);
    const crossings = sectionCrossings(contours(grid, 100), a, b).filter((c) => c.elevation < 400);
    expect(crossings.map((c) => c.distance)).toEqual([50, 100, 150, 250, 300, 350].map((d) => expect.closeTo(d, 6)));
  });
});

describe('the hill and its valley', () => {
  const ground = terrain(DEFAULT_TERRAIN.relief, DEFAULT_TERRAIN.valleyIncision);

  it('keeps the stream on the flank, well away from the summit', () => {
    for (const p of STREAM_LINE) expect(Math.hypot(p.x - SUMMIT.x, p.y - SUMMIT.y)).toBeGreaterThan(45);
    const top = ground(SUMMIT);
    for (const p of STREAM_LINE) expect(ground(p)).toBeLessThan(top - 40);
  });

  it.each([0, 55, 100])('runs the stream downhill all the way with incision %d', (incision) => {
    const g = terrain(72, incision);
    for (let i = 1; i < STREAM_LINE.length; i += 1) expect(g(STREAM_LINE[i])).toBeLessThan(g(STREAM_LINE[i - 1]));
  });

  it('bends every contour it crosses into a V that points upstream', () => {
    const grid = elevationGrid(ground);
    const lines = contours(grid, DEFAULT_TERRAIN.contourInterval);
    let checked = 0;
    for (let i = 4; i < STREAM_LINE.length - 1; i += 1) {
      const p = STREAM_LINE[i];
      const q = STREAM_LINE[i + 1];
      const level = lines.find((c) => ground(p) >= c.level && ground(q) < c.level);
      if (!level) continue;
      // Unit vector pointing upstream, and the normal across the valley.
      const len = Math.hypot(p.x - q.x, p.y - q.y);
      const up = { x: (p.x - q.x) / len, y: (p.y - q.y) / len };
      const apex = level.lines.flat().reduce((best, pt) => (nearestOnStream(pt).distance < nearestOnStream(best).distance ? pt : best));
      expect(nearestOnStream(apex).distance).toBeLessThan(GRID_TOLERANCE);
      // The line's arms, 20 units to either side of the stream, lie downstream of its apex.
      const arms = level.lines.flat().filter((pt) => Math.abs(nearestOnStream(pt).distance - 20) < 2 && Math.hypot(pt.x - apex.x, pt.y - apex.y) < 80);
      expect(arms.length).toBeGreaterThan(1);
      for (const arm of arms) expect((arm.x - apex.x) * up.x + (arm.y - apex.y) * up.y).toBeLessThan(-3);
      checked += 1;
    }
    expect(checked).toBeGreaterThanOrEqual(3);
  });

  it('puts the valley in the profile where the stream crosses A–B, and the high ground toward the summit', () => {
    const crossing = streamCrossing(SECTION_A, SECTION_B)!;
    expect(crossing / SECTION_LENGTH).toBeCloseTo(0.7, 1);
    const grid = elevationGrid(ground);
    const profile = sectionProfile(contours(grid, DEFAULT_TERRAIN.contourInterval), SECTION_A, SECTION_B, ground);
    const high = profile.reduce((best, p) => (p.elevation > best.elevation ? p : best));
    expect(Math.abs(SECTION_A.x + high.distance - SUMMIT.x)).toBeLessThan(12);
    // East of the summit the profile dips into the valley where the stream crosses, and rises again beyond it.
    const i = profile.findIndex((p) => p.kind === 'turn' && p.distance > high.distance && Math.abs(p.distance - crossing) < 4);
    expect(i).toBeGreaterThan(0);
    expect(profile[i - 1].elevation).toBeGreaterThan(profile[i].elevation);
    expect(profile[i + 1].elevation).toBeGreaterThan(profile[i].elevation);
  });

  it('shows no valley in the profile without incision', () => {
    const flat = terrain(72, 0);
    const profile = sectionProfile(contours(elevationGrid(flat), 40), SECTION_A, SECTION_B, flat);
    expect(profile.filter((p) => p.kind === 'turn').map((p) => p.elevation > 400)).toEqual([true]);
  });

  it('fits the whole hill in the map panel', () => {
    const g = terrain(100, 100);
    for (const p of [
      { x: MAP.x, y: MAP.y },
      { x: MAP.x + MAP.width, y: MAP.y + MAP.height },
    ])
      expect(g(p)).toBeLessThan(60);
  });
});

const GRID_TOLERANCE = 4;

it('states how much the profile is stretched upward', () => {
  expect(verticalExaggeration()).toBeCloseTo(2, 1);
});

describe('reading aids', () => {
  it('names the valley only where the stream has cut one into the section', () => {
    expect(valleyShown(DEFAULT_TERRAIN.relief, DEFAULT_TERRAIN.valleyIncision)).toBe(true);
    for (const relief of [20, 60, 100]) {
      expect(valleyShown(relief, 0)).toBe(false);
      let shown = false;
      for (let incision = 0; incision <= 100; incision += 5) {
        // Deeper incision never takes a named valley away.
        if (shown) expect(valleyShown(relief, incision)).toBe(true);
        shown = valleyShown(relief, incision);
        if (shown) {
          // Where it is named, the ground at the stream lies below the uncut hillside there.
          expect(valleyCutAtSection(relief, incision)).toBeGreaterThan(0);
          // …and below the section's ground just up- and downhill of it.
          const ground = terrain(relief, incision);
          const stream = streamCrossing(SECTION_A, SECTION_B)!;
          const e = (d: number) => ground({ x: SECTION_A.x + d, y: SECTION_A.y });
          expect(e(stream)).toBeLessThan(e(stream - 28));
          expect(e(stream)).toBeLessThan(e(stream + 28));
        }
      }
    }
  });

  it.each([20, 40, 100])('writes contour values on their own lines, none crowding another (interval %d m)', (interval) => {
    const ground = terrain(DEFAULT_TERRAIN.relief, DEFAULT_TERRAIN.valleyIncision);
    const lines = contours(elevationGrid(ground), interval);
    const labels = contourLabels(lines);
    expect(labels.length).toBeGreaterThanOrEqual(Math.min(3, lines.length));
    for (const l of labels) {
      expect(l.level % interval).toBe(0);
      // The label sits on its line: the ground there stands at the line's level (within the grid's error).
      expect(Math.abs(ground(l.at) - l.level)).toBeLessThan(Math.max(4, 0.15 * interval));
      expect(l.at.x).toBeGreaterThan(MAP.x);
      expect(l.at.y).toBeLessThan(MAP.y + MAP.height - 30);
    }
    for (let i = 1; i < labels.length; i += 1) {
      expect(Math.hypot(labels[i].at.x - labels[i - 1].at.x, labels[i].at.y - labels[i - 1].at.y)).toBeGreaterThanOrEqual(15.9);
    }
  });
});
