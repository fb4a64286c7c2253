import { describe, expect, it } from 'vitest';
import {
  AGRICULTURAL_RENT,
  CENTRE,
  COMMUTERS,
  COMMUTER_RADIUS,
  RING_RADII,
  ZONES,
  bidRent,
  highestBidder,
  rentRows,
  ringAreas,
  zoneAtDistance,
} from './model';

describe('bid rent', () => {
  it('falls with distance from the centre for every use, steepest for the most central', () => {
    for (const z of ZONES) expect(bidRent(z, 50)).toBeLessThan(bidRent(z, 10));
    const slopes = ZONES.map((z) => z.bid.slope);
    slopes.slice(1).forEach((s, i) => expect(s).toBeLessThan(slopes[i]));
  });

  it('gives the centre the highest land rent and lowers it outward to farmland at the edge', () => {
    const rents = [0, 20, 45, 80, 120, 129].map((d) => bidRent(highestBidder(d)!, d));
    rents.slice(1).forEach((r, i) => expect(r).toBeLessThan(rents[i]));
    expect(highestBidder(131)).toBeNull();
  });

  it('puts every ring where its use outbids all others', () => {
    expect(RING_RADII).toEqual([30, 60, 110, 130]);
    for (let d = 0.5; d < 130; d += 0.5) {
      expect(highestBidder(d)?.id).toBe(zoneAtDistance(d)?.id);
    }
  });

  it('meets farmland’s rent at the city’s edge', () => {
    expect(bidRent(ZONES[3], RING_RADII[3])).toBeCloseTo(AGRICULTURAL_RENT, 9);
  });

  it('makes the residential ring the largest zone', () => {
    const areas = ringAreas();
    const residential = areas[2];
    expect(Math.max(...areas)).toBe(residential);
    expect(residential).toBeGreaterThan(areas[3]);
  });

  it('charts the bids without negative rents', () => {
    const rows = rentRows();
    expect(rows).toHaveLength(31);
    expect(rows[18].commercial).toBe(0);
    expect(rows[0]).toEqual({ distance: 0, cbd: 240, commercial: 180, residential: 108, industrial: 75 });
    expect(rows[20]).toEqual({ distance: 100, cbd: null, commercial: null, residential: 28, industrial: 25 });
  });
});

describe('rings and commuters', () => {
  it.each([
    [10, 'cbd'],
    [30, 'cbd'],
    [50, 'commercial'],
    [85, 'residential'],
    [100, 'residential'],
    [120, 'industrial'],
  ] as const)('a label or click %d units out lands in %s', (distance, id) => {
    expect(zoneAtDistance(distance)?.id).toBe(id);
  });

  it('starts the commuters on the industrial ring and runs clockwise on screen', () => {
    expect(COMMUTERS).toHaveLength(12);
    for (const c of COMMUTERS) {
      expect(Math.hypot(c.x - CENTRE.x, c.y - CENTRE.y)).toBeCloseTo(COMMUTER_RADIUS, 1);
      expect(zoneAtDistance(COMMUTER_RADIUS)?.id).toBe('industrial');
    }
    expect(COMMUTERS[0]).toEqual({ x: 374, y: 180, begin: 0 });
    // 90° clockwise from the +x axis on screen is straight down.
    expect(COMMUTERS[3]).toEqual({ x: 250, y: 304, begin: 0.36 });
  });
});
