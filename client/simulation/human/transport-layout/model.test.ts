import { describe, expect, it } from 'vitest';
import { TOWNS, elevation, network, route, straightMaxGrade, summarise, townSize } from './model';

describe('transport layout', () => {
  it('every network joins all towns, and lines are never shorter than the straight distance', () => {
    for (const terrain of ['plain', 'mountain'] as const) for (const demand of [0, 50, 100]) {
      const links = network(terrain, demand);
      expect(links.length).toBeGreaterThanOrEqual(TOWNS[terrain].length - 1);
      const reached = new Set<number>([0]);
      for (let k = 0; k < links.length; k += 1) {
        for (const l of links) {
          if (reached.has(l.from) || reached.has(l.to)) {
            reached.add(l.from);
            reached.add(l.to);
          }
        }
      }
      expect(reached.size).toBe(TOWNS[terrain].length);
      for (const l of links) expect(l.lengthKm).toBeGreaterThanOrEqual(l.straightKm - 1e-9);
    }
  });

  it('plain lines run almost straight; mountain lines wind more and keep gentler grades than the straight line', () => {
    const plain = summarise(network('plain', 50));
    const mountain = summarise(network('mountain', 50));
    expect(plain.detour).toBeLessThan(1.12);
    expect(mountain.detour).toBeGreaterThan(plain.detour);
    expect(mountain.cost / mountain.lengthKm).toBeGreaterThan(plain.cost / plain.lengthKm);
    const [basin, centre] = [TOWNS.mountain[5], TOWNS.mountain[2]];
    expect(route('mountain', centre, basin).maxGrade).toBeLessThan(straightMaxGrade('mountain', centre, basin));
  });

  it('mountain lines follow the valley: they stay low', () => {
    const l = route('mountain', TOWNS.mountain[0], TOWNS.mountain[4]);
    const ends = Math.max(elevation('mountain', TOWNS.mountain[4].x, TOWNS.mountain[4].y), elevation('mountain', TOWNS.mountain[0].x, TOWNS.mountain[0].y));
    for (const p of l.path) expect(elevation('mountain', p.x, p.y)).toBeLessThan(ends + 150);
  });

  it('more demand adds lines, and towns grow with the lines that reach them', () => {
    for (const terrain of ['plain', 'mountain'] as const) {
      const low = network(terrain, 0);
      const high = network(terrain, 100);
      expect(high.length).toBeGreaterThan(low.length);
      const total = (links: typeof low) => TOWNS[terrain].reduce((s, t, i) => s + townSize(t, i, links), 0);
      expect(total(high)).toBeGreaterThan(total(low));
    }
  });
});
