import { distance, sampleSmoothPath, type Point } from '../../../shared/lab/geometry';
import { readingText } from '../../../shared/lab/model';
import { CHANNEL_WIDTH, meanderGeometry, meanderReadings, meanderState } from './model';

describe('meander cutoff model', () => {
  it.each([
    // q, r, h, erosion, neck text, cut
    [58, 42, 64, 47.12, '颈部宽度：77 m', false],
    [90, 10, 90, 80.6, '颈部宽度：0 m', true],
    [10, 90, 10, 10, '颈部宽度：256 m', false],
  ])('q %i r %i h %i: erosion %f, %s, cut %s', (q, r, h, erosion, neck, cut) => {
    const s = meanderState({ q, r, h });
    expect(s.erosion).toBeCloseTo(erosion, 6);
    expect(s.cut).toBe(cut);
    expect(meanderReadings(s).map(readingText)).toEqual([
      neck,
      `裁弯状态：${cut ? '已切穿' : '继续侵蚀'}`,
      `牛轭湖：${cut ? '形成' : '未形成'}`,
    ]);
  });

  it('narrows the neck as erosion grows and leaves no neck once it is cut through', () => {
    let last = Infinity;
    for (const h of [10, 30, 50, 70, 90]) {
      const s = meanderState({ q: 70, r: 30, h });
      expect(s.neckWidth).toBeLessThan(last);
      expect(s.neckWidth === 0).toBe(s.cut);
      expect(s.neckWidth).toBeGreaterThanOrEqual(0);
      last = s.neckWidth;
    }
  });

  it('cuts through only above an erosion of 62, compared unrounded', () => {
    // 0.42·85 + 0.5·57 − 0.22·10 = 62 exactly; one more step of flow is 62.42.
    expect(meanderState({ q: 85, r: 10, h: 57 }).cut).toBe(false);
    expect(meanderState({ q: 86, r: 10, h: 57 }).cut).toBe(true);
  });

  const minGap = (a: readonly Point[], b: readonly Point[]) => {
    let best = { d: Infinity, a: a[0], b: b[0] };
    for (const p of a) for (const q of b) if (distance(p, q) < best.d) best = { d: distance(p, q), a: p, b: q };
    return best;
  };

  it.each([26, 45, 79, 116])('draws an Ω loop whose limbs pass closest at the neck, %i of land apart', (w) => {
    const g = meanderGeometry(w);
    expect(distance(g.neckLeft, g.neckRight) - CHANNEL_WIDTH).toBeCloseTo(w, 6);
    const samples = sampleSmoothPath(g.loopCourse, 24);
    const bottom = samples.reduce((low, p, i) => (p.y > samples[low].y ? i : low), 0);
    // The upper parts of the two sides of the loop: their closest approach is the neck.
    const left = samples.slice(0, bottom).filter((p) => p.y < 300);
    const right = samples.slice(bottom).filter((p) => p.y < 300);
    const gap = minGap(left, right);
    expect(gap.d).toBeGreaterThan(w + CHANNEL_WIDTH - 1);
    expect(Math.abs(gap.a.y - g.neckLeft.y)).toBeLessThan(12);
    // The loop bulges wider than its neck: an Ω, not a U.
    const loop = samples.filter((p) => p.y > g.neckLeft.y + 30);
    const width = Math.max(...loop.map((p) => p.x)) - Math.min(...loop.map((p) => p.x));
    expect(width).toBeGreaterThan(1.8 * (w + CHANNEL_WIDTH));
  });

  it('leaves a crescent oxbow along the abandoned loop, sealed off from the new channel', () => {
    const g = meanderGeometry(meanderState({ q: 90, r: 10, h: 90 }).neckWidth);
    const loop = sampleSmoothPath(g.loopCourse, 24);
    for (const p of g.oxbowPoints) expect(Math.min(...loop.map((q) => distance(p, q)))).toBeLessThan(0.01);
    const ends = [g.oxbowPoints[0], g.oxbowPoints[g.oxbowPoints.length - 1]];
    // Both ends stay clear of the new channel: a plug of land between the two bands.
    const course = sampleSmoothPath(g.cutCourse, 24);
    for (const end of ends) expect(Math.min(...course.map((q) => distance(end, q)))).toBeGreaterThan(CHANNEL_WIDTH);
    // A crescent: it runs round the loop from one limb to the other.
    expect(ends[0].x).toBeLessThan(g.neckLeft.x + 5);
    expect(ends[1].x).toBeGreaterThan(g.neckRight.x - 5);
    // After the cut the water never goes round the loop.
    expect(Math.max(...sampleSmoothPath(g.cutCourse, 24).map((p) => p.y))).toBeLessThan(g.neckLeft.y + 10);
  });
});
