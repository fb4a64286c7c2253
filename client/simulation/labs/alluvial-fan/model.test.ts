import { readingText } from '../../shared/lab/model';
import { APEX, PLAIN_Y, fanGeometry, fanReadings, fanState, fanSurface, fanToeX, grainReach } from './model';

const fan = (q: number, m: number, k: number) => fanReadings(fanState({ q, m, k })).map(readingText);

describe('alluvial fan model', () => {
  it.each([
    [58, 68, 54, ['扇体扩展：152', '分选程度：55']],
    [58, 90, 54, ['扇体扩展：178', '分选程度：61']],
    [58, 10, 54, ['扇体扩展：86', '分选程度：41']],
    [90, 10, 10, ['扇体扩展：95', '分选程度：10']],
    [10, 90, 90, ['扇体扩展：163', '分选程度：90']],
  ])('q %i m %i k %i reads %j', (q, m, k, shown) => {
    expect(fan(q, m, k)).toEqual(shown);
  });

  it('puts the toe of a supply-90 fan 2.8 × 177.5 right of the apex, and sends more flow farther', () => {
    expect(fanToeX(fanState({ q: 58, m: 90, k: 54 }).extension)).toBeCloseTo(250 + 497, 6);
    expect(fanState({ q: 90, m: 68, k: 54 }).extension).toBeGreaterThan(fanState({ q: 10, m: 68, k: 54 }).extension);
  });

  it.each([
    [10, 10, 10],
    [58, 68, 54],
    [90, 90, 90],
  ])('draws a fan that falls from its apex to its toe, with water and grains only going downhill (q %i m %i k %i)', (q, m, k) => {
    const s = fanState({ q, m, k });
    const g = fanGeometry(s.extension, s.sorting);
    expect(fanSurface(s.extension, 0)).toEqual(APEX);
    expect(fanSurface(s.extension, 1).y).toBe(PLAIN_Y);
    for (const path of [g.flowPoints, g.grainPoints.coarse, g.grainPoints.medium, g.grainPoints.fine]) {
      for (let i = 1; i < path.length; i += 1) {
        expect(path[i].x).toBeGreaterThan(path[i - 1].x);
        expect(path[i].y).toBeGreaterThanOrEqual(path[i - 1].y);
      }
      // Never above the apex once on the fan.
      for (const p of path) if (p.x >= APEX.x) expect(p.y).toBeLessThanOrEqual(PLAIN_Y);
    }
  });

  it('settles coarse grains near the apex and fine ones at the rim, more sharply with better grading', () => {
    for (const sorting of [10, 55, 90]) {
      const r = grainReach(sorting);
      expect(r.coarse).toBeLessThan(r.medium);
      expect(r.medium).toBeLessThan(r.fine);
      const g = fanGeometry(152, sorting);
      const meanX = (size: string) => {
        const xs = g.deposits.filter((d) => d.size === size).map((d) => d.at.x);
        return xs.reduce((a, b) => a + b, 0) / xs.length;
      };
      for (const d of g.deposits) {
        expect(d.at.y).toBeGreaterThanOrEqual(fanSurface(152, (d.at.x - APEX.x) / (2.8 * 152)).y);
        expect(d.at.y).toBeLessThanOrEqual(PLAIN_Y);
      }
      expect(meanX('coarse')).toBeLessThan(meanX('medium'));
      expect(meanX('medium')).toBeLessThan(meanX('fine'));
    }
    expect(grainReach(90).coarse).toBeLessThan(grainReach(10).coarse);
  });
});
