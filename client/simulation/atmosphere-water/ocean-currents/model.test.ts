import { describe, expect, it } from 'vitest';
import { distanceToOutline, pathEnd, samplePath, type Point } from '../../shared/geometry';
import {
  CURRENT_LINES,
  FISHING_GROUND,
  LAND,
  MAP_SIZE,
  SPECKS,
  dashRun,
  distanceToCoast,
  gapToLand,
  labelBox,
  mapX,
  mapY,
  onLand,
  project,
  projectPath,
  type CurrentLine,
} from './model';

// Model points: x is longitude, y latitude (degrees).
const line = (key: string) => CURRENT_LINES.find((l) => l.key === key)!;
const land = (id: string) => LAND.find((l) => l.id === id)!;
const firstLegs = (l: CurrentLine, n: number) => samplePath({ from: l.path.from, segments: l.path.segments.slice(0, n) });
const lats = (l: CurrentLine) => samplePath(l.path).map((p) => p.y);

describe('the land layer at true latitudes', () => {
  it.each([
    // place, lng, lat, on land?
    ['北京', 116.4, 39.9, true],
    ['伦敦', -0.1, 51.5, true],
    ['芝加哥', -87.6, 41.9, true],
    ['开罗', 31.2, 30, true],
    ['开普敦', 18.9, -33.9, true],
    ['布宜诺斯艾利斯', -59, -34.6, true],
    ['悉尼', 150.5, -33.9, true],
    ['赤道太平洋', -140, 0, false],
    ['北大西洋', -40, 45, false],
    ['德雷克海峡', -64, -58, false],
  ] as const)('%s (%d, %d) on land: %s', (_name, lng, lat, expected) => {
    expect(onLand({ x: lng, y: lat })).toBe(expected);
  });

  it('joins Europe and Asia in one land mass and ends North America north of the equator, Africa north of South America’s tip', () => {
    const eurasia = land('eurasia');
    expect(onLand({ x: 10, y: 50 }) && onLand({ x: 100, y: 50 })).toBe(true);
    expect(Math.min(...eurasia.points.map((p) => p.x))).toBeLessThan(0);
    expect(Math.max(...eurasia.points.map((p) => p.x))).toBeGreaterThan(170);
    expect(Math.min(...land('north-america').points.map((p) => p.y))).toBeGreaterThan(5);
    expect(Math.min(...land('africa').points.map((p) => p.y))).toBeGreaterThan(Math.min(...land('south-america').points.map((p) => p.y)) + 15);
  });

  it('projects both ways at 2 units a degree, the equator in the middle of its latitudes', () => {
    expect(project({ x: -180, y: 80 })).toEqual({ x: 0, y: 10 });
    expect(mapX(180)).toBe(MAP_SIZE.width);
    expect(mapY(-75)).toBe(MAP_SIZE.height);
    expect(mapY(0) - mapY(10)).toBe(mapX(10) - mapX(0));
  });

  it('maps every drawn current exactly as it is modelled', () => {
    for (const l of CURRENT_LINES) {
      const model = samplePath(l.path, 8).map(project);
      const drawn = samplePath(projectPath(l.path), 8);
      drawn.forEach((p, i) => {
        expect(p.x).toBeCloseTo(model[i].x, 9);
        expect(p.y).toBeCloseTo(model[i].y, 9);
      });
    }
  });
});

describe('currents run in the sea, along the coasts', () => {
  it.each(CURRENT_LINES.map((l) => [l.key, l] as const))('%s never touches land and keeps a degree off every coast', (_key, l) => {
    for (const p of samplePath(l.path, 40)) {
      expect(onLand(p), `${p.x},${p.y}`).toBe(false);
      expect(distanceToCoast(p), `${p.x},${p.y}`).toBeGreaterThanOrEqual(1);
    }
  });

  it.each(['gulf-stream', 'kuroshio'])('the warm %s runs poleward on the western side of its ocean, hugging the coast', (key) => {
    const l = line(key);
    expect(Math.abs(pathEnd(l.path).y)).toBeGreaterThan(Math.abs(l.path.from.y));
    const start = firstLegs(l, 3);
    // Land close by to the west (the continent's east coast; straits aside), open water far to the east.
    const coastal = start.filter((p) => gapToLand(p, -1, 0) <= 6);
    expect(coastal.length / start.length).toBeGreaterThanOrEqual(0.6);
    for (const p of start) expect(gapToLand(p, 1, 0), `${p.x},${p.y}`).toBeGreaterThan(20);
  });

  it('flows the warm currents away from the equator all the way', () => {
    for (const key of ['gulf-stream', 'kuroshio', 'north-atlantic-drift']) {
      const ys = lats(line(key));
      ys.slice(1).forEach((y, i) => expect(y, key).toBeGreaterThanOrEqual(ys[i] - 1e-9));
    }
  });

  it.each(['labrador', 'peru'])('the cold %s flows toward the equator', (key) => {
    const ys = lats(line(key)).map(Math.abs);
    ys.slice(1).forEach((y, i) => expect(y, key).toBeLessThanOrEqual(ys[i] + 1e-9));
  });

  it('runs the Peru Current off South America’s west coast, then turns west just south of the equator', () => {
    const peru = line('peru');
    for (const p of firstLegs(peru, 3)) {
      const east = gapToLand(p, 1, 0);
      expect(east, `${p.x},${p.y}`).toBeLessThanOrEqual(6);
      // The land to its east is South America.
      expect(distanceToOutline(p, land('south-america').points)).toBeLessThanOrEqual(east + 1e-9);
    }
    const end = pathEnd(peru.path);
    expect(end.y).toBeLessThan(0);
    expect(end.y).toBeGreaterThan(-5);
    expect(end.x).toBeLessThan(peru.path.from.x);
  });

  it('carries the Gulf Stream on to north-western Europe', () => {
    const drift = line('north-atlantic-drift');
    expect(drift.path.from).toEqual(pathEnd(line('gulf-stream').path));
    const end = pathEnd(drift.path);
    const europe = Math.min(...['eurasia', 'great-britain', 'ireland'].map((id) => distanceToOutline(end, land(id).points)));
    expect(europe).toBeLessThan(distanceToOutline(end, land('north-america').points));
    expect(europe).toBeLessThanOrEqual(6);
    expect(end.y).toBeGreaterThan(55);
  });

  it('drives the west-wind drift eastward round the globe, south of every continent but Antarctica', () => {
    const points = samplePath(line('west-wind-drift').path);
    points.slice(1).forEach((p, i) => expect(p.x).toBeGreaterThan(points[i].x));
    expect(points[0].x).toBeLessThan(-170);
    expect(points[points.length - 1].x).toBeGreaterThan(170);
    const south = Math.max(...points.map((p) => p.y));
    for (const l of LAND) {
      if (l.id !== 'antarctica') expect(Math.min(...l.points.map((p) => p.y)), l.id).toBeGreaterThan(south);
    }
  });

  it('puts the fishing ground off Newfoundland, where the Labrador Current meets the Gulf Stream', () => {
    const near = (l: CurrentLine) => Math.min(...samplePath(l.path, 40).map((p) => Math.hypot(p.x - FISHING_GROUND.at.x, p.y - FISHING_GROUND.at.y)));
    expect(near(line('labrador'))).toBeLessThanOrEqual(FISHING_GROUND.r);
    expect(near(line('gulf-stream'))).toBeLessThanOrEqual(FISHING_GROUND.r);
    expect(onLand(FISHING_GROUND.at)).toBe(false);
    expect(distanceToOutline(FISHING_GROUND.at, land('north-america').points)).toBeLessThanOrEqual(6);
  });
});

describe('labels', () => {
  const labels = [
    ...CURRENT_LINES.flatMap((l) => (l.label ? [l.label] : [])),
    FISHING_GROUND.label,
  ].map((l) => ({ text: l.text, box: labelBox(l.text, l.at) }));

  it.each(labels.map((l) => [l.text, l.box] as const))('writes %s over open sea', (_text, box) => {
    for (let x = box.west; x <= box.east; x += 1) {
      for (const y of [box.south, (box.south + box.north) / 2, box.north]) {
        expect(onLand({ x, y } as Point), `${x},${y}`).toBe(false);
      }
    }
  });

  it('keeps the labels apart and off the current lines', () => {
    labels.forEach((a, i) =>
      labels.slice(i + 1).forEach((b) => {
        const apart = a.box.east < b.box.west || b.box.east < a.box.west || a.box.north < b.box.south || b.box.north < a.box.south;
        expect(apart, `${a.text} / ${b.text}`).toBe(true);
      }),
    );
    for (const l of CURRENT_LINES) {
      for (const p of samplePath(l.path, 40)) {
        for (const { text, box } of labels) {
          const inside = p.x > box.west && p.x < box.east && p.y > box.south && p.y < box.north;
          expect(inside, `${l.key} through ${text}`).toBe(false);
        }
      }
    }
  });
});

describe('drawing details', () => {
  it('loops the dashes over two whole cycles', () => {
    expect(dashRun([12, 10])).toBe(44);
    expect(dashRun([10, 9])).toBe(38);
  });

  it('scatters 34 specks inside the map', () => {
    expect(SPECKS).toHaveLength(34);
    for (const s of SPECKS) {
      expect(s.x).toBeLessThanOrEqual(MAP_SIZE.width);
      expect(s.y).toBeLessThanOrEqual(MAP_SIZE.height);
    }
  });
});
