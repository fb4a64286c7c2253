import { roundHalfUp } from '../../../lib/format';
import type { FrameTexts } from '../../shared/model';

export const ATMOSPHERE_FRAME: FrameTexts = {
  title: '大气垂直分层',
  description: '了解对流层、平流层、中间层、热层的特征及其与人类活动的关系',
  keywords: ['对流层', '平流层', '臭氧层', '电离层', '大气分层'],
  facts: [
    '对流层：与人类关系最密切，天气现象都发生在这一层',
    '平流层：含有臭氧层，吸收紫外线，大气稳定适合飞机飞行',
    '对流层气温递减率约为6°C/km',
  ],
  tip: '点击不同大气层查看详细信息',
};

export const ATMOSPHERE_KEY_POINTS: readonly string[] = [
  '对流层：与人类关系最密切，天气现象都发生在这一层',
  '平流层：含有臭氧层，吸收紫外线，大气稳定适合飞机飞行',
  '对流层气温递减率约为6°C/km（每升高1000米降低6°C）',
  '对流层厚度因纬度而异：低纬17-18km，中纬10-12km，高纬8-9km',
];

export type LayerId = 'troposphere' | 'stratosphere' | 'mesosphere' | 'thermosphere';

export interface AtmosphereLayer {
  id: LayerId;
  name: string;
  height: string;
  trend: string;
  features: readonly string[];
  color: string;
  /** The band in diagram units: its bottom edge and its top edge (y grows downward). */
  yBottom: number;
  yTop: number;
  /** Altitudes of the band's bottom and top, km. */
  kmBottom: number;
  kmTop: number;
}

/** Bottom to top. */
export const LAYERS: readonly AtmosphereLayer[] = [
  {
    id: 'troposphere',
    name: '对流层',
    height: '0-12km',
    trend: '随高度递减',
    features: ['天气现象发生层', '对流运动显著', '水汽和尘埃集中'],
    color: '#60a5fa',
    yBottom: 280,
    yTop: 220,
    kmBottom: 0,
    kmTop: 12,
  },
  {
    id: 'stratosphere',
    name: '平流层',
    height: '12-50km',
    trend: '随高度递增',
    features: ['臭氧层所在', '大气平稳', '适合飞机飞行'],
    color: '#34d399',
    yBottom: 220,
    yTop: 140,
    kmBottom: 12,
    kmTop: 50,
  },
  {
    id: 'mesosphere',
    name: '中间层',
    height: '50-85km',
    trend: '随高度递减',
    features: ['流星燃烧层', '温度最低可达-90°C'],
    color: '#a78bfa',
    yBottom: 140,
    yTop: 80,
    kmBottom: 50,
    kmTop: 85,
  },
  {
    id: 'thermosphere',
    name: '热层',
    height: '85-500km',
    trend: '随高度递增',
    features: ['电离层所在', '极光发生层', '温度可达1000°C以上'],
    color: '#f472b6',
    yBottom: 80,
    yTop: 30,
    kmBottom: 85,
    kmTop: 500,
  },
];

export function layerById(id: LayerId): AtmosphereLayer {
  return LAYERS.find((l) => l.id === id) as AtmosphereLayer;
}

/** A click on the selected layer clears the selection; a click on another selects it. */
export function toggleLayer(selected: LayerId | null, clicked: LayerId): LayerId | null {
  return selected === clicked ? null : clicked;
}

// ---- Temperature profile ----

/** A point of the mean mid-latitude temperature profile. */
export interface ProfilePoint {
  km: number;
  celsius: number;
}

/**
 * Mean temperatures by altitude: about 15 °C at the ground, −56 °C at the
 * tropopause (isothermal into the lower stratosphere), about −3 °C at the
 * stratopause, about −90 °C at the mesopause (the coldest level), then rising
 * steeply through the thermosphere to 1000 °C and more.
 */
export const TEMPERATURE_PROFILE: readonly ProfilePoint[] = [
  { km: 0, celsius: 15 },
  { km: 6, celsius: -24 },
  { km: 12, celsius: -56 },
  { km: 20, celsius: -56 },
  { km: 32, celsius: -44 },
  { km: 50, celsius: -3 },
  { km: 71, celsius: -58 },
  { km: 85, celsius: -90 },
  { km: 100, celsius: -78 },
  { km: 110, celsius: -30 },
  { km: 120, celsius: 90 },
  { km: 200, celsius: 600 },
  { km: 500, celsius: 1000 },
];

/** Altitudes of the dots on the curve: the ground, the three pauses and the top. */
export const PROFILE_DOT_KM: readonly number[] = [0, 12, 50, 85, 500];

/** Diagram y of an altitude: linear within each band, logarithmic in the thermosphere, whose band holds 85 to 500 km. */
export function altitudeY(km: number): number {
  const layer = LAYERS.find((l) => km <= l.kmTop) ?? LAYERS[LAYERS.length - 1];
  const span = layer.yBottom - layer.yTop;
  const share =
    layer.id === 'thermosphere'
      ? Math.log(km / layer.kmBottom) / Math.log(layer.kmTop / layer.kmBottom)
      : (km - layer.kmBottom) / (layer.kmTop - layer.kmBottom);
  return layer.yBottom - span * share;
}

/** Airliners cruise near the top of the troposphere, about 10 to 12 km up. */
export const AIRLINER_KM = 11;

/** Where the aeroplane symbol is centred in the diagram. */
export const PLANE = { x: 380, y: altitudeY(AIRLINER_KM) } as const;

const GROUND_X = 300;
const GROUND_CELSIUS = 15;
/** Diagram units per °C at or below the ground temperature. */
const PX_PER_DEGREE = 1.5;

/**
 * Diagram x of a temperature; leftwards is colder. Linear at and below the
 * ground temperature, so the layers' lows compare at their true proportions;
 * compressed (logarithmic) above it, so the thermosphere's 1000 °C fits.
 */
export function temperatureX(celsius: number): number {
  if (celsius <= GROUND_CELSIUS) return GROUND_X + PX_PER_DEGREE * (celsius - GROUND_CELSIUS);
  return GROUND_X + 150 * Math.log10(1 + (celsius - GROUND_CELSIUS) / 100);
}

export interface DiagramPoint {
  x: number;
  y: number;
}

export function profilePoint(p: ProfilePoint): DiagramPoint {
  return { x: roundHalfUp(temperatureX(p.celsius), 1), y: roundHalfUp(altitudeY(p.km), 1) };
}

/** The red curve's points as an SVG points list. */
export function profilePolyline(): string {
  return TEMPERATURE_PROFILE.map((p) => {
    const { x, y } = profilePoint(p);
    return `${x},${y}`;
  }).join(' ');
}

export interface ProfileDot extends DiagramPoint {
  /** "约15°C", "1000°C以上". */
  label: string;
}

export function profileDots(): ProfileDot[] {
  return PROFILE_DOT_KM.map((km) => {
    const p = TEMPERATURE_PROFILE.find((q) => q.km === km) as ProfilePoint;
    const label = km === 500 ? `${p.celsius}°C以上` : `约${p.celsius}°C`;
    return { ...profilePoint(p), label };
  });
}
