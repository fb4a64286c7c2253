import { num } from '../../../shared/lab/geometry';
import { readingText } from '../../../shared/lab/model';
import { BREAKWATER_BLOCK, coastGeometry, coastalReadings, coastalState } from './model';

describe('coastal erosion model', () => {
  it.each([
    // p, g, v, retreat, texts, breakwater
    [66, 38, 34, 45.36, ['海岸后退速率：45', '坡脚掏蚀：明显', '防护削波：55'], true],
    [90, 10, 10, 81.6, ['海岸后退速率：82', '坡脚掏蚀：明显', '防护削波：15'], false],
    [10, 90, 90, 4, ['海岸后退速率：4', '坡脚掏蚀：较弱', '防护削波：135'], true],
  ])('p %i g %i v %i → retreat %f', (p, g, v, retreat, texts, breakwater) => {
    const s = coastalState({ p, g, v });
    expect(s.retreat).toBeCloseTo(retreat, 6);
    expect(coastalReadings(s).map(readingText)).toEqual(texts);
    expect(s.breakwater).toBe(breakwater);
  });

  it('marks undercutting only above 45 unrounded, and shows the breakwater above 35', () => {
    // 0.78·60 − 0.42·38 − 0.24·34 + 18 = 40.68 → 较弱; the default 45.36 reads 45 yet is 明显.
    expect(coastalState({ p: 60, g: 38, v: 34 }).undercut).toBe(false);
    expect(coastalState({ p: 66, g: 35, v: 34 }).breakwater).toBe(false);
    expect(coastalState({ p: 66, g: 36, v: 34 }).breakwater).toBe(true);
  });

  it('moves the cliff landward (away from the sea on the left) as the retreat rate grows', () => {
    const rates = [4, 20, 45.36, 70, 86];
    const tops = rates.map((r) => coastGeometry(r).topX);
    for (let i = 1; i < tops.length; i += 1) expect(tops[i]).toBeGreaterThan(tops[i - 1]);
    for (const r of rates) {
      const g = coastGeometry(r);
      // The breakwater stands in the sea, seaward of the cliff foot.
      const lastBlock = g.blocks[g.blocks.length - 1];
      expect(lastBlock.x + BREAKWATER_BLOCK.width).toBeLessThan(g.footX - 20);
      // The waves end at the cliff face, and the vegetation stays on the cliff top.
      expect(g.waves.endsWith(`${num(g.topX - 14)} 232`)).toBe(true);
      const tuftEnds = g.tufts.map((d) => Number(d.split(' ').at(-2)));
      expect(Math.max(...tuftEnds)).toBeLessThanOrEqual(860);
    }
  });
});
