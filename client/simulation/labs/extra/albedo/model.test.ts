import { readingText } from '../../../shared/lab/model';
import { albedoReadings, albedoState, heatColor } from './model';

describe('albedo and surface temperature model', () => {
  it.each([
    // r, n, d, texts, column colour
    [70, 46, 28, ['反照率：47%', '吸收辐射：37', '地表温度：22°C'], '#f97316'],
    [90, 10, 90, ['反照率：8%', '吸收辐射：83', '地表温度：54°C'], '#ef4444'],
    [10, 90, 10, ['反照率：87%', '吸收辐射：1', '地表温度：-3°C'], '#38bdf8'],
  ])('r %i n %i d %i', (r, n, d, texts, color) => {
    const s = albedoState({ r, n, d });
    expect(albedoReadings(s).map(readingText)).toEqual(texts);
    expect(s.heatColor).toBe(color);
  });

  it('colours the column red above 24 °C, orange above 12 °C, blue otherwise', () => {
    expect([25, 24, 13, 12, -3].map(heatColor)).toEqual(['#ef4444', '#f97316', '#f97316', '#38bdf8', '#38bdf8']);
  });

  it('warms the surface as snow gives way to soot', () => {
    const temps = [90, 70, 50, 30, 10].map((n) => albedoState({ r: 70, n, d: 100 - n }).temperature);
    for (let i = 1; i < temps.length; i += 1) expect(temps[i]).toBeGreaterThanOrEqual(temps[i - 1]);
    expect(temps[4]).toBeGreaterThan(temps[0]);
  });
});
