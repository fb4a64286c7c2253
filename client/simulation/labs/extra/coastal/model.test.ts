import { readingText } from '../../../shared/lab/model';
import { BREAKWATER_BLOCK, SEA_FLOOR_Y, WATER_Y, blockHeight, coastGeometry, coastalReadings, coastalState } from './model';

describe('coastal erosion model', () => {
  it.each([
    // p, g, v, retreat, texts, breakwater
    [66, 38, 34, 45.36, ['海岸后退速率指数：45', '坡脚掏蚀：明显', '防护削波指数：55'], true],
    [90, 10, 10, 81.6, ['海岸后退速率指数：82', '坡脚掏蚀：明显', '防护削波指数：15'], false],
    [10, 90, 90, 4, ['海岸后退速率指数：4', '坡脚掏蚀：较弱', '防护削波指数：135'], true],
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
      const tuftEnds = g.tufts.map((d) => Number(d.split(' ').at(-2)));
      expect(Math.max(...tuftEnds)).toBeLessThanOrEqual(860);
    }
  });

  it.each([4, 45.36, 86])('stands the breakwater on the sea floor, rising above the water (retreat %f)', (r) => {
    for (const b of coastGeometry(r).blocks) {
      expect(b.y + blockHeight(b.y)).toBe(SEA_FLOOR_Y);
      expect(b.y).toBeLessThan(WATER_Y);
    }
  });

  it('cuts a notch into the cliff at the waterline when undercutting is marked, and lets the sea reach the rock', () => {
    for (const r of [46, 60, 86]) {
      const s = coastalState({ p: 90, g: 10, v: 10 });
      expect(s.undercut).toBe(true);
      const g = coastGeometry(r, true);
      // The notch reaches landward of the cliff top: the top overhangs it.
      expect(g.notch.x).toBeGreaterThan(g.topX);
      expect(Math.abs(g.notch.y - WATER_Y)).toBeLessThan(10);
      // The foot does not flare out to sea past the top edge by more than a talus apron.
      expect(g.footX).toBeGreaterThan(g.topX - 15);
      // The water body runs up to the face (into the notch): no dry wedge between sea and cliff.
      const seaRight = Math.max(...g.sea.split(/[MLZ]/).filter((t) => t.trim()).map((t) => Number(t.trim().split(' ')[0])));
      expect(seaRight).toBeGreaterThanOrEqual(g.notch.x);
    }
    const calm = coastGeometry(20, false);
    expect(calm.notch.x).toBeLessThanOrEqual(calm.topX);
  });
});
