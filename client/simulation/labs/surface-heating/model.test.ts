import { heatingState } from './model';

const temps = (r: number, w: number, h: number) => heatingState({ r, w, h }).map((s) => s.temperature);
const colors = (r: number, w: number, h: number) => heatingState({ r, w, h }).map((s) => s.columnColor);

describe('surface heating model', () => {
  it.each([
    [72, 28, 36, [42, 49, 51, 73], ['#f97316', '#ef4444', '#ef4444', '#ef4444']],
    [90, 10, 10, [53, 62, 65, 92], ['#ef4444', '#ef4444', '#ef4444', '#ef4444']],
    [10, 90, 90, [4, 5, 5, 8], ['#38bdf8', '#38bdf8', '#38bdf8', '#38bdf8']],
  ])('radiation %i, wind %i, moisture %i → %j °C', (r, w, h, t, c) => {
    expect(temps(r, w, h)).toEqual(t);
    expect(colors(r, w, h)).toEqual(c);
  });

  it('stands every column at least 38 high', () => {
    expect(heatingState({ r: 10, w: 90, h: 90 }).map((s) => s.column)).toEqual([38, 38, 38, 38]);
    // The hottest possible column (asphalt, 92 °C) still ends inside the scene above its slab at y 226.
    const hottest = heatingState({ r: 90, w: 10, h: 10 })[3];
    expect(hottest.temperature).toBe(92);
    expect(226 - hottest.column).toBeGreaterThan(10);
  });

  it('keeps water ≤ grass ≤ bare soil ≤ asphalt at every setting', () => {
    for (let r = 10; r <= 90; r += 8)
      for (let w = 10; w <= 90; w += 16)
        for (let h = 10; h <= 90; h += 16) {
          const t = temps(r, w, h);
          for (let i = 1; i < t.length; i += 1) expect(t[i]).toBeGreaterThanOrEqual(t[i - 1]);
        }
  });
});
