import { readingText } from '../../../shared/lab/model';
import { GROUND_Y, faceAngle, rotate, slopeGeometry, slopeReadings, slopeState, surfaceAt } from './model';

describe('slope failure model', () => {
  it.each([
    // a, i, v, safety, risk, failed
    [45, 58, 34, 59.24, 40.76, false],
    [60, 90, 10, 18.2, 81.8, true],
    [20, 10, 90, 96, 4, false],
  ])('a %i i %i v %i → safety %f, risk %f', (a, i, v, safety, risk, failed) => {
    const s = slopeState({ a, i, v });
    expect(s.safety).toBeCloseTo(safety, 6);
    expect(s.risk).toBeCloseTo(risk, 6);
    expect(s.failed).toBe(failed);
    expect(s.status).toBe(failed ? '滑动面贯通' : '坡体暂稳');
    expect(s.meterColor).toBe(failed ? '#ef4444' : '#22c55e');
  });

  it('fails only above a risk of 58, compared unrounded', () => {
    // 55° weighs 80: safety 104 − 0.52·80 − 0.48·60 + 0.42·20 = 42.0 → risk 58.0, not yet failed.
    expect(slopeState({ a: 55, i: 60, v: 20 }).failed).toBe(false);
    expect(slopeState({ a: 55, i: 60, v: 19 }).failed).toBe(true);
    expect(slopeReadings(slopeState({ a: 45, i: 58, v: 34 })).map(readingText)).toEqual(['失稳风险指数：40.8', '状态：坡体暂稳']);
  });

  it('draws the face at the slider\'s own angle', () => {
    let last = 0;
    for (const a of [20, 30, 45, 60]) {
      const g = slopeGeometry(a, 50);
      const angle = (Math.atan2(g.toe.y - g.crest.y, g.crest.x - g.toe.x) * 180) / Math.PI;
      expect(angle).toBeCloseTo(a, 6);
      expect(faceAngle(a)).toBe(a);
      expect(g.crest.x + 70).toBeLessThanOrEqual(920);
      expect(angle).toBeGreaterThan(last);
      last = angle;
    }
  });

  it.each([20, 45, 60])('cuts the sliding surface into the hill (slope %i)', (a) => {
    const g = slopeGeometry(a, 70);
    for (const p of g.slipPoints) expect(p.y).toBeGreaterThanOrEqual(surfaceAt(g, p.x) - 0.01);
    const middle = g.slipPoints[12];
    expect(middle.y - surfaceAt(g, middle.x)).toBeGreaterThan(10);
  });

  const centroid = (points: readonly { x: number; y: number }[]) => ({
    x: points.reduce((sum, p) => sum + p.x, 0) / points.length,
    y: points.reduce((sum, p) => sum + p.y, 0) / points.length,
  });

  // With the other two sliders at their worst, the slope fails from a "坡度" of about 38° up.
  it.each([38, 45, 60])('slumps the failed mass downslope along its sliding surface, towards the toe, never under the plain (slope %i)', (a) => {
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
