import { describe, expect, it } from 'vitest';
import {
  FLOW_MAX_TOE_X,
  HOUSE_START_X,
  RISK_DEFAULTS,
  TERRAIN,
  debrisFlow,
  groundZ,
  houses,
  riskIndex,
  riskLevel,
  riskText,
  type RiskInputs,
  type RiskKey,
} from './model';

const LEVELS = [0, 10, 35, 50, 80, 100];
const grid = (): RiskInputs[] =>
  LEVELS.flatMap((hazard) => LEVELS.flatMap((exposure) => LEVELS.flatMap((vulnerability) => LEVELS.map((capacity) => ({ hazard, exposure, vulnerability, capacity })))));

describe('disaster risk index', () => {
  it('is 0 without a hazard and without exposure, whatever the other factors', () => {
    for (const inputs of grid()) {
      if (inputs.hazard === 0 || inputs.exposure === 0) expect(riskIndex(inputs), JSON.stringify(inputs)).toBe(0);
    }
    expect(riskText({ hazard: 0, exposure: 0, vulnerability: 0, capacity: 0 })).toBe('0');
    expect(riskLevel(0)).toBe('无风险');
  });

  it.each<[RiskKey, 1 | -1]>([
    ['hazard', 1],
    ['exposure', 1],
    ['vulnerability', 1],
    ['capacity', -1],
  ])('moves with %s in direction %d and stays within 0-100', (key, sign) => {
    for (const inputs of grid()) {
      const lower = riskIndex(inputs);
      const higher = riskIndex({ ...inputs, [key]: Math.min(100, inputs[key] + 10) });
      expect(sign * (higher - lower), JSON.stringify(inputs)).toBeGreaterThanOrEqual(0);
      expect(lower).toBeGreaterThanOrEqual(0);
      expect(lower).toBeLessThanOrEqual(100);
    }
    // Strictly so where the other factors are present.
    const mid: RiskInputs = { hazard: 50, exposure: 50, vulnerability: 50, capacity: 50 };
    expect(sign * (riskIndex({ ...mid, [key]: 60 }) - riskIndex(mid))).toBeGreaterThan(0);
  });

  it('reaches 100 only with full hazard, exposure and vulnerability and no capacity; capacity never removes all risk', () => {
    expect(riskIndex({ hazard: 100, exposure: 100, vulnerability: 100, capacity: 0 })).toBe(100);
    expect(riskIndex({ hazard: 100, exposure: 100, vulnerability: 100, capacity: 100 })).toBeGreaterThan(0);
    expect(riskText(RISK_DEFAULTS)).toBe('18');
  });
});

describe('disaster scene', () => {
  it('runs the debris flow on the ground, downhill from its source, and stops short of the houses', () => {
    expect(debrisFlow(0)).toBeNull();
    for (const hazard of [1, 30, 70, 100]) {
      const flow = debrisFlow(hazard)!;
      flow.bed.forEach((p, i) => {
        expect(p.z).toBeCloseTo(groundZ(p.x), 9);
        expect(flow.top[i].z).toBeGreaterThanOrEqual(p.z);
        expect(flow.top[i].z - p.z).toBeLessThanOrEqual(flow.depth + 1e-9);
        if (i > 0) {
          expect(p.x).toBeGreaterThan(flow.bed[i - 1].x);
          expect(p.z).toBeLessThanOrEqual(flow.bed[i - 1].z);
        }
      });
      expect(flow.bed[flow.bed.length - 1].x).toBeLessThanOrEqual(FLOW_MAX_TOE_X);
    }
    expect(FLOW_MAX_TOE_X).toBeLessThan(HOUSE_START_X);
    expect(debrisFlow(100)!.bed.at(-1)!.x).toBeGreaterThan(debrisFlow(30)!.bed.at(-1)!.x);
  });

  it.each([
    [0, 0],
    [5, 1],
    [12.5, 1],
    [58, 5],
    [100, 8],
  ])('draws exposure %d (%) as %d houses standing side by side on the ground', (exposure, count) => {
    const row = houses(exposure);
    expect(row).toHaveLength(count);
    row.forEach((h, i) => {
      expect(h.z).toBe(groundZ(h.x));
      expect(groundZ(h.x + h.width)).toBe(h.z);
      if (i > 0) expect(h.x).toBeGreaterThan(row[i - 1].x + row[i - 1].width);
    });
    expect(Math.max(0, ...row.map((h) => h.x + h.width))).toBeLessThanOrEqual(TERRAIN.at(-1)![0]);
  });
});
