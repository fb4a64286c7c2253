import { describe, expect, it } from 'vitest';
import { GTC_PER_PPM, STATE_2020, STOCKS_2020, arrowWidth, balanceText, fluxes, neutralEmission, run, sinks, step, totalCarbon, type CarbonInput } from './model';

const INPUTS: CarbonInput[] = [
  { emission: 0, forestChange: 0 },
  { emission: 10, forestChange: -10 },
  { emission: 15, forestChange: -15 },
  { emission: 4, forestChange: 15 },
  { emission: 0, forestChange: 5, neutral: true },
];

const atm2100 = (input: CarbonInput) => run(input).at(-1)!.stocks.atmosphere;

describe('carbon cycle', () => {
  it.each(INPUTS)('conserves total carbon; only the fossil stock loses what is burnt (%o)', (input) => {
    const years = run(input);
    const first = years[0].stocks;
    let burnt = 0;
    for (const y of years) {
      expect(totalCarbon(y.stocks)).toBeCloseTo(totalCarbon(first), 6);
      expect(first.fossil - y.stocks.fossil).toBeCloseTo(burnt, 6);
      burnt += y.fluxes.fossilBurning;
    }
  });

  it('holds the atmosphere steady year after year under carbon neutrality, and emission must fall as the sinks weaken', () => {
    for (const forestChange of [0, 5, 12]) {
      const years = run({ emission: 0, forestChange, neutral: true });
      for (const y of years) {
        expect(y.fluxes.netToAtmosphere).toBeCloseTo(0, 9);
        expect(y.stocks.atmosphere).toBeCloseTo(STOCKS_2020.atmosphere, 6);
      }
      expect(years.at(-1)!.fluxes.fossilBurning).toBeLessThan(years[0].fluxes.fossilBurning);
    }
    expect(fluxes(STATE_2020, { emission: neutralEmission(-10), forestChange: -10 }).netToAtmosphere).toBeCloseTo(0, 9);
    expect(balanceText(0)).toContain('碳中和');
  });

  it('rises faster with more emission and with more forest cleared, and falls with none', () => {
    const byEmission = [0, 5, 10, 15].map((emission) => atm2100({ emission, forestChange: 0 }));
    for (let i = 1; i < byEmission.length; i++) expect(byEmission[i]).toBeGreaterThan(byEmission[i - 1]);
    expect(atm2100({ emission: 10, forestChange: -10 })).toBeGreaterThan(atm2100({ emission: 10, forestChange: 10 }));
    expect(byEmission[0]).toBeLessThan(STOCKS_2020.atmosphere);
  });

  it("matches 2020: about 413 ppm rising about 2.4 ppm a year, sinks near 6 Gt C/yr", () => {
    const years = run({ emission: 10, forestChange: -10 });
    expect(years[0].ppm).toBeCloseTo(412.7, 0);
    expect(years[1].ppm - years[0].ppm).toBeGreaterThan(2);
    expect(years[1].ppm - years[0].ppm).toBeLessThan(2.8);
    const s = sinks(STATE_2020);
    expect(s.land + s.ocean).toBeCloseTo(5.9, 6);
    expect(years[0].stocks.atmosphere / GTC_PER_PPM).toBe(years[0].ppm);
  });

  it('weakens the sinks once the air stops rising', () => {
    const held = step(STATE_2020, { emission: 0, forestChange: 0, neutral: true });
    const a = sinks(STATE_2020);
    const b = sinks(held);
    expect(b.land + b.ocean).toBeLessThan(a.land + a.ocean);
  });

  it('makes the atmosphere gain exactly the net flux of a step', () => {
    const input = { emission: 12, forestChange: -5 };
    expect(step(STATE_2020, input).stocks.atmosphere - STOCKS_2020.atmosphere).toBeCloseTo(fluxes(STATE_2020, input).netToAtmosphere, 9);
  });

  it('draws wider arrows for larger fluxes and none for no flux', () => {
    expect(arrowWidth(0)).toBe(0);
    expect(arrowWidth(120)).toBeGreaterThan(arrowWidth(10));
    expect(arrowWidth(10)).toBeGreaterThan(arrowWidth(1));
  });
});
