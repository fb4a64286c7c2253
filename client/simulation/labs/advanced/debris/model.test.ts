import { GULLY_MOUTH, PLAIN_Y, debrisState, fanGeometry, groundY } from './model';

describe('debris flow model', () => {
  it.each([
    // r, m, g, index, started, status
    [70, 62, 58, 45.62, false, '尚未启动'],
    [90, 90, 90, 75.5, true, '已达到启动条件'],
    [10, 10, 10, 0, false, '尚未启动'],
  ])('r %i m %i g %i → %f', (r, m, g, index, started, status) => {
    const s = debrisState({ r, m, g });
    expect(s.index).toBeCloseTo(index, 6);
    expect(s.started).toBe(started);
    expect(s.status).toBe(status);
    expect(s.meterColor).toBe(started ? '#f97316' : '#38bdf8');
  });

  it('starts only above 52, compared unrounded', () => {
    // 0.45·70 + 0.38·62 + 0.32·77 − 28 = 51.70; with 78 it is 52.02, which reads 52 yet has started.
    expect(debrisState({ r: 70, m: 62, g: 77 }).started).toBe(false);
    expect(debrisState({ r: 70, m: 62, g: 78 }).started).toBe(true);
  });

  it.each([53, 75.5, 100])('builds the fan thickest at the gully mouth, thinning outward to nothing (index %f)', (index) => {
    const g = fanGeometry(index);
    const thickness = (p: { x: number; y: number }) => groundY(p.x) - p.y;
    for (const p of g.surface) expect(thickness(p)).toBeGreaterThanOrEqual(-1e-9);
    // Beyond the mouth, out on the plain, every step outward is thinner.
    const out = g.surface.filter((p) => p.x >= GULLY_MOUTH.x);
    const atMouth = thickness({ x: GULLY_MOUTH.x, y: out[0].y + ((GULLY_MOUTH.x - out[0].x) * 0) });
    for (let i = 1; i < out.length; i += 1) expect(thickness(out[i])).toBeLessThan(thickness(out[i - 1]));
    expect(Math.max(...g.surface.map(thickness))).toBeCloseTo(Math.max(...g.surface.filter((p) => Math.abs(p.x - GULLY_MOUTH.x) < 40).map(thickness)), 9);
    expect(atMouth).toBeGreaterThan(0);
    // A feather edge on the plain, not a wall: the last point lies on the plain and the last step is gentle.
    const last = g.surface.at(-1)!;
    const before = g.surface.at(-2)!;
    expect(last.y).toBeCloseTo(PLAIN_Y, 9);
    expect((last.y - before.y) / (last.x - before.x)).toBeLessThan(0.2);
  });

  it.each([53, 100])('runs the flow downhill all the way, never climbing (index %f)', (index) => {
    const { course } = fanGeometry(index);
    for (let i = 1; i < course.length; i += 1) {
      expect(course[i].x).toBeGreaterThan(course[i - 1].x);
      expect(course[i].y).toBeGreaterThanOrEqual(course[i - 1].y - 1e-9);
    }
  });

  it('builds a longer, thicker fan from a stronger event', () => {
    expect(fanGeometry(90).length).toBeGreaterThan(fanGeometry(60).length);
    expect(fanGeometry(90).apex).toBeGreaterThan(fanGeometry(60).apex);
  });
});
