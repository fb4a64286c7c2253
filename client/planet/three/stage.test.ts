import { RedrawGate, ResolutionGovernor, SOFTWARE_PIXEL_RATIOS, verticalFov } from './stage';
import { displaySize } from './textures';

describe('redraw gate', () => {
  it('draws the first frame, then only after a change', () => {
    const gate = new RedrawGate();
    expect([gate.shouldDraw(true), gate.shouldDraw(true)]).toEqual([true, false]);
    gate.invalidate();
    gate.invalidate();
    expect([gate.shouldDraw(true), gate.shouldDraw(true)]).toEqual([true, false]);
  });

  it('keeps a change made off screen until the scene is back in view', () => {
    const gate = new RedrawGate();
    gate.shouldDraw(true);
    gate.invalidate();
    expect([gate.shouldDraw(false), gate.shouldDraw(false), gate.shouldDraw(true), gate.shouldDraw(true)]).toEqual([false, false, true, false]);
  });
});

describe('display size of a texture', () => {
  it.each([
    [4096, 2048, 2048, { width: 2048, height: 1024 }],
    [1600, 800, 1024, { width: 1024, height: 512 }],
    [2048, 1024, 2048, null],
    [1000, 333, 500, { width: 500, height: 167 }],
  ])('draws %i x %i no wider than %i', (width, height, max, expected) => {
    expect(displaySize(width, height, max)).toEqual(expected);
  });
});

describe('resolution governor', () => {
  const feed = (governor: ResolutionGovernor, intervalMs: number, frames: number) => {
    let ratio = governor.ratio;
    for (let i = 0; i < frames; i += 1) ratio = governor.sample(intervalMs);
    return ratio;
  };

  it('starts sharp and steps down one scale per window of slow frames, no lower than the last', () => {
    const governor = new ResolutionGovernor();
    expect(governor.ratio).toBe(SOFTWARE_PIXEL_RATIOS[0]);
    expect(feed(governor, 60, 19)).toBe(SOFTWARE_PIXEL_RATIOS[0]);
    expect(feed(governor, 60, 1)).toBe(SOFTWARE_PIXEL_RATIOS[1]);
    expect(feed(governor, 60, 20)).toBe(SOFTWARE_PIXEL_RATIOS[2]);
    expect(feed(governor, 60, 100)).toBe(SOFTWARE_PIXEL_RATIOS[2]);
  });

  it('holds in the band between the thresholds and steps back up when frames are quick', () => {
    const governor = new ResolutionGovernor();
    feed(governor, 60, 40);
    expect(feed(governor, 30, 100)).toBe(SOFTWARE_PIXEL_RATIOS[2]);
    expect(feed(governor, 16.7, 20)).toBe(SOFTWARE_PIXEL_RATIOS[1]);
    expect(feed(governor, 16.7, 100)).toBe(SOFTWARE_PIXEL_RATIOS[0]);
  });

  it('judges the mean of a window, so one long frame does not coarsen the picture', () => {
    const governor = new ResolutionGovernor();
    governor.sample(300);
    expect(feed(governor, 16.7, 19)).toBe(SOFTWARE_PIXEL_RATIOS[0]);
  });
});

describe('vertical field of view', () => {
  const horizontal = (vfov: number, aspect: number) => (360 / Math.PI) * Math.atan(Math.tan((vfov * Math.PI) / 360) * aspect);

  it.each([1, 1.6, 2.4])('keeps the given view on a viewport %s times as wide as tall', (aspect) => {
    expect(verticalFov(35, aspect)).toBe(35);
  });

  it.each([0.9, 0.46, 0.3])('widens a tall viewport (%s) so the horizontal view stays the given one', (aspect) => {
    const vfov = verticalFov(35, aspect);
    expect(vfov).toBeGreaterThan(35);
    expect(vfov).toBeLessThan(180);
    expect(horizontal(vfov, aspect)).toBeCloseTo(35, 9);
  });

  it('keeps the given view for a viewport with no size yet', () => {
    expect(verticalFov(35, 0)).toBe(35);
    expect(verticalFov(35, Number.NaN)).toBe(35);
  });
});
