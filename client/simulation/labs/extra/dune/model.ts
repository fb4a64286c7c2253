import { roundHalfUp } from '../../../../lib/format';
import { num, smoothPath, type Point } from '../../../shared/lab/geometry';
import { clamp, type LabConfig, type LabReading, type LabValues } from '../../../shared/lab/model';

export type DuneKey = 'u' | 'm' | 'z';

const SAND_BACKGROUND = { angle: 180, stops: [['#713f12'], ['#0f172a', 48], ['#451a03']] } as const;

export const DUNE_CONFIG: LabConfig<DuneKey> = {
  id: 'dune-migration-lab',
  title: '沙丘迁移实验',
  description: '迎风坡风蚀、背风坡堆积使沙丘整体向下风向迁移，风速和供沙量控制迁移速度。',
  facts: ['迎风坡风蚀背风坡堆积', '风速和供沙量控制迁移速度'],
  tip: '观察风速、供沙量和障碍物对沙丘迁移的影响',
  badge: 'Dune Migration',
  tone: 'amber',
  background: SAND_BACKGROUND,
  params: [
    { key: 'u', label: '风速指数', defaultValue: 64 },
    { key: 'm', label: '供沙量指数', defaultValue: 58 },
    { key: 'z', label: '障碍物强度指数', defaultValue: 44 },
  ],
};

export const LOESS_CONFIG: LabConfig<DuneKey> = {
  id: 'loess-deposition-lab',
  title: '黄土沉积与粒径分选实验',
  description: '风速减弱时粗颗粒先沉积、细颗粒可被搬运更远，形成粒径分选和沉积厚度差异。',
  facts: ['粗颗粒先沉积细颗粒搬运更远', '形成粒径分选和沉积厚度差异'],
  tip: '观察风速、供沙量和地形阻滞对粒径分选的影响',
  badge: 'Loess Sorting',
  tone: 'amber',
  background: SAND_BACKGROUND,
  params: [
    { key: 'u', label: '风速指数', defaultValue: 64 },
    { key: 'm', label: '供沙量指数', defaultValue: 58 },
    { key: 'z', label: '地形阻滞指数', defaultValue: 22 },
  ],
};

export interface DuneState {
  loess: boolean;
  /** Carrying capacity: the wind speed itself. */
  capacity: number;
  deposition: number;
  /** Migration speed (dunes) or sorting distance (loess). */
  spread: number;
}

/**
 * Migration speed of a dune falls as sand supply grows: more sand builds
 * bigger dunes, and a bigger dune needs more sand moved over its crest to
 * advance the same distance. The constant keeps the default reading at 44.
 */
export function duneSpeed(u: number, m: number, z: number): number {
  return clamp(0.64 * u - 0.32 * m - 0.36 * z + 37.12, 8, 90);
}

/** How far the wind sorts the grains before they settle: stronger wind and more dust carry further. */
export function sortingDistance(u: number, m: number, z: number): number {
  return clamp(0.64 * u + 0.32 * m - 0.36 * z, 8, 90);
}

export function duneState({ u, m, z }: LabValues<DuneKey>, loess: boolean): DuneState {
  return {
    loess,
    capacity: u,
    deposition: clamp(0.55 * m + 0.42 * z - 0.18 * u, 12, 92),
    spread: loess ? sortingDistance(u, m, z) : duneSpeed(u, m, z),
  };
}

/** Metres a dune advances in a year per point of the migration index (about 4 to 45 m a year). */
const METRES_PER_YEAR_PER_POINT = 0.5;

/** Migration of a dune in metres a year. */
export function migrationMetresPerYear(speedIndex: number): number {
  return METRES_PER_YEAR_PER_POINT * speedIndex;
}

export function duneReadings(s: DuneState): LabReading[] {
  return [
    { label: '搬运能力指数', value: String(roundHalfUp(s.capacity)) },
    { label: '沉积强度指数', value: String(roundHalfUp(s.deposition)) },
    s.loess
      ? { label: '分选距离指数', value: String(roundHalfUp(s.spread)) }
      : { label: '迁移速度', value: `${roundHalfUp(migrationMetresPerYear(s.spread))} m/年` },
  ];
}

// ---- Dune profile. The wind blows from left to right. ----

export const WIND_FROM = 'left';
const BASE_Y = 304;
const GROUND_Y = 360;
const LEFT = 90;
const RIGHT = 830;

export interface Dune {
  /** Upwind toe, crest and downwind (lee) toe. */
  toe: number;
  crest: number;
  leeToe: number;
  height: number;
}

/** Spacing of the dunes in a field (scene units): a train of equal dunes, one wavelength apart. */
export const DUNE_WAVELENGTH = 370;
/** Scene units per metre of ground (a dune wavelength is 185 m). */
export const UNITS_PER_METRE = 2;
/** Time lapse of the scene: one second shows this many years. */
export const YEARS_PER_SECOND = 1;

/**
 * A train of equal dunes whose crests stand in their downwind part: a long,
 * gentle windward slope where the wind erodes and a short, steep slip face in
 * the lee where the sand settles. Deposition builds them higher. `shift`
 * moves the whole train downwind; the train covers the field for any shift.
 */
export function dunes(deposition: number, shift = 0): Dune[] {
  const height = 30 + 0.9 * deposition;
  const offset = ((shift % DUNE_WAVELENGTH) + DUNE_WAVELENGTH) % DUNE_WAVELENGTH;
  return [-1, 0, 1, 2].map((k) => {
    const toe = LEFT + offset + k * DUNE_WAVELENGTH - 10;
    const leeToe = toe + DUNE_WAVELENGTH;
    return { toe, crest: toe + 0.72 * (leeToe - toe), leeToe, height };
  });
}

/** Seconds the scene takes to carry the dunes one wavelength on (the period of its loop). */
export function migrationPeriod(speedIndex: number): number {
  return DUNE_WAVELENGTH / (UNITS_PER_METRE * migrationMetresPerYear(speedIndex) * YEARS_PER_SECOND);
}

/** How far downwind the dunes are drawn `seconds` into the scene's loop (scene units). */
export function duneShiftAt(seconds: number, speedIndex: number): number {
  return (UNITS_PER_METRE * migrationMetresPerYear(speedIndex) * YEARS_PER_SECOND * seconds) % DUNE_WAVELENGTH;
}

/** Crest positions inside the field, `seconds` into the scene. */
export function crestsAt(seconds: number, s: Pick<DuneState, 'deposition' | 'spread'>): number[] {
  return dunes(s.deposition, duneShiftAt(seconds, s.spread))
    .map((d) => d.crest)
    .filter((x) => x >= LEFT && x <= RIGHT);
}

/** Height of the sand surface above the interdune floor at x. */
function duneHeightAt(list: readonly Dune[], x: number): number {
  for (const d of list) {
    if (x < d.toe || x > d.leeToe) continue;
    if (x <= d.crest) {
      const t = (x - d.toe) / (d.crest - d.toe);
      return d.height * t * t * (3 - 2 * t);
    }
    return d.height * (1 - (x - d.crest) / (d.leeToe - d.crest));
  }
  return 0;
}

/** Surface of the loess blanket: thickest near the dust source upwind, thinning downwind. */
function loessThicknessAt(deposition: number, x: number): number {
  return 8 + 0.5 * deposition * (1 - (0.75 * (x - LEFT)) / (RIGHT - LEFT));
}

export function surfaceY(s: Pick<DuneState, 'loess' | 'deposition'>, x: number): number {
  return s.loess ? BASE_Y + 8 - loessThicknessAt(s.deposition, x) : BASE_Y - duneHeightAt(dunes(s.deposition), x);
}

function surfacePoints(s: Pick<DuneState, 'loess' | 'deposition'>, from: number): Point[] {
  const xs: number[] = [];
  for (let x = from; x < RIGHT; x += 10) xs.push(x);
  xs.push(RIGHT);
  if (!s.loess) for (const d of dunes(s.deposition)) xs.push(d.crest);
  return [...new Set(xs)]
    .filter((x) => x >= from && x <= RIGHT)
    .sort((a, b) => a - b)
    .map((x) => ({ x, y: surfaceY(s, x) }));
}

/** The field the sand is drawn in: the moving dune train is clipped to it. */
export const FIELD = { left: LEFT, right: RIGHT, top: 0, bottom: GROUND_Y } as const;

/**
 * The sand body: the surface from upwind to downwind, closed along the ground
 * line. For dunes it starts one wavelength upwind of the field, so the train
 * still fills the field when moved on by up to a wavelength.
 */
export function sandBodyPath(s: Pick<DuneState, 'loess' | 'deposition'>): string {
  const from = s.loess ? LEFT : LEFT - DUNE_WAVELENGTH;
  const top = surfacePoints(s, from).map((p) => `${num(p.x)} ${num(p.y)}`);
  return `M ${from} ${GROUND_Y} L ${top.join(' L ')} L ${RIGHT} ${GROUND_Y} Z`;
}

/** The wind's course: over the loess it follows the surface; over the moving dunes it runs above their crests. */
export function windPath(s: Pick<DuneState, 'loess' | 'deposition'>, lift = 46): string {
  const xs = [120, 200, 280, 350, 430, 520, 610, 700, 780];
  if (!s.loess) {
    const top = BASE_Y - dunes(s.deposition)[0].height - lift;
    return smoothPath(xs.map((x, i) => ({ x, y: top + (i % 2 === 0 ? 0 : 8) })));
  }
  return smoothPath(xs.map((x) => ({ x, y: Math.min(...[x - 30, x, x + 30].map((v) => surfaceY(s, v))) - lift })));
}

/** The obstacle (a sand fence) upwind of the field, standing on the ground; higher with a stronger obstacle. */
export function obstaclePost(z: number): { x: number; y: number; height: number } {
  const height = 20 + 0.8 * z;
  return { x: LEFT - 44, y: BASE_Y - height, height };
}

/** Grain classes: coarse grains are the darkest and largest. */
export const GRAIN_COLORS = ['#78350f', '#f59e0b', '#fef3c7'] as const;
export function grainRadius(grainClass: number, loess: boolean): number {
  return (loess ? 1.8 : 2.5) + (2 - grainClass);
}

/** Where loess grains of a class settle: coarse first, fine furthest; all further with a longer sorting distance. */
export function loessLandingX(grainClass: number, sorting: number): number {
  if (grainClass === 0) return 250 + 1.5 * sorting;
  if (grainClass === 1) return 380 + 2.5 * sorting;
  return Math.min(850, 480 + 4 * sorting);
}

/** A grain's flight from the dust source, high over the plain, down to where its class settles. */
export function loessFlightPath(s: Pick<DuneState, 'loess' | 'deposition'>, grainClass: number, sorting: number): string {
  const x = loessLandingX(grainClass, sorting);
  const land = Math.min(surfaceY(s, Math.min(x, RIGHT)), 360) - 3;
  return `M 96 160 C ${num(96 + 0.35 * (x - 96))} 112 ${num(96 + 0.75 * (x - 96))} 140 ${num(x)} ${num(land)}`;
}

/** Deposit column l (0 to 3): thickness falling with distance from the source; the two near ones coarse. */
export function depositColumn(deposition: number, l: number): { x: number; height: number; coarse: boolean } {
  return { x: 220 + 130 * l, height: deposition * (0.7 - 0.12 * l), coarse: l < 2 };
}
