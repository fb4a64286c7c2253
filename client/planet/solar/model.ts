/**
 * The solar system scene as numbers. Scene axes: y points to the ecliptic
 * north, orbits lie near the x–z plane, and every body goes round
 * counter-clockwise seen from above (+y), as the planets do seen from above
 * the Sun's north pole.
 */
import { formatFixed } from '../../lib/format';

export type ScaleMode = 'normal' | 'real-size' | 'real-distance';
export const SCALE_MODES: readonly ScaleMode[] = ['normal', 'real-size', 'real-distance'];
export const SCALE_MODE_LABELS: Record<ScaleMode, string> = { normal: '示意模式', 'real-size': '真实大小', 'real-distance': '真实距离' };
export const SCALE_MODE_NOTES: Record<ScaleMode, string> = {
  normal: '示意模式：天体大小按半径平方根压缩，轨道距离为示意',
  'real-size': '真实大小：太阳与行星半径按真实比例，轨道距离为示意',
  'real-distance': '真实距离：轨道半长轴按真实比例，天体大小为示意',
};

export function nextScaleMode(mode: ScaleMode): ScaleMode {
  return SCALE_MODES[(SCALE_MODES.indexOf(mode) + 1) % SCALE_MODES.length];
}

/** A planet's ring in its equator plane, radii in planet radii. */
export interface Ring {
  inner: number;
  outer: number;
  opacity: number;
}

export interface Planet {
  name: string;
  color: string;
  /** Semi-major axis of the schematic model, scene units. */
  semiMajor: number;
  eccentricity: number;
  /** Orbital period, years. */
  period: number;
  /** Orbital inclination, degrees. */
  inclination: number;
  type: '类地行星' | '气态巨行星' | '冰巨星';
  /** Angle between the spin axis and the orbit's north, degrees (over 90: turning backwards). */
  axialTilt: number;
  /** Every giant has rings: bright for Saturn, faint for the others. */
  ring: Ring | null;
  /** Mean radius and mean distance from the Sun, km. */
  radiusKm: number;
  distanceKm: number;
  realDiameter: string;
  realDistance: string;
  mass: string;
  dayLength: string;
  yearLength: string;
  moonsCount: number;
  /** Sentence of the fact panel. */
  info: string;
  /** Sentence of the planet card. */
  cardInfo: string;
}

const deg = Math.PI / 180;

export const PLANETS: readonly Planet[] = [
  {
    name: '水星', axialTilt: 0.03, color: '#b0b0b0', semiMajor: 0.38, eccentricity: 0.2056, period: 0.24, inclination: 7, type: '类地行星', ring: null,
    radiusKm: 2439.7, distanceKm: 57_900_000, realDiameter: '4,879km(赤道)', realDistance: '5,790万km(0.39AU)', mass: '3.30×10²³kg',
    dayLength: '58.6天', yearLength: '88天', moonsCount: 0,
    info: '距太阳最近，无大气层，表面温差极大(-180°C~430°C)',
    cardInfo: '距太阳最近(0.39AU)，表面温差极大(-180~430°C)，无大气层，自转周期59天。',
  },
  {
    name: '金星', axialTilt: 177.4, color: '#e8cda0', semiMajor: 0.67, eccentricity: 0.0068, period: 0.62, inclination: 3.4, type: '类地行星', ring: null,
    radiusKm: 6051.8, distanceKm: 108_200_000, realDiameter: '12,104km(赤道)', realDistance: '1.082亿km(0.72AU)', mass: '4.87×10²⁴kg',
    dayLength: '243天(逆)', yearLength: '225天', moonsCount: 0,
    info: '最亮的行星，逆向自转，表面温度~465°C，浓密CO₂大气',
    cardInfo: '逆向自转，表面~465°C，浓密CO₂大气(气压92倍地球)，最亮的行星。',
  },
  {
    // The rotation period is the sidereal day (23 h 56 min 4 s), as on the Earth page.
    name: '地球', axialTilt: 23.44, color: '#4a90d9', semiMajor: 0.93, eccentricity: 0.0167, period: 1, inclination: 0, type: '类地行星', ring: null,
    radiusKm: 6371, distanceKm: 149_600_000, realDiameter: '12,756km(赤道)', realDistance: '1.496亿km(1AU)', mass: '5.97×10²⁴kg',
    dayLength: '23小时56分', yearLength: '365.26天', moonsCount: 1,
    info: '唯一已知存在生命的行星，拥有液态水和适中的温度',
    cardInfo: '距太阳1AU，唯一已知生命行星，拥有液态水和适中的温度，有磁场保护。',
  },
  {
    name: '火星', axialTilt: 25.19, color: '#c1440e', semiMajor: 1.31, eccentricity: 0.0934, period: 1.88, inclination: 1.85, type: '类地行星', ring: null,
    radiusKm: 3389.5, distanceKm: 227_900_000, realDiameter: '6,792km(赤道)', realDistance: '2.279亿km(1.52AU)', mass: '6.42×10²³kg',
    dayLength: '24.6小时', yearLength: '687天', moonsCount: 2,
    info: '红色星球，奥林帕斯山~21km(太阳系最高)，可能存在地下水冰',
    cardInfo: '红色星球，奥林帕斯山~21km(太阳系最高)，可能存在地下水冰和生命痕迹。',
  },
  {
    name: '木星', axialTilt: 3.13, color: '#c8b49a', semiMajor: 2.2, eccentricity: 0.0489, period: 11.86, inclination: 1.3, type: '气态巨行星',
    ring: { inner: 1.4, outer: 1.8, opacity: 0.18 },
    radiusKm: 69911, distanceKm: 778_500_000, realDiameter: '142,984km(赤道)', realDistance: '7.786亿km(5.20AU)', mass: '1.90×10²⁷kg',
    dayLength: '9.9小时', yearLength: '11.86年', moonsCount: 95,
    info: '太阳系最大行星，体积是地球的1300倍，有大红斑风暴',
    cardInfo: '太阳系最大，体积=1300个地球，大红斑风暴已持续数百年，有95颗已知卫星。',
  },
  {
    name: '土星', axialTilt: 26.73, color: '#e8d191', semiMajor: 3.1, eccentricity: 0.0565, period: 29.46, inclination: 2.49, type: '气态巨行星',
    ring: { inner: 1.24, outer: 2.27, opacity: 0.55 },
    radiusKm: 58232, distanceKm: 1_434_000_000, realDiameter: '120,536km(赤道)', realDistance: '14.34亿km(9.58AU)', mass: '5.68×10²⁶kg',
    dayLength: '10.7小时', yearLength: '29.46年', moonsCount: 274,
    info: '著名光环系统，密度比水小，有274颗已知卫星(含土卫六)，为行星之最',
    cardInfo: '著名光环系统，密度比水小(可浮于水面)，有274颗已知卫星(含土卫六)，为行星之最。',
  },
  {
    name: '天王星', axialTilt: 97.77, color: '#7ec8e3', semiMajor: 4.4, eccentricity: 0.0457, period: 84.01, inclination: 0.77, type: '冰巨星',
    ring: { inner: 1.6, outer: 2.0, opacity: 0.3 },
    radiusKm: 25362, distanceKm: 2_871_000_000, realDiameter: '51,118km(赤道)', realDistance: '28.71亿km(19.22AU)', mass: '8.68×10²⁵kg',
    dayLength: '17.2小时(逆)', yearLength: '84.01年', moonsCount: 28,
    info: '侧躺自转的行星(轴倾角~98°)，冰巨星',
    cardInfo: '轴倾角~98°侧躺自转，冰巨星，主要由水、甲烷、氨的冰组成。',
  },
  {
    name: '海王星', axialTilt: 28.32, color: '#3f54ba', semiMajor: 5.3, eccentricity: 0.0113, period: 164.8, inclination: 1.77, type: '冰巨星',
    ring: { inner: 1.7, outer: 2.54, opacity: 0.15 },
    radiusKm: 24622, distanceKm: 4_495_000_000, realDiameter: '49,528km(赤道)', realDistance: '45.04亿km(30.07AU)', mass: '1.02×10²⁶kg',
    dayLength: '16.1小时', yearLength: '164.8年', moonsCount: 16,
    info: '太阳系最远的行星，风速可达2100km/h',
    cardInfo: '太阳系最远行星(30AU)，风速可达2100km/h(最快)，有16颗已知卫星。',
  },
];

export interface Moon {
  planet: string;
  name: string;
  radiusKm: number;
  /** Gap between the planet's edge (its ring's outer edge if it has one) and the moon's orbit, scene units of the schematic model. */
  gap: number;
  /** Orbital period, years; negative for a retrograde orbit. */
  period: number;
  color: string;
}

export const MOONS: readonly Moon[] = [
  { planet: '地球', name: '月球', radiusKm: 1737, gap: 0.06, period: 0.0748, color: '#cccccc' },
  { planet: '火星', name: '火卫一', radiusKm: 11, gap: 0.025, period: 0.0008, color: '#aa8866' },
  { planet: '火星', name: '火卫二', radiusKm: 6, gap: 0.045, period: 0.0035, color: '#998877' },
  { planet: '木星', name: '木卫一', radiusKm: 1822, gap: 0.03, period: 0.00485, color: '#ddcc44' },
  { planet: '木星', name: '木卫二', radiusKm: 1561, gap: 0.065, period: 0.00972, color: '#c8d8e8' },
  { planet: '木星', name: '木卫三', radiusKm: 2634, gap: 0.1, period: 0.0196, color: '#b0a898' },
  { planet: '木星', name: '木卫四', radiusKm: 2410, gap: 0.15, period: 0.0457, color: '#887766' },
  { planet: '土星', name: '土卫六', radiusKm: 2575, gap: 0.06, period: 0.0437, color: '#ddaa55' },
  { planet: '天王星', name: '天卫三', radiusKm: 789, gap: 0.05, period: 0.0239, color: '#aabbcc' },
  { planet: '海王星', name: '海卫一', radiusKm: 1353, gap: 0.05, period: -0.0161, color: '#aabbdd' },
];

export function moonsOf(planet: string): Moon[] {
  return MOONS.filter((m) => m.planet === planet);
}

export const SUN_RADIUS_KM = 696_340;
export const EARTH_RADIUS_KM = 6371;
export const AU_KM = 149_600_000;
const JUPITER_RADIUS_KM = 69_911;

/** Jupiter's sphere radius in the true-size model (the Sun then is ten times larger). */
const JUPITER_SIZE = 0.16;
/**
 * Jupiter's sphere radius in the schematic and true-distance models. Both
 * compress sizes by a square root, which would make Saturn with its ring wider
 * than the Sun; these factors keep every planet's outer edge (ring included)
 * inside the Sun's radius while the Sun stays clear of Mercury's perihelion.
 */
const SCHEMATIC_JUPITER_SIZE = 0.12;
const DISTANCE_JUPITER_SIZE = 0.024;
const SCHEMATIC_SUN_SIZE = 0.26;
const DISTANCE_SUN_SIZE = 0.06;
/** Scene units per AU in the true-distance model. */
export const UNITS_PER_AU = 0.25;
/** The smallest sphere drawn, so that tiny moons stay visible. */
export const MIN_BODY_SIZE = 0.004;
/** Where the true-size model's orbits begin: outside its true-size Sun. */
const REAL_SIZE_ORBIT_OFFSET = (JUPITER_SIZE * SUN_RADIUS_KM) / JUPITER_RADIUS_KM + 0.35;

/** Sphere radius of a body of `radiusKm` in a mode. */
export function bodySize(mode: ScaleMode, radiusKm: number): number {
  const ratio = radiusKm / JUPITER_RADIUS_KM;
  const size =
    mode === 'real-size'
      ? JUPITER_SIZE * ratio
      : (mode === 'real-distance' ? DISTANCE_JUPITER_SIZE : SCHEMATIC_JUPITER_SIZE) * Math.sqrt(ratio);
  return Math.max(size, mode === 'real-size' ? 0 : MIN_BODY_SIZE);
}

/** The Sun's sphere radius: larger than every planet, rings included, in every mode. */
export function sunSize(mode: ScaleMode): number {
  return mode === 'real-size' ? bodySize(mode, SUN_RADIUS_KM) : mode === 'real-distance' ? DISTANCE_SUN_SIZE : SCHEMATIC_SUN_SIZE;
}

/** A planet's mean distance in AU (card table). */
export function distanceAu(planet: Planet): number {
  return planet.distanceKm / AU_KM;
}

/** Semi-major axis drawn in a mode. */
export function orbitSemiMajor(mode: ScaleMode, planet: Planet): number {
  if (mode === 'real-distance') return UNITS_PER_AU * distanceAu(planet);
  if (mode === 'real-size') return REAL_SIZE_ORBIT_OFFSET + planet.semiMajor;
  return planet.semiMajor;
}

/** Inner and outer radius of a belt given in AU (true distances) or schematic units (the other modes). */
export function beltRadii(mode: ScaleMode, belt: 'asteroid' | 'kuiper'): [number, number] {
  const au = belt === 'asteroid' ? [2.1, 3.3] : [30, 50];
  if (mode === 'real-distance') return [au[0] * UNITS_PER_AU, au[1] * UNITS_PER_AU];
  // Schematic: between Mars's aphelion and Jupiter's perihelion (and its moons), and beyond Neptune.
  if (mode === 'real-size') return belt === 'asteroid' ? [1.66 + REAL_SIZE_ORBIT_OFFSET, 1.96 + REAL_SIZE_ORBIT_OFFSET] : [5.5 + REAL_SIZE_ORBIT_OFFSET, 7.5 + REAL_SIZE_ORBIT_OFFSET];
  return belt === 'asteroid' ? [1.5, 1.95] : [5.5, 7.5];
}

/** Label scale in a mode: small where the inner orbits crowd together. */
export function labelScale(mode: ScaleMode): number {
  return mode === 'real-distance' ? 0.45 : 1;
}

/** Radius of a planet's outer edge (its ring's, if any) in a mode. */
export function planetEdge(mode: ScaleMode, planet: Planet): number {
  return bodySize(mode, planet.radiusKm) * (planet.ring ? planet.ring.outer : 1);
}

/** Orbit radius of a moon round its planet in a mode: always outside the planet and its ring. */
export function moonOrbitRadius(mode: ScaleMode, moon: Moon): number {
  const planet = PLANETS.find((p) => p.name === moon.planet);
  if (!planet) throw new Error(`unknown planet ${moon.planet}`);
  const gap = mode === 'real-distance' ? 0.2 * moon.gap : moon.gap;
  return planetEdge(mode, planet) + bodySize(mode, moon.radiusKm) + gap;
}

// ---- Motion ----

/** Simulated years per frame at speed 1: the Earth goes round in 125 frames. */
export const YEARS_PER_FRAME = 0.008;

/** Eccentric anomaly E of mean anomaly M: ten Newton steps on E − e·sin E = M from E = M. */
export function eccentricAnomaly(meanAnomaly: number, e: number): number {
  let E = meanAnomaly;
  for (let i = 0; i < 10; i += 1) E -= (E - e * Math.sin(E) - meanAnomaly) / (1 - e * Math.cos(E));
  return E;
}

/**
 * Position on the ellipse at eccentric anomaly E, the Sun at the focus at the
 * origin and perihelion on +x. z = −b·sin E·cos i makes the motion
 * counter-clockwise seen from +y.
 */
export function ellipsePoint(a: number, e: number, inclinationDeg: number, E: number): [number, number, number] {
  const b = a * Math.sqrt(1 - e * e);
  const i = inclinationDeg * deg;
  return [a * (Math.cos(E) - e), b * Math.sin(E) * Math.sin(i), -b * Math.sin(E) * Math.cos(i)];
}

/** Where a planet stands at simulated time T (years) when its orbit has semi-major axis a. */
export function planetPosition(planet: Planet, a: number, T: number): [number, number, number] {
  const M = (2 * Math.PI * T) / planet.period;
  return ellipsePoint(a, planet.eccentricity, planet.inclination, eccentricAnomaly(M, planet.eccentricity));
}

/** The 257 points of an orbit line. */
export function orbitLine(planet: Planet, a: number): Array<[number, number, number]> {
  return Array.from({ length: 257 }, (_, k) => ellipsePoint(a, planet.eccentricity, planet.inclination, (2 * Math.PI * k) / 256));
}

/**
 * A moon's step per frame, radians: its true angular speed on the same clock
 * as the planets, but never more than MOON_MAX_STEP. A step near half a turn
 * or more would strobe on screen, making a moon seem to stand or run
 * backwards; at low speeds the moons keep their true relative rates.
 * Positive is counter-clockwise seen from +y (prograde).
 */
export const MOON_MAX_STEP = 0.3;

export function moonStep(period: number, speed: number): number {
  const p = period === 0 ? 0.01 : period;
  const step = (2 * Math.PI * YEARS_PER_FRAME * speed) / Math.abs(p);
  return Math.sign(p) * Math.min(step, MOON_MAX_STEP);
}

/** A moon's place relative to its planet at `angle`: counter-clockwise from +x toward −z. */
export function moonOffset(angle: number, radius: number): [number, number, number] {
  return [radius * Math.cos(angle), 0, -radius * Math.sin(angle)];
}

/** T²/a³ with T in years and a in AU: 1 for every planet by Kepler's third law. */
export function keplerRatio(planet: Planet): number {
  return planet.period ** 2 / distanceAu(planet) ** 3;
}

export function keplerText(planet: Planet): string {
  return `T²/a³ = ${formatFixed(planet.period, 2)}² ÷ ${formatFixed(distanceAu(planet), 2)}³ ≈ ${formatFixed(keplerRatio(planet), 2)}`;
}

/** Short over long axis of an ellipse of eccentricity e. */
export function axisRatio(e: number): number {
  return Math.sqrt(1 - e * e);
}

/**
 * Every planet's orbit is close to a circle (Mercury's b/a is 0.978): what an
 * eccentricity shows is the Sun standing off the ellipse's centre, by e·a.
 */
export function keplerFirstLawText(e: number): string {
  return `行星绕太阳运动的轨道是椭圆，太阳位于椭圆的一个焦点上。偏心率=${e}，短轴与长轴之比 b/a=${formatFixed(axisRatio(e), 3)}，轨道接近圆形；太阳偏离椭圆中心${formatFixed(100 * e, 1)}%个半长轴。`;
}

// ---- Comparison panel ----

const thousands = (n: number) => Math.round(n).toLocaleString('en-US');

export interface SizeBar {
  name: string;
  color: string;
  widthPercent: number;
  label: string;
}

/** Planets' mean diameters as bars on one scale with the Sun, whose bar is the full width. */
export function sizeBars(): SizeBar[] {
  return PLANETS.map((p) => ({
    name: p.name,
    color: p.color,
    widthPercent: (100 * p.radiusKm) / SUN_RADIUS_KM,
    label: `平均直径 ${thousands(2 * p.radiusKm)} km`,
  }));
}

export const SUN_BAR: SizeBar = { name: '太阳', color: '#f59e0b', widthPercent: 100, label: `平均直径 ${thousands(2 * SUN_RADIUS_KM)} km` };
export const SUN_SIZE_LABEL = SUN_BAR.label;

export function distanceBars(): SizeBar[] {
  const max = Math.max(...PLANETS.map((p) => p.distanceKm));
  return PLANETS.map((p) => ({
    name: p.name,
    color: p.color,
    widthPercent: Math.max((100 * p.distanceKm) / max, 3),
    label: `${formatFixed(p.distanceKm / AU_KM, 2)} AU (${formatFixed(p.distanceKm / 1_000_000, 0)} 百万km)`,
  }));
}

export function volumeText(planet: Planet): string {
  return `${formatFixed((planet.radiusKm / EARTH_RADIUS_KM) ** 3, 2)}x`;
}

/** Known moons of the eight planets, rounded down to tens for the header and figures. */
export const KNOWN_PLANET_MOONS = PLANETS.reduce((sum, p) => sum + p.moonsCount, 0);
export const KNOWN_PLANET_MOONS_ROUNDED = Math.floor(KNOWN_PLANET_MOONS / 10) * 10;

export const SOLAR_FIGURES: ReadonlyArray<readonly [string, string]> = [
  ['太阳质量占比', '99.86%'],
  ['行星数量', '8颗'],
  ['1AU距离', '1.496亿km'],
  ['太阳直径', '139.2万km'],
  ['小行星带位置', '2.1-3.3 AU'],
  ['柯伊伯带', '30-50 AU'],
  ['行星的已知卫星', `${KNOWN_PLANET_MOONS_ROUNDED}+颗`],
  ['太阳年龄', '~46亿年'],
];
