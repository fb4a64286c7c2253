import { debrisState } from './model';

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
});
