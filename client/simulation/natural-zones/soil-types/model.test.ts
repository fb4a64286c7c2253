import { describe, expect, it } from 'vitest';
import { PLACES, PRECIPITATION_RANGE, TEMPERATURE_RANGE, naturalSoil, soilFields, soilOf, soilReadout, zonalSoil, type SoilState } from './model';

const place = (key: string) => PLACES.find((p) => p.key === key)!.state;

describe('soil types', () => {
  it.each([
    ['hainan', '砖红壤'],
    ['jiangxi', '红壤'],
    ['songnen', '黑土'],
    ['loess', '黄绵土'],
    ['tarim', '荒漠土'],
    ['taihu', '水稻土'],
  ])('%s → %s', (key, name) => expect(soilReadout(place(key)).soil.name).toBe(name));

  it('turns any natural soil into paddy soil under long flooded rice growing, and names its origin', () => {
    for (const p of PLACES) {
      const s: SoilState = { ...p.state, use: 'paddy' };
      expect(soilOf(s)).toBe('paddy');
      expect(soilReadout(s).origin).toContain(soilReadout({ ...s, use: 'natural' }).soil.name);
    }
  });

  it('keeps loess young only on the semi-arid plateau; elsewhere climate decides', () => {
    expect(naturalSoil({ ...place('loess'), parent: 'rock' })).toBe('cinnamon');
    expect(naturalSoil({ ...place('jiangxi'), parent: 'loess' })).toBe('red');
  });

  it('is desert soil wherever the year is driest, at any warmth', () => {
    for (let t = TEMPERATURE_RANGE.min; t <= TEMPERATURE_RANGE.max; t += 4) expect(zonalSoil(t, 100)).toBe('desert');
  });

  it('gets more weathered (red, then brick red) with more heat and rain', () => {
    expect(zonalSoil(18, 1600)).toBe('red');
    expect(zonalSoil(25, 1600)).toBe('latosol');
    expect(zonalSoil(25, 600)).toBe('dry-red');
  });

  it('shows chart fields that tile the chart and hold the soil the rule gives', () => {
    for (const parent of ['rock', 'loess'] as const) {
      const fields = soilFields(parent);
      let area = 0;
      for (const f of fields) {
        area += (f.t2 - f.t1) * (f.p2 - f.p1);
        expect(naturalSoil({ temperatureC: f.t1 + 0.2, precipitationMm: f.p1 + 10, parent, use: 'natural' })).toBe(f.soil);
      }
      expect(area).toBe((TEMPERATURE_RANGE.max - TEMPERATURE_RANGE.min) * PRECIPITATION_RANGE.max);
    }
  });
});
