import { describe, expect, it } from 'vitest';
import { distanceToOutline, pathEnd, samplePath, type Point } from '../../shared/geometry';
import { CURRENT_LINES, EQUATOR_Y, FISHING_GROUND, LAND, SPECKS, dashRun, gapToLand, onLand, type CurrentLine } from './model';

const line = (key: string) => CURRENT_LINES.find((l) => l.key === key)!;
const fromEquator = (p: Point) => Math.abs(p.y - EQUATOR_Y);
const nearestLand = (p: Point) => Math.min(...LAND.map((l) => distanceToOutline(p, l.points)));
const firstLeg = (l: CurrentLine) => samplePath({ from: l.path.from, segments: l.path.segments.slice(0, 1) });

describe('currents run in the sea, along the coasts', () => {
  it.each(CURRENT_LINES.map((l) => [l.key, l] as const))('%s never touches land', (_key, l) => {
    for (const p of samplePath(l.path, 40)) {
      expect(onLand(p), `${p.x},${p.y}`).toBe(false);
      expect(nearestLand(p), `${p.x},${p.y}`).toBeGreaterThanOrEqual(8);
    }
  });

  it.each(['gulf-stream', 'kuroshio'])('the warm %s runs poleward on the western side of its ocean, hugging the coast', (key) => {
    const l = line(key);
    expect(fromEquator(pathEnd(l.path))).toBeGreaterThan(fromEquator(l.path.from));
    for (const p of firstLeg(l)) {
      // Land close by to the west (the continent's east coast), open water far to the east.
      expect(gapToLand(p, -1, 0), `${p.x},${p.y}`).toBeLessThanOrEqual(40);
      expect(gapToLand(p, 1, 0), `${p.x},${p.y}`).toBeGreaterThan(80);
    }
  });

  it('flows the warm currents away from the equator all the way', () => {
    for (const key of ['gulf-stream', 'kuroshio', 'north-atlantic-drift']) {
      const ys = samplePath(line(key).path).map((p) => p.y);
      ys.slice(1).forEach((y, i) => expect(y, key).toBeLessThanOrEqual(ys[i] + 1e-9));
    }
  });

  it.each(['labrador', 'peru'])('the cold %s flows toward the equator', (key) => {
    const l = line(key);
    expect(fromEquator(pathEnd(l.path))).toBeLessThan(fromEquator(l.path.from));
  });

  it('runs the Peru Current off South America’s west coast, on the eastern side of the Pacific', () => {
    for (const p of firstLeg(line('peru'))) {
      expect(gapToLand(p, 1, 0), `${p.x},${p.y}`).toBeLessThanOrEqual(40);
    }
    // It turns west just south of the equator.
    const end = pathEnd(line('peru').path);
    expect(end.y).toBeGreaterThan(EQUATOR_Y);
    expect(end.x).toBeLessThan(line('peru').path.segments[0].to.x);
  });

  it('carries the Gulf Stream on to Europe’s west coast', () => {
    const drift = line('north-atlantic-drift');
    expect(drift.path.from).toEqual(pathEnd(line('gulf-stream').path));
    const end = pathEnd(drift.path);
    expect(gapToLand(end, 1, 0)).toBeLessThanOrEqual(30);
    const europe = LAND.find((l) => l.id === 'europe')!;
    const america = LAND.find((l) => l.id === 'north-america')!;
    expect(distanceToOutline(end, europe.points)).toBeLessThan(distanceToOutline(end, america.points));
  });

  it('drives the west-wind drift eastward south of every continent', () => {
    const points = samplePath(line('west-wind-drift').path);
    points.slice(1).forEach((p, i) => expect(p.x).toBeGreaterThan(points[i].x));
    for (const p of points) expect(gapToLand(p, 0, 1)).toBe(Infinity);
  });

  it('puts the fishing ground where the Labrador Current meets the Gulf Stream', () => {
    const near = (l: CurrentLine) => Math.min(...samplePath(l.path, 40).map((p) => Math.hypot(p.x - FISHING_GROUND.x, p.y - FISHING_GROUND.y)));
    expect(near(line('labrador'))).toBeLessThanOrEqual(FISHING_GROUND.r);
    expect(near(line('gulf-stream'))).toBeLessThanOrEqual(FISHING_GROUND.r);
    expect(onLand(FISHING_GROUND)).toBe(false);
  });

  it('writes every label over the sea', () => {
    for (const l of CURRENT_LINES) if (l.label) expect(onLand(l.label), l.label.text).toBe(false);
    expect(onLand(FISHING_GROUND.label)).toBe(false);
  });
});

describe('drawing details', () => {
  it('loops the dashes over two whole cycles', () => {
    expect(dashRun([12, 10])).toBe(44);
    expect(dashRun([10, 9])).toBe(38);
  });

  it('scatters 34 specks on a fixed lattice', () => {
    expect(SPECKS).toHaveLength(34);
    expect(SPECKS[5]).toEqual({ x: 485, y: 265, r: 2.5, opacity: 0.11 });
  });
});
