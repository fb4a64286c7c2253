import { AIR_TEMPERATURE, SURFACES, heatingReadings, heatingState } from './model';

const temps = (r: number, w: number, h: number) => heatingState({ r, w, h }).map((s) => s.temperature);

describe('surface heating model', () => {
  it('reads a hot summer noon at the defaults', () => {
    expect(heatingReadings(heatingState({ r: 850, w: 2, h: 36 })).map((x) => `${x.label}${x.value}`)).toEqual([
      '水体33°C',
      '草地40°C',
      '裸地44°C',
      '柏油52°C',
    ]);
  });

  it('keeps every surface plausible at every setting: water near the air, asphalt at most about 70 °C, nothing below the air but water', () => {
    for (let r = 200; r <= 1000; r += 100)
      for (let w = 0; w <= 10; w += 2)
        for (let h = 10; h <= 90; h += 20) {
          const [water, grass, soil, asphalt] = temps(r, w, h);
          expect(Math.abs(water - AIR_TEMPERATURE)).toBeLessThanOrEqual(3);
          expect(asphalt).toBeLessThanOrEqual(70);
          expect(grass).toBeGreaterThanOrEqual(AIR_TEMPERATURE);
          expect(soil).toBeGreaterThanOrEqual(AIR_TEMPERATURE);
          // Order of the surfaces: water, grass, bare soil, asphalt.
          expect(water).toBeLessThanOrEqual(grass);
          expect(grass).toBeLessThanOrEqual(soil);
          expect(soil).toBeLessThanOrEqual(asphalt);
        }
  });

  it('gives each surface a measured albedo: water 6 to 10 %, asphalt darkest of the land', () => {
    const albedo = Object.fromEntries(SURFACES.map((s) => [s.id, s.albedo]));
    expect(albedo.water).toBeGreaterThanOrEqual(6);
    expect(albedo.water).toBeLessThanOrEqual(10);
    expect(albedo.asphalt).toBeLessThan(albedo.grass);
    expect(albedo.asphalt).toBeLessThan(albedo.soil);
  });

  it('warms with sunlight, cools with wind, and keeps moist soil cooler', () => {
    expect(temps(1000, 2, 36)[3]).toBeGreaterThan(temps(400, 2, 36)[3]);
    expect(temps(850, 8, 36)[3]).toBeLessThan(temps(850, 0, 36)[3]);
    expect(temps(850, 2, 90)[2]).toBeLessThan(temps(850, 2, 10)[2]);
    // Asphalt is sealed: soil moisture does not change it.
    expect(temps(850, 2, 90)[3]).toBe(temps(850, 2, 10)[3]);
  });

  it('stands every column inside the scene above its slab at y 226', () => {
    for (const s of heatingState({ r: 1000, w: 0, h: 10 })) expect(226 - s.column).toBeGreaterThan(10);
  });
});
