import { describe, expect, it } from 'vitest';
import { DRY_LAPSE, MOIST_LAPSE, dewPoint, foehn, relativeHumidity, valleyGround, valleyLoops, valleyState } from './model';

describe('valley and mountain breezes', () => {
  it.each([
    [10, 'valley'],
    [14, 'valley'],
    [17, 'valley'],
    [22, 'mountain'],
    [2, 'mountain'],
    [5, 'mountain'],
    [8, 'calm'],
    [20, 'calm'],
  ] as const)('at %i:00 the slope wind is %s', (hour, wind) => {
    expect(valleyState(hour).wind).toBe(wind);
  });

  it('the slope legs run up by day and down at night, on the valley side of the ground', () => {
    for (const [hour, rises] of [[14, true], [3, false]] as const) {
      for (const loop of valleyLoops(valleyState(hour).wind)) {
        const slope = rises ? loop.slice(0, 4) : loop.slice(-4);
        const first = slope[0];
        const last = slope[slope.length - 1];
        expect(last.z > first.z).toBe(rises);
        for (const p of loop) expect(p.z).toBeGreaterThan(valleyGround(p.x));
      }
    }
  });

  it('cold air pools and the valley is inverted only at night, deepening towards dawn', () => {
    expect(valleyState(14).coldPool).toBe(0);
    expect(valleyState(14).inversion).toBeGreaterThan(0);
    expect(valleyState(4).coldPool).toBeGreaterThan(valleyState(22).coldPool);
    expect(valleyState(4).inversion).toBeLessThan(0);
    expect(valleyState(4).nightRain).toBe(true);
    for (let h = 9; h <= 19; h++) expect(valleyState(h).nightRain).toBe(false);
  });
});

describe('föhn', () => {
  it('humidity and dew point agree', () => {
    expect(relativeHumidity(20, dewPoint(20, 70))).toBeCloseTo(70, 6);
  });

  it.each([
    [20, 80, 3000],
    [25, 60, 4000],
    [10, 95, 1500],
  ])('base %d °C, %d %%, ridge %d m: the lee side is warmer and drier at every height', (baseTemp, baseHumidity, ridgeM) => {
    const s = foehn({ baseTemp, baseHumidity, ridgeM });
    expect(s.raining).toBe(true);
    for (let z = 0; z < ridgeM; z += 250) {
      expect(s.leeward(z).t).toBeGreaterThan(s.windward(z).t);
      expect(s.leeward(z).rh).toBeLessThan(s.windward(z).rh);
    }
    // Each metre above the cloud base lost MOIST_LAPSE on the way up and gains DRY_LAPSE on the way down.
    expect(s.warming).toBeCloseTo(((DRY_LAPSE - MOIST_LAPSE) * (ridgeM - s.cloudBase)) / 100, 6);
  });

  it('rising unsaturated air cools at the dry rate, saturated air more slowly', () => {
    const s = foehn({ baseTemp: 24, baseHumidity: 50, ridgeM: 4000 });
    expect(s.windward(0).t - s.windward(500).t).toBeCloseTo(5 * DRY_LAPSE, 6);
    const above = s.cloudBase + 100;
    expect(s.windward(above).t - s.windward(above + 500).t).toBeCloseTo(5 * MOIST_LAPSE, 6);
    expect(s.windward(above).rh).toBeCloseTo(100, 6);
  });

  it('a ridge below the condensation level gives no föhn warming', () => {
    const s = foehn({ baseTemp: 25, baseHumidity: 40, ridgeM: 1000 });
    expect(s.raining).toBe(false);
    expect(s.warming).toBeCloseTo(0, 6);
  });

  it('a higher ridge or moister air gives a warmer föhn', () => {
    const w = (baseHumidity: number, ridgeM: number) => foehn({ baseTemp: 20, baseHumidity, ridgeM }).warming;
    expect(w(80, 4000)).toBeGreaterThan(w(80, 2500));
    expect(w(95, 3000)).toBeGreaterThan(w(60, 3000));
  });
});
