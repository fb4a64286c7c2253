import type { FrameTexts } from '../../shared/model';

export const DESERT_FRAME: FrameTexts = {
  title: '荒漠化防治',
  description: '西北干旱半干旱地区在气候变化和过度农牧的共同作用下发生荒漠化，营造防护林、合理利用水土资源可以防治荒漠化',
  keywords: ['荒漠化', '西北', '治理', '防护林'],
  facts: [
    '风速超过起沙风速，沙粒就被吹动；风越大，输沙越多',
    '植被覆盖越高，地表越难起沙；降水少的地区植被难以恢复',
    '草方格固沙、防护林带降低风速、退耕还林还草和合理放牧恢复植被',
  ],
  tip: '调节风速、降水和植被覆盖率，采取治理措施，观察沙丘前沿向绿洲推进的速度',
};

export type Grazing = 'moderate' | 'over';

export interface DesertInput {
  /** Mean speed of sand-moving winds at 2 m, m/s. */
  wind: number;
  /** Annual precipitation, mm. */
  rain: number;
  /** Vegetation cover, %. */
  cover: number;
  grid: boolean;
  shelterbelt: boolean;
  restore: boolean;
  grazing: Grazing;
}

/** Distance from the sand front to the farmland at the start, m. */
export const OASIS_M = 400;
export const MAX_YEARS = 20;

/** Highest cover the rain can keep alive, %. */
export function coverLimit(rain: number): number {
  return Math.min(90, rain / 5);
}

export function effectiveCover(input: Pick<DesertInput, 'cover' | 'rain' | 'restore' | 'grazing'>): number {
  const raw = input.cover + (input.restore ? 15 : 0) - (input.grazing === 'over' ? 15 : 0);
  return Math.max(0, Math.min(raw, coverLimit(input.rain)));
}

/** Wind speed at which dry sand starts to move, m/s; damp sand needs a little more. */
export function thresholdWind(rain: number): number {
  return 5 + 0.004 * rain;
}

export interface DesertState {
  cover: number;
  /** Wind near the ground, m/s: a shelterbelt network slows it between its belts. */
  surfaceWind: number;
  threshold: number;
  /** Sand moved, an index: 100 is a bare dune field under a 10 m/s wind. */
  transport: number;
  /** Advance of the sand front, m per year. */
  advance: number;
}

/** Sand flux grows with the wind's excess over the threshold times the square of the wind. */
function rawFlux(u: number, ut: number): number {
  return u > ut ? (u - ut) * u * u : 0;
}

const REFERENCE_FLUX = rawFlux(10, thresholdWind(0));
/** Advance of a bare front under the reference wind, m/a. */
const REFERENCE_ADVANCE = 18;

export function desertState(input: DesertInput): DesertState {
  const cover = effectiveCover(input);
  const surfaceWind = input.wind * (input.shelterbelt ? 0.6 : 1);
  const threshold = thresholdWind(input.rain);
  const shielded = rawFlux(surfaceWind, threshold) * Math.exp(-0.06 * cover) * (input.grid ? 0.2 : 1);
  const transport = (100 * shielded) / REFERENCE_FLUX;
  return { cover, surfaceWind, threshold, transport, advance: (REFERENCE_ADVANCE * transport) / 100 };
}

/** Where the front stands after some years, m from where it started (the farmland begins at OASIS_M). */
export function frontAfter(s: DesertState, years: number): number {
  return Math.min(OASIS_M + 60, s.advance * years);
}

export function desertObserve(s: DesertState, input: DesertInput): string {
  if (s.transport === 0) return '近地面风速低于起沙风速，沙丘停止移动。';
  const notes: string[] = [];
  if (input.grazing === 'over') notes.push('过度放牧破坏草场，植被减少，沙丘推进加快');
  if (s.cover >= coverLimit(input.rain) - 0.01 && s.cover < 90) notes.push('降水限制了植被恢复的上限');
  if (input.grid) notes.push('草方格增大地表粗糙度，就地固沙');
  if (input.shelterbelt) notes.push('防护林带降低近地面风速');
  return notes.length ? `${notes.join('；')}。` : '风大、植被少时，沙丘前沿向农田推进。';
}

// ---- Model to view: a profile from the dunes (west, upwind) to the farmland ----

export const SCENE = { width: 760, height: 320, ground: 250 } as const;
/** Metres shown across the scene: 80 m of dunes behind the starting front, then 500 m towards the oasis. */
const X_MIN_M = -160;
const X_MAX_M = 520;

export function toScreenX(m: number): number {
  return 20 + ((m - X_MIN_M) / (X_MAX_M - X_MIN_M)) * (SCENE.width - 40);
}
