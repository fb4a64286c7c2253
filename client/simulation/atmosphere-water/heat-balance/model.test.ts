import { describe, expect, it } from 'vitest';
import { ATMOSPHERE_BOX, ENERGY_ARROWS, GROUND_BUDGET, GROUND_TOP, PROCESSES, SOLAR_SHARES, processById, toggleProcess } from './model';

const arrow = (key: string) => ENERGY_ARROWS.find((a) => a.key === key)!;

describe('energy budget', () => {
  it('splits the incoming solar radiation into reflection, absorption and the share reaching the ground', () => {
    const total = SOLAR_SHARES.reduce((sum, id) => sum + processById(id).value, 0);
    expect(total).toBe(processById('solar').value);
    expect(SOLAR_SHARES.map((id) => processById(id).value)).toEqual([25, 19, 56]);
  });

  it('lists the six cards in order with their values', () => {
    expect(PROCESSES.map((p) => `${p.name}${p.value}`)).toEqual([
      '太阳辐射100',
      '大气反射25',
      '大气吸收19',
      '到达地面56',
      '地面辐射114',
      '大气逆辐射95',
    ]);
  });

  it('balances the ground: absorbed sunlight plus counter-radiation equals ground radiation plus the heat carried up', () => {
    const v = (id: Parameters<typeof processById>[0]) => processById(id).value;
    const income = v('surface') - GROUND_BUDGET.reflectedBySurface + v('counter');
    expect(v('ground') + GROUND_BUDGET.evaporationAndConvection).toBe(income);
    // On this base the ground emits more than the sunlight coming in, and the card says why.
    expect(v('ground')).toBeGreaterThan(v('solar'));
    expect(v('counter')).toBeLessThan(v('ground'));
    expect(processById('ground').explanation).toContain('大气逆辐射');
  });

  it('selects a card, replaces it with another and clears it on a second click', () => {
    expect(toggleProcess(null, 'counter')).toBe('counter');
    expect(toggleProcess('counter', 'ground')).toBe('ground');
    expect(toggleProcess('counter', 'counter')).toBeNull();
  });
});

describe('arrows', () => {
  it.each(ENERGY_ARROWS.map((a) => [a.key, a.heading, a] as const))('%s points %s', (_key, heading, a) => {
    // SVG y grows downward: a downward arrow ends lower on screen.
    if (heading === 'down') expect(a.y2).toBeGreaterThan(a.y1);
    else expect(a.y2).toBeLessThan(a.y1);
  });

  it('ends the surface share at the ground, starts ground radiation there and returns counter-radiation from the atmosphere', () => {
    expect(arrow('surface').y2).toBe(GROUND_TOP);
    expect(arrow('ground').y1).toBe(GROUND_TOP);
    const bottom = ATMOSPHERE_BOX.y + ATMOSPHERE_BOX.height;
    expect(arrow('ground').y2).toBeGreaterThanOrEqual(ATMOSPHERE_BOX.y);
    expect(arrow('ground').y2).toBeLessThanOrEqual(bottom);
    expect(arrow('counter').y1).toBeLessThanOrEqual(bottom);
    expect(arrow('counter').y2).toBeLessThanOrEqual(GROUND_TOP);
  });
});
