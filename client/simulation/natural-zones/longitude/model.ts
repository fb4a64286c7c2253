import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';
import { BELTS, beltOf, beltRuns, temperaturesAt, type BeltId, type BeltRun, type Climate } from '../shared/belts';

export const LONGITUDE_FRAME: FrameTexts = {
  title: '经度地带性',
  description: '中纬度地区从沿海向内陆水分递减，自然带由森林经草原过渡到荒漠，体现经度地带性',
  keywords: ['经度', '水分', '沿海', '内陆'],
};

/** The transect runs along one parallel, so every point gets the same heat. */
export const TRANSECT_LATITUDE = 42;
export const DISTANCE_RANGE = { min: 0, max: 3500, step: 50 } as const;
export const COAST_RANGE = { min: 600, max: 1400, step: 50 } as const;
export const DEFAULT_DISTANCE = 600;
export const DEFAULT_COAST_MM = 900;
/** Distance (km) over which the sea's moisture falls to 1/e: rain-bearing air loses water as it moves inland. */
export const MOISTURE_DECAY_KM = 1200;

/** Annual precipitation (mm) `distanceKm` inland from a coast that gets `coastMm`. */
export function precipitationAt(distanceKm: number, coastMm: number): number {
  return coastMm * Math.exp(-Math.max(0, distanceKm) / MOISTURE_DECAY_KM);
}

export function inlandClimate(distanceKm: number, coastMm: number): Climate {
  return { ...temperaturesAt(TRANSECT_LATITUDE), precipitationMm: precipitationAt(distanceKm, coastMm) };
}

export function beltInland(distanceKm: number, coastMm: number): BeltId {
  return beltOf(inlandClimate(distanceKm, coastMm));
}

export function inlandBelts(coastMm: number): BeltRun[] {
  return beltRuns(DISTANCE_RANGE.min, DISTANCE_RANGE.max, 350, (d) => beltInland(d, coastMm));
}

/** The dry-wet regions of China's division by annual precipitation (mm). */
export function moistureRegion(precipitationMm: number): string {
  if (precipitationMm >= 800) return '湿润区';
  if (precipitationMm >= 400) return '半湿润区';
  if (precipitationMm >= 200) return '半干旱区';
  return '干旱区';
}

/** Distance (km) where precipitation falls to `mm`, or null when the coast is already drier. */
export function distanceOfIsohyet(mm: number, coastMm: number): number | null {
  if (coastMm <= mm) return null;
  return MOISTURE_DECAY_KM * Math.log(coastMm / mm);
}

export interface LongitudeReadout {
  precipitationMm: number;
  region: string;
  beltName: string;
  note: string;
  forestLimitKm: number | null;
  desertFromKm: number | null;
}

export function longitudeReadout(distanceKm: number, coastMm: number): LongitudeReadout {
  const p = precipitationAt(distanceKm, coastMm);
  const belt = beltInland(distanceKm, coastMm);
  const round50 = (v: number | null) => (v === null ? null : Math.round(v / 50) * 50);
  return {
    precipitationMm: Math.round(roundHalfUp(p) / 10) * 10,
    region: moistureRegion(p),
    beltName: BELTS[belt].name,
    note: BELTS[belt].note,
    forestLimitKm: round50(distanceOfIsohyet(400, coastMm)),
    desertFromKm: round50(distanceOfIsohyet(200, coastMm)),
  };
}

export function precipitationCurve(coastMm: number): (readonly [number, number])[] {
  return Array.from({ length: 71 }, (_, i) => {
    const d = i * 50;
    return [d, precipitationAt(d, coastMm)] as const;
  });
}

export const LONGITUDE_OBSERVE =
  '拖动“距海距离”从沿海走向内陆：同一纬度热量相近，来自海洋的水汽越往内陆越少，自然带由森林经草原过渡到荒漠；增大沿海降水，各带的界线随之向内陆推移。';

export const LONGITUDE_KEY_POINTS: readonly string[] = [
  '经度地带性以水分为基础：从沿海向内陆降水递减',
  '自然带大致沿经线方向延伸、从沿海向内陆（东西方向）更替：森林→草原→荒漠',
  '中纬度大陆内部表现最典型，如我国温带地区从东北平原经内蒙古高原到新疆',
  '我国400mm年等降水量线大致是森林与草原、半湿润区与半干旱区的分界',
];
