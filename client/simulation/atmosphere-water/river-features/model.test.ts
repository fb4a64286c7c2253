import { describe, expect, it } from 'vitest';
import { FEATURES, FLOW_ARROWS, FLOW_WORDS, GAUGE, MEAN_FLOW_M3S, RIVERS, SEDIMENT_SPECKS, feature, lowerBankY, upperBankY } from './model';

describe('river sketch', () => {
  it('keeps every sediment speck and flow arrow in the water between the banks', () => {
    for (const s of SEDIMENT_SPECKS) {
      expect(s.y - s.r, `${s.x},${s.y}`).toBeGreaterThan(upperBankY(s.x));
      expect(s.y + s.r, `${s.x},${s.y}`).toBeLessThan(lowerBankY(s.x));
    }
    for (const [from, to] of FLOW_ARROWS) {
      // Downstream is to the right, as the caption says.
      expect(to).toBeGreaterThan(from);
      for (const x of [from, to]) expect(upperBankY(x) < 125 && 125 < lowerBankY(x)).toBe(true);
    }
  });

  it('marks the gauge from 3 m at the top to 0 m at the bottom, one metre every 30 units', () => {
    expect(GAUGE.labels).toEqual(['3m', '2m', '1m', '0m']);
    expect(GAUGE.length / (GAUGE.labels.length - 1)).toBe(30);
  });
});

describe('features and rivers', () => {
  it('defines the four characteristics with their units', () => {
    expect(FEATURES.map((f) => `${f.name} ${f.unit}`)).toEqual(['流量 m³/s', '水位 m', '含沙量 kg/m³', '结冰期 月']);
    expect(feature('ice').definition).toBe('河流封冻的时间长度');
  });

  it('ranks the flow words by the rivers’ mean discharge', () => {
    const byFlow = [...RIVERS].sort((a, b) => MEAN_FLOW_M3S[b[0]] - MEAN_FLOW_M3S[a[0]]);
    const ranks = byFlow.map((r) => FLOW_WORDS.indexOf(r[1]));
    expect(ranks.every((r) => r >= 0)).toBe(true);
    ranks.slice(1).forEach((r, i) => expect(r, byFlow[i + 1][0]).toBeGreaterThanOrEqual(ranks[i]));
  });

  it('gives a river with a long frozen winter a spring snowmelt flood beside the summer rain flood', () => {
    for (const [name, , level, , ice] of RIVERS) {
      if (ice === '长') expect(level, name).toMatch(/春汛.*夏汛/);
    }
  });

  it('gives ice only to the rivers north of the Qinling–Huaihe line', () => {
    const ice = Object.fromEntries(RIVERS.map((r) => [r[0], r[4]]));
    expect(ice).toEqual({ 长江: '无', 黄河: '有', 珠江: '无', 松花江: '长' });
  });
});
