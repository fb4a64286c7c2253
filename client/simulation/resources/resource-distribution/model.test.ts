import { describe, expect, it } from 'vitest';
import { REGIONS, RESOURCES, distribution, northSouth, wholeShares } from './model';

describe('resource distribution', () => {
  it.each([
    [[1, 1, 1]],
    [[2, 2, 2, 2, 2, 2, 2]],
    [[0.001, 5, 99]],
    [[10650, 795]],
  ])('whole shares of %o sum to 100 and lie within one point of the exact share', (values) => {
    const shares = wholeShares(values);
    const total = values.reduce((a, v) => a + v, 0);
    expect(shares.reduce((a, v) => a + v, 0)).toBe(100);
    shares.forEach((s, i) => expect(Math.abs(s - (100 * values[i]) / total)).toBeLessThan(1));
  });

  it('nothing to share gives zeros', () => {
    expect(wholeShares([0, 0])).toEqual([0, 0]);
  });

  it.each(RESOURCES.map((r) => r.key))('%s: regional shares, population shares and the north–south split each sum to 100', (key) => {
    const d = distribution(key);
    expect(d.reduce((a, v) => a + v.share, 0)).toBe(100);
    expect(d.reduce((a, v) => a + v.populationShare, 0)).toBe(100);
    const ns = northSouth(key);
    expect(ns.northShare + ns.southShare).toBe(100);
    expect(ns.northPopulation + ns.southPopulation).toBe(100);
    // The national per-capita amount is the population-weighted mean of the regions'.
    const pop = REGIONS.reduce((a, r) => a + r.population, 0);
    expect(d.reduce((a, v) => a + (v.perCapitaIndex * v.region.population) / pop, 0)).toBeCloseTo(100, 9);
  });

  it('water is plentiful in the south and scarce in the north; cropland the other way round', () => {
    expect(northSouth('water').southShare).toBeGreaterThan(75);
    expect(northSouth('land').northShare).toBeGreaterThan(northSouth('land').northPopulation);
    expect(northSouth('water').northShare).toBeLessThan(northSouth('water').northPopulation);
  });

  it('coal lies mostly in the north and west; the east holds many people but little of it', () => {
    const coal = Object.fromEntries(distribution('coal').map((v) => [v.region.key, v]));
    expect(coal.north.share + coal.northwest.share).toBeGreaterThan(70);
    expect(coal.east.populationShare).toBeGreaterThan(coal.east.share * 3);
  });

  it('a large total can be a small per-capita amount: 华东 water', () => {
    const east = distribution('water').find((v) => v.region.key === 'east');
    expect(east?.share).toBeGreaterThan(15);
    expect(east?.perCapitaIndex).toBeLessThan(100);
  });

  it('the tile map covers its 5 × 4 grid once', () => {
    const cells = new Set<string>();
    for (const { tile } of REGIONS)
      for (let c = tile.col; c < tile.col + tile.cols; c += 1)
        for (let r = tile.row; r < tile.row + tile.rows; r += 1) {
          const key = `${c},${r}`;
          expect(cells.has(key)).toBe(false);
          cells.add(key);
        }
    expect(cells.size).toBe(20);
  });
});
