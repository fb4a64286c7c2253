import { readingText } from '../../../shared/lab/model';
import { SCENE_WIDTH } from '../../../shared/lab/LabParts';
import { rainStreakX, urbanFloodReadings, urbanFloodState } from './model';

describe('urban flood model', () => {
  it.each([
    // s, i, t, runoff, peak, texts
    [72, 66, 28, 62.88, 60.5664, ['径流系数：63', '洪峰高度：61', '调蓄削峰：不足']],
    // 94.5 is a half: it reads 95.
    [90, 90, 10, 94.5, 88.11, ['径流系数：95', '洪峰高度：88', '调蓄削峰：不足']],
    [10, 10, 90, 10, 9.4, ['径流系数：10', '洪峰高度：9', '调蓄削峰：明显']],
  ])('s %i i %i t %i', (s, i, t, runoff, peak, texts) => {
    const state = urbanFloodState({ s, i, t });
    expect(state.runoff).toBeCloseTo(runoff, 6);
    expect(state.peak).toBeCloseTo(peak, 6);
    expect(urbanFloodReadings(state).map(readingText)).toEqual(texts);
  });

  it('cuts the peak clearly only with sponge facilities above 45', () => {
    expect(urbanFloodState({ s: 72, i: 66, t: 45 }).peakCut).toBe(false);
    expect(urbanFloodState({ s: 72, i: 66, t: 46 }).peakCut).toBe(true);
  });

  it('spreads the 24 rain streaks over the scene, each slanting the same way', () => {
    const streaks = Array.from({ length: 24 }, (_, k) => rainStreakX(k));
    for (const { top, bottom } of streaks) {
      expect(Math.min(top, bottom)).toBeGreaterThanOrEqual(0);
      expect(Math.max(top, bottom)).toBeLessThanOrEqual(SCENE_WIDTH);
      expect(top - bottom).toBe(streaks[0].top - streaks[0].bottom);
    }
    expect(new Set(streaks.map((s) => s.top)).size).toBe(streaks.length);
  });
});
