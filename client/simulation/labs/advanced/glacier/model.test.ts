import { readingText } from '../../../shared/lab/model';
import { ICE_TOP_Y, SEA, SUMMIT, glacierGeometry, glacierReadings, glacierState } from './model';

describe('glacier melt model', () => {
  it.each([
    // t, a, n, melt, sea level
    [62, 42, 28, 54.48, 23],
    [90, 10, 10, 92.2, 39],
    [10, 90, 90, 4, 2],
  ])('t %i a %i n %i → melt %f, sea level %i', (t, a, n, melt, sea) => {
    const s = glacierState({ t, a, n });
    expect(s.melt).toBeCloseTo(melt, 6);
    expect(s.seaLevel).toBe(sea);
  });

  it('reads the default melt and sea-level contribution (meter 1.5 × 23 = 34.5)', () => {
    const s = glacierState({ t: 62, a: 42, n: 28 });
    expect(glacierReadings(s).map(readingText)).toEqual(['消融量指数：54.5', '海平面贡献指数：23']);
    expect(1.5 * s.seaLevel).toBe(34.5);
  });

  it('shrinks the ice from its edges as melt grows, the summit rock always clear and some ice always left', () => {
    const melts = [4, 30, 54.48, 80, 96];
    const shapes = melts.map((m) => glacierGeometry(m));
    for (let i = 1; i < shapes.length; i += 1) {
      expect(shapes[i].snoutY).toBeLessThan(shapes[i - 1].snoutY);
      expect(shapes[i].leftEdgeY).toBeLessThan(shapes[i - 1].leftEdgeY);
      expect(shapes[i].iceArea).toBeLessThan(shapes[i - 1].iceArea);
      expect(shapes[i].snowLineY).toBeLessThan(shapes[i - 1].snowLineY);
    }
    expect(ICE_TOP_Y - SUMMIT.y).toBeGreaterThanOrEqual(20);
    const strongest = shapes[shapes.length - 1];
    expect(strongest.snoutY - ICE_TOP_Y).toBeGreaterThan(40);
    expect(strongest.leftEdgeY - ICE_TOP_Y).toBeGreaterThan(20);
    expect(strongest.iceArea).toBeGreaterThan(1000);
  });

  it.each([4, 54.48, 96])('sends the meltwater from the snout downhill into the sea (melt %f)', (melt) => {
    const g = glacierGeometry(melt);
    expect(g.meltwaterPoints[0]).toEqual(g.snout);
    // Control points that never climb make a course that never climbs.
    const ys = g.meltwaterPoints.map((p) => p.y);
    for (let i = 1; i < ys.length; i += 1) expect(ys[i]).toBeGreaterThanOrEqual(ys[i - 1]);
    expect(g.meltwaterPoints[g.meltwaterPoints.length - 1].x).toBeGreaterThan(SEA.x);
  });
});
