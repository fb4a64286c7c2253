import {
  MOONS,
  MOON_MAX_STEP,
  PLANETS,
  SCALE_MODES,
  SUN_RADIUS_KM,
  KNOWN_PLANET_MOONS,
  KNOWN_PLANET_MOONS_ROUNDED,
  SOLAR_FIGURES,
  SUN_BAR,
  axisRatio,
  UNITS_PER_AU,
  YEARS_PER_FRAME,
  beltRadii,
  bodySize,
  distanceAu,
  distanceBars,
  keplerFirstLawText,
  keplerRatio,
  moonOffset,
  moonOrbitRadius,
  moonStep,
  moonsOf,
  nextScaleMode,
  orbitLine,
  orbitSemiMajor,
  planetEdge,
  planetPosition,
  sizeBars,
  sunSize,
  volumeText,
  type Planet,
} from './model';

const byName = (name: string) => PLANETS.find((p) => p.name === name) as Planet;
const radius = ([x, y, z]: number[]) => Math.hypot(x, y, z);

/** y component of r × v (v by a small step in T): positive is counter-clockwise seen from +y. */
function spinY(planet: Planet, T: number): number {
  const [x, , z] = planetPosition(planet, planet.semiMajor, T);
  const [x2, , z2] = planetPosition(planet, planet.semiMajor, T + planet.period / 1000);
  return z * (x2 - x) - x * (z2 - z);
}

describe('planet motion', () => {
  it('stands every planet at perihelion on +x at T = 0', () => {
    for (const p of PLANETS) {
      const [x, y, z] = planetPosition(p, p.semiMajor, 0);
      expect(x).toBeCloseTo(p.semiMajor * (1 - p.eccentricity), 9);
      expect(Math.abs(y) + Math.abs(z)).toBeLessThan(1e-12);
    }
    expect(planetPosition(byName('水星'), 0.38, 0)[0]).toBeCloseTo(0.302, 3);
  });

  it.each(PLANETS.map((p) => [p.name, p] as const))('moves %s counter-clockwise seen from above the north', (_, planet) => {
    for (const f of [0, 0.2, 0.5, 0.8]) expect(spinY(planet, f * planet.period)).toBeGreaterThan(0);
  });

  it('keeps the Sun at a focus: 水星 ranges from a(1 − e) to a(1 + e) and stays on its orbit line', () => {
    const mercury = byName('水星');
    const distances = Array.from({ length: 200 }, (_, k) => radius(planetPosition(mercury, 0.38, (k / 200) * mercury.period)));
    expect(Math.min(...distances)).toBeCloseTo(0.38 * (1 - 0.2056), 3);
    expect(Math.max(...distances)).toBeCloseTo(0.38 * (1 + 0.2056), 3);
    const line = orbitLine(mercury, 0.38);
    const [x, y, z] = planetPosition(mercury, 0.38, 0.37 * mercury.period);
    const nearest = Math.min(...line.map(([lx, ly, lz]) => Math.hypot(lx - x, ly - y, lz - z)));
    expect(nearest).toBeLessThan((2 * Math.PI * 0.38) / 256);
  });

  it('moves a circular orbit round the Sun at a constant distance', () => {
    const circle = { ...byName('金星'), eccentricity: 0 };
    for (const f of [0.1, 0.4, 0.9]) expect(radius(planetPosition(circle, 0.67, f * circle.period))).toBeCloseTo(0.67, 9);
  });

  it.each([
    ['地球', 125],
    ['水星', 30],
    ['海王星', 20600],
  ])('takes %s round in %i frames at speed 1', (name, frames) => {
    expect(byName(name).period / YEARS_PER_FRAME).toBeCloseTo(frames, 0);
  });

  it('has the planets in order from the Sun, each slower than the one inside it, in every mode', () => {
    for (const mode of SCALE_MODES) {
      const axes = PLANETS.map((p) => orbitSemiMajor(mode, p));
      expect(axes).toEqual([...axes].sort((a, b) => a - b));
    }
    const periods = PLANETS.map((p) => p.period);
    expect(periods).toEqual([...periods].sort((a, b) => a - b));
  });

  it.each(PLANETS.map((p) => [p.name, p] as const))('obeys Kepler’s third law for %s: T²/a³ ≈ 1 year²/AU³', (_, planet) => {
    expect(Math.abs(keplerRatio(planet) - 1)).toBeLessThan(0.03);
  });

  it('draws true distances in the true-distance mode, so the drawn axes keep T² ∝ a³', () => {
    const earthA = orbitSemiMajor('real-distance', byName('地球'));
    for (const p of PLANETS) {
      const ratio = orbitSemiMajor('real-distance', p) / earthA;
      expect(ratio).toBeCloseTo(distanceAu(p), 9);
      expect(Math.abs(p.period ** 2 / ratio ** 3 - 1)).toBeLessThan(0.03);
    }
    expect(orbitSemiMajor('real-distance', byName('海王星')) / UNITS_PER_AU).toBeCloseTo(30.05, 2);
  });
});

describe('sizes', () => {
  it.each(SCALE_MODES)('draws the Sun larger than every planet, rings included (%s)', (mode) => {
    for (const p of PLANETS) {
      expect(sunSize(mode)).toBeGreaterThan(bodySize(mode, p.radiusKm));
      expect(sunSize(mode)).toBeGreaterThan(planetEdge(mode, p));
    }
  });

  it.each(SCALE_MODES)('keeps the planets’ size order (%s)', (mode) => {
    const sizes = PLANETS.map((p) => bodySize(mode, p.radiusKm));
    const order = (values: number[]) => values.map((_, i) => i).sort((a, b) => values[a] - values[b]);
    expect(order(sizes)).toEqual(order(PLANETS.map((p) => p.radiusKm)));
  });

  it('draws true size ratios in the true-size mode, with every orbit outside the Sun', () => {
    const earth = bodySize('real-size', 6371);
    expect(bodySize('real-size', 69911) / earth).toBeCloseTo(69911 / 6371, 9);
    expect(sunSize('real-size') / earth).toBeCloseTo(SUN_RADIUS_KM / 6371, 9);
    for (const mode of SCALE_MODES) {
      for (const p of PLANETS) {
        expect(orbitSemiMajor(mode, p) * (1 - p.eccentricity) - bodySize(mode, p.radiusKm)).toBeGreaterThan(sunSize(mode));
      }
    }
  });

  it('rings all four giants and no rocky planet', () => {
    expect(PLANETS.filter((p) => p.ring).map((p) => p.name)).toEqual(['木星', '土星', '天王星', '海王星']);
  });

  it('tilts the Earth’s axis 23.4° and lays Uranus on its side', () => {
    expect(byName('地球').axialTilt).toBeCloseTo(23.4, 0);
    expect(byName('天王星').axialTilt).toBeGreaterThan(90);
  });
});

describe('belts', () => {
  it.each(SCALE_MODES)('puts the asteroid belt between Mars and Jupiter and the Kuiper belt beyond Neptune (%s)', (mode) => {
    const [aIn, aOut] = beltRadii(mode, 'asteroid');
    const mars = byName('火星');
    const jupiter = byName('木星');
    expect(aIn).toBeGreaterThan(orbitSemiMajor(mode, mars) * (1 + mars.eccentricity));
    expect(aOut).toBeLessThan(orbitSemiMajor(mode, jupiter) * (1 - jupiter.eccentricity));
    const neptune = byName('海王星');
    expect(beltRadii(mode, 'kuiper')[0]).toBeGreaterThanOrEqual(orbitSemiMajor(mode, neptune) * (1 - neptune.eccentricity) - 1e-9);
  });
});

describe('moons', () => {
  it.each(SCALE_MODES)('circle outside their planets and their rings (%s)', (mode) => {
    for (const m of MOONS) {
      const planet = byName(m.planet);
      expect(moonOrbitRadius(mode, m) - bodySize(mode, m.radiusKm)).toBeGreaterThan(planetEdge(mode, planet));
      expect(planetEdge(mode, planet)).toBeGreaterThanOrEqual(bodySize(mode, planet.radiusKm));
    }
  });

  it.each(SCALE_MODES)('go round faster the closer they are (%s)', (mode) => {
    for (const p of PLANETS) {
      const moons = moonsOf(p.name).sort((a, b) => Math.abs(a.period) - Math.abs(b.period));
      const radii = moons.map((m) => moonOrbitRadius(mode, m));
      expect(radii).toEqual([...radii].sort((a, b) => a - b));
    }
  });

  it('keep each planet’s moon system clear of its neighbours’ orbits in the schematic model', () => {
    PLANETS.forEach((p, i) => {
      const reach = Math.max(0, ...moonsOf(p.name).map((m) => moonOrbitRadius('normal', m)));
      const inner = PLANETS[i - 1];
      const outer = PLANETS[i + 1];
      if (inner) expect(p.semiMajor * (1 - p.eccentricity) - reach).toBeGreaterThan(inner.semiMajor * (1 + inner.eccentricity));
      if (outer) expect(p.semiMajor * (1 + p.eccentricity) + reach).toBeLessThan(outer.semiMajor * (1 - outer.eccentricity));
    });
  });

  it('turn prograde (counter-clockwise from above), 海卫一 retrograde', () => {
    for (const m of MOONS) {
      const step = moonStep(m.period, 1);
      expect(Math.sign(step)).toBe(m.name === '海卫一' ? -1 : 1);
      const [x, , z] = moonOffset(0.3, 1);
      const [x2, , z2] = moonOffset(0.3 + step, 1);
      expect(Math.sign(z * (x2 - x) - x * (z2 - z))).toBe(Math.sign(step));
    }
  });

  it('never step far enough per frame to strobe, and keep true relative rates when slow', () => {
    for (const m of MOONS) for (const speed of [0.1, 1, 5]) expect(Math.abs(moonStep(m.period, speed))).toBeLessThanOrEqual(MOON_MAX_STEP);
    const moon = MOONS.find((m) => m.name === '月球')!;
    const callisto = MOONS.find((m) => m.name === '木卫四')!;
    expect(moonStep(moon.period, 0.1) / moonStep(callisto.period, 0.1)).toBeCloseTo(callisto.period / moon.period, 9);
    expect(moonStep(0, 1)).toBeGreaterThan(0);
  });

  it('agree with the planet cards', () => {
    expect(byName('海王星').cardInfo).toContain(`${byName('海王星').moonsCount}颗已知卫星`);
    expect(byName('木星').cardInfo).toContain(`${byName('木星').moonsCount}颗已知卫星`);
    for (const p of PLANETS) expect(moonsOf(p.name).length).toBeLessThanOrEqual(p.moonsCount);
  });
});

describe('texts and comparison bars', () => {
  it('gives the Earth its sidereal day', () => {
    expect(byName('地球').dayLength).toBe('23小时56分');
  });

  it('calls every planet’s orbit near-circular, with its b/a and the Sun’s offset from the centre', () => {
    for (const p of PLANETS) {
      expect(axisRatio(p.eccentricity)).toBeGreaterThan(0.97);
      expect(keplerFirstLawText(p.eccentricity)).toContain('轨道接近圆形');
      expect(keplerFirstLawText(p.eccentricity)).not.toContain('较扁');
    }
    expect(keplerFirstLawText(0.2056)).toContain('b/a=0.979');
    expect(keplerFirstLawText(0.2056)).toContain('太阳偏离椭圆中心20.6%个半长轴');
  });

  it('labels the distance bars in AU and millions of km, the inner two at the 3 % minimum', () => {
    const bars = distanceBars();
    expect(bars[0].label).toBe('0.39 AU (58 百万km)');
    expect(bars[2].label).toBe('1.00 AU (150 百万km)');
    expect(bars[7].label).toBe('30.05 AU (4495 百万km)');
    expect([bars[0].widthPercent, bars[1].widthPercent]).toEqual([3, 3]);
    expect(bars[7].widthPercent).toBe(100);
  });

  it('draws the size bars on the Sun’s scale: the Sun’s bar is the longest, Jupiter’s a tenth of it', () => {
    const bars = sizeBars();
    expect(bars[2].label).toBe('平均直径 12,742 km');
    expect(SUN_BAR.label).toBe('平均直径 1,392,680 km');
    for (const bar of bars) expect(bar.widthPercent).toBeLessThan(SUN_BAR.widthPercent);
    expect(bars[4].widthPercent / SUN_BAR.widthPercent).toBeCloseTo(69911 / SUN_RADIUS_KM, 9);
  });

  it('names the equatorial diameter in the fact panel, so it may differ from the mean diameter of the bars', () => {
    for (const p of PLANETS) expect(p.realDiameter).toMatch(/\(赤道\)$/);
  });

  it('counts the known moons the same way in the planet rows and the figures', () => {
    expect(KNOWN_PLANET_MOONS).toBeGreaterThanOrEqual(KNOWN_PLANET_MOONS_ROUNDED);
    expect(SOLAR_FIGURES.find(([k]) => k === '行星的已知卫星')?.[1]).toBe(`${KNOWN_PLANET_MOONS_ROUNDED}+颗`);
    expect(byName('土星').moonsCount).toBeGreaterThan(270);
    expect(byName('土星').cardInfo).toContain(`${byName('土星').moonsCount}颗已知卫星`);
  });

  it('gives the volumes in Earths', () => {
    expect(PLANETS.map(volumeText)).toEqual(['0.06x', '0.86x', '1.00x', '0.15x', '1321.34x', '763.59x', '63.09x', '57.72x']);
  });

  it('cycles the scale modes', () => {
    expect([nextScaleMode('normal'), nextScaleMode('real-size'), nextScaleMode('real-distance')]).toEqual([
      'real-size',
      'real-distance',
      'normal',
    ]);
  });
});
