import { describe, expect, it } from 'vitest';
import {
  EARTHQUAKES,
  MAGNITUDE_CLASSES,
  bubbleArea,
  bubbleLegend,
  bubbleRadius,
  coordinatesText,
  countTick,
  deathDomain,
  deathsText,
  filterQuakes,
  frequencyBars,
  frequencyDomain,
  frequencyTicks,
  magnitudeDisc,
  parseAnnualCount,
  quakeByName,
} from './model';

describe('annual counts', () => {
  it.each([
    ['约10万次/年', 100_000],
    ['约1万次/年', 10_000],
    ['约1000次/年', 1000],
    ['约100次/年', 100],
    ['约18次/年', 18],
    ['约1次/年', 1],
    ['约1.5万次/年', 15_000],
    ['12次/年', 12],
    ['很多', null],
    ['约次/年', null],
  ])('reads %s as %s', (text, count) => {
    expect(parseAnnualCount(text)).toBe(count);
  });

  it('draws every class on a log axis whose floor lies a decade under the rarest', () => {
    const bars = frequencyBars();
    expect(bars.map((b) => [b.label, b.count])).toEqual(MAGNITUDE_CLASSES.map((c, i) => [c.label, [100_000, 10_000, 1000, 100, 18, 1][i]]));
    const [low, high] = frequencyDomain(bars);
    expect(low).toBe(0.1);
    expect(high).toBeGreaterThan(100_000);
    // Every bar spans at least one decade above the floor.
    for (const b of bars) expect(Math.log10(b.count / low)).toBeGreaterThanOrEqual(1);
    expect(frequencyTicks([low, high]).map(countTick)).toEqual(['1', '10', '100', '1000', '1万', '10万']);
  });

  it('leaves out a class whose count cannot be read', () => {
    expect(frequencyBars([...MAGNITUDE_CLASSES, { label: '9.0+', countText: '极少', damage: '' }])).toHaveLength(6);
  });
});

describe('earthquake records', () => {
  it.each([
    ['all', 10],
    ['china', 6],
    ['world', 4],
  ] as const)('the %s filter keeps %d earthquakes', (filter, count) => {
    expect(filterQuakes(filter)).toHaveLength(count);
  });

  it('splits the records into China (eq1–eq6) and the world (eq7–eq10)', () => {
    expect(filterQuakes('china').map((q) => q.id)).toEqual(['eq1', 'eq2', 'eq3', 'eq4', 'eq5', 'eq6']);
    expect(filterQuakes('world').map((q) => q.id)).toEqual(['eq7', 'eq8', 'eq9', 'eq10']);
  });

  it('sizes the bubbles over the plotted death tolls: 玛多 smallest, 唐山 largest', () => {
    const domain = deathDomain(EARTHQUAKES);
    const areas = EARTHQUAKES.map((q) => bubbleArea(q.deaths, domain));
    expect(areas[4]).toBe(50);
    expect(areas[5]).toBe(500);
    expect(Math.min(...areas)).toBe(areas[4]);
    const world = filterQuakes('world');
    expect(bubbleArea(6000, deathDomain(world))).toBe(50);
  });

  it('finds the clicked bubble’s record, or the first one', () => {
    expect(quakeByName('智利').id).toBe('eq10');
    expect(quakeByName('火星').id).toBe('eq1');
    expect(quakeByName(undefined).id).toBe('eq1');
  });

  it.each([
    ['eq1', '8.0', '31°N 103.4°E', '69,227'],
    ['eq3', '7.1', '33.1°N 96.6°E', '2,698'],
    ['eq10', '9.5', '38.2°S 73°W', '6,000'],
  ])('%s reads %s in the disc, %s and %s killed', (id, disc, coords, deaths) => {
    const q = EARTHQUAKES.find((e) => e.id === id)!;
    expect(magnitudeDisc(q.magnitude)).toBe(disc);
    expect(coordinatesText(q)).toBe(coords);
    expect(deathsText(q.deaths, 'en-US')).toBe(deaths);
  });
});

describe('coordinates and size key', () => {
  it('writes every coordinate with the hemisphere its sign stands for, never a bare sign', () => {
    for (const q of EARTHQUAKES) {
      const [lat, lon] = coordinatesText(q).split(' ');
      expect(lat.endsWith(q.latitude < 0 ? 'S' : 'N')).toBe(true);
      expect(lon.endsWith(q.longitude < 0 ? 'W' : 'E')).toBe(true);
      expect(parseFloat(lat)).toBe(Math.abs(q.latitude));
      expect(parseFloat(lon)).toBe(Math.abs(q.longitude));
      expect(coordinatesText(q)).not.toMatch(/[−-]/);
    }
  });

  it('keys the bubble sizes with the same radii the chart draws, growing with the death toll', () => {
    for (const filter of ['all', 'china', 'world'] as const) {
      const domain = deathDomain(filterQuakes(filter));
      const key = bubbleLegend(domain);
      expect(key[0].deaths).toBe(domain[0]);
      expect(key[key.length - 1].deaths).toBe(domain[1]);
      for (const k of key) expect(k.r).toBeCloseTo(bubbleRadius(bubbleArea(k.deaths, domain)), 9);
      for (let i = 1; i < key.length; i += 1) expect(key[i].r).toBeGreaterThan(key[i - 1].r);
    }
  });
});
