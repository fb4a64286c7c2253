import { describe, expect, it } from 'vitest';
import { GTC_PER_PPM, STOCKS_2020, arrowWidth, balanceText, fluxes, neutralEmission, run, step, totalCarbon, type CarbonInput } from './model';

const INPUTS: CarbonInput[] = [
  { emission: 0, forestChange: 0 },
  { emission: 10, forestChange: -10 },
  { emission: 15, forestChange: -15 },
  { emission: 4, forestChange: 15 },
];

describe('carbon cycle', () => {
  it.each(INPUTS)('conserves total carbon; only the fossil stock loses what is burnt (%o)', (input) => {
    const years = run(input);
    const first = years[0].stocks;
    for (const { stocks } of years) expect(totalCarbon(stocks)).toBeCloseTo(totalCarbon(first), 6);
    const last = years[years.length - 1].stocks;
    expect(first.fossil - last.fossil).toBeCloseTo(input.emission * (years.length - 1), 6);
  });

  it('holds the atmosphere steady when emission equals the sinks, for any forest change', () => {
    for (const forestChange of [-10, 0, 12]) {
      const input = { emission: neutralEmission(forestChange), forestChange };
      const years = run(input);
      expect(fluxes(STOCKS_2020, input).netToAtmosphere).toBeCloseTo(0, 9);
      expect(years[years.length - 1].stocks.atmosphere).toBeCloseTo(STOCKS_2020.atmosphere, 6);
    }
    expect(balanceText(0)).toContain('碳中和');
  });

  it('rises faster with more emission and with more forest cleared, and falls with none', () => {
    const atm2100 = (input: CarbonInput) => run(input).at(-1)!.stocks.atmosphere;
    const byEmission = [0, 5, 10, 15].map((emission) => atm2100({ emission, forestChange: 0 }));
    for (let i = 1; i < byEmission.length; i++) expect(byEmission[i]).toBeGreaterThan(byEmission[i - 1]);
    expect(atm2100({ emission: 10, forestChange: -10 })).toBeGreaterThan(atm2100({ emission: 10, forestChange: 10 }));
    expect(byEmission[0]).toBeLessThan(STOCKS_2020.atmosphere);
  });

  it('matches 2020: about 413 ppm rising about 2.4 ppm a year at today\'s emission', () => {
    const years = run({ emission: 10, forestChange: -10 });
    expect(years[0].ppm).toBeCloseTo(412.7, 0);
    expect(years[1].ppm - years[0].ppm).toBeGreaterThan(2);
    expect(years[1].ppm - years[0].ppm).toBeLessThan(2.8);
    expect(years[0].stocks.atmosphere / GTC_PER_PPM).toBe(years[0].ppm);
  });

  it('makes the atmosphere gain exactly the net flux of a step', () => {
    const input = { emission: 12, forestChange: -5 };
    expect(step(STOCKS_2020, input).atmosphere - STOCKS_2020.atmosphere).toBeCloseTo(fluxes(STOCKS_2020, input).netToAtmosphere, 9);
  });

  it('draws wider arrows for larger fluxes and none for no flux', () => {
    expect(arrowWidth(0)).toBe(0);
    expect(arrowWidth(120)).toBeGreaterThan(arrowWidth(10));
    expect(arrowWidth(10)).toBeGreaterThan(arrowWidth(1));
  });
});
