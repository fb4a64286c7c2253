import { readingText } from '../../../shared/lab/model';
import { GROUND_Y, faceAngle, rotate, slopeGeometry, slopeReadings, slopeState, surfaceAt } from './model';

describe('slope failure model', () => {
  it.each([
    // a, i, v, safety, risk, failed
    [62, 58, 34, 58.2, 41.8, false],
    [90, 90, 10, 18.2, 81.8, true],
    [10, 10, 90, 96, 4, false],
  ])('a %i i %i v %i → safety %f, risk %f', (a, i, v, safety, risk, failed) => {
    const s = slopeState({ a, i, v });
    expect(s.safety).toBeCloseTo(safety, 6);
    expect(s.risk).toBeCloseTo(risk, 6);
    expect(s.failed).toBe(failed);
    expect(s.status).toBe(failed ? '滑动面贯通' : '坡体暂稳');
    expect(s.meterColor).toBe(failed ? '#ef4444' : '#22c55e');
  });

  it('fails only above a risk of 58, compared unrounded', () => {
    // safety 104 − 0.52·80 − 0.48·60 + 0.42·10 = 37.8 → risk 62.2; with roots 20 the risk is 58.0.
    expect(slopeState({ a: 80, i: 60, v: 20 }).failed).toBe(false);
    expect(slopeState({ a: 80, i: 60, v: 19 }).failed).toBe(true);
    expect(slopeReadings(slopeState({ a: 62, i: 58, v: 34 })).map(readingText)).toEqual(['失稳风险：41.8', '状态：坡体暂稳']);
  });

  it('draws a steeper face for a steeper "坡度"', () => {
    let last = 0;
    for (const a of [10, 30, 62, 90]) {
      const g = slopeGeometry(a, 50);
      const angle = (Math.atan2(g.toe.y - g.crest.y, g.crest.x - g.toe.x) * 180) / Math.PI;
      expect(angle).toBeCloseTo(faceAngle(a), 6);
      expect(angle).toBeGreaterThan(last);
      last = angle;
    }
  });

  it.each([10, 62, 90])('cuts the sliding surface into the hill (slope %i)', (a) => {
    const g = slopeGeometry(a, 70);
    for (const p of g.slipPoints) expect(p.y).toBeGreaterThanOrEqual(surfaceAt(g, p.x) - 0.01);
    const middle = g.slipPoints[12];
    expect(middle.y - surfaceAt(g, middle.x)).toBeGreaterThan(10);
  });

  const centroid = (points: readonly { x: number; y: number }[]) => ({
    x: points.reduce((sum, p) => sum + p.x, 0) / points.length,
    y: points.reduce((sum, p) => sum + p.y, 0) / points.length,
  });

  // With the other two sliders at their worst, the slope fails from a "坡度" of 45 up.
  it.each([45, 62, 90])('slumps the failed mass downslope along its sliding surface, towards the toe, never under the plain (slope %i)', (a) => {
    const g = slopeGeometry(a, 81.8);
    const before = centroid(g.massPoints);
    const after = centroid(g.slumpedPoints);
    expect(after.x).toBeLessThan(before.x - 5);
    expect(after.y).toBeGreaterThan(before.y + 3);
    for (const p of g.massPoints) expect(rotate(p, g.centre, g.slumpAngle + g.shakeAngle).y).toBeLessThanOrEqual(GROUND_Y + 1e-9);
    // The shake turns the same way as the slump.
    expect(Math.sign(g.shakeAngle)).toBe(Math.sign(g.slumpAngle));
  });
});
