/**
 * The Earth's interior as drawn in the cutaway: the whole Earth has radius 1,
 * layer boundaries at their true fractions of the 6371 km radius (the crust
 * alone drawn thicker, or it would be a hairline).
 */

export const EARTH_RADIUS_KM = 6371;
/** Depth of the boundaries, km: upper/lower mantle (660 km discontinuity), core–mantle (Gutenberg), inner core (Lehmann). */
export const MANTLE_TRANSITION_DEPTH_KM = 660;
export const CORE_MANTLE_DEPTH_KM = 2891;
export const INNER_CORE_RADIUS_KM = 1221;

/** The crust (5–70 km, 0.99+ R) is drawn 2 % of the radius thick so that it can be seen and clicked. */
export const CRUST_DRAWN_BASE = 0.98;

const fraction = (depthKm: number) => (EARTH_RADIUS_KM - depthKm) / EARTH_RADIUS_KM;

export interface Layer {
  name: string;
  outer: number;
  inner: number;
  color: number;
  roughness: number;
  metalness: number;
  emissive: number;
  thickness: string;
  temp: string;
  state: string;
  desc: string;
  /** Colour, state and text of the layer cards below the cutaway. */
  cardColor: string;
  cardState: string;
  cardText: string;
}

export const LAYERS: readonly Layer[] = [
  {
    name: '地壳', outer: 1, inner: CRUST_DRAWN_BASE, color: 0x8b7355, roughness: 0.8, metalness: 0.1, emissive: 0x000000,
    thickness: '5-70km', temp: '0~1000°C', state: '固态岩石',
    desc: '地球最外层。大陆地壳(30-70km)以花岗岩为主；海洋地壳(5-10km)以玄武岩为主。莫霍面为地壳与地幔分界。',
    cardColor: '#8B7355', cardState: '固态岩石',
    cardText: '地球最外层。大陆地壳(30-70km)以花岗岩为主；海洋地壳(5-10km)以玄武岩为主。莫霍面为地壳与地幔分界。',
  },
  {
    // From the Moho down to about 660 km, about 1000 to 2000 °C; the 3700 °C belong to the core–mantle boundary.
    name: '上地幔', outer: CRUST_DRAWN_BASE, inner: fraction(MANTLE_TRANSITION_DEPTH_KM), color: 0xc0392b, roughness: 0.5, metalness: 0.2, emissive: 0x300800,
    thickness: '~700km', temp: '1000~2000°C', state: '固态+软流层',
    desc: '岩石圈地幔(固态)+软流层(塑性)。软流层是岩浆发源地，板块在软流层之上漂移。',
    cardColor: '#c0392b', cardState: '固态+塑性软流层',
    cardText: '岩石圈地幔(固态)+软流层(塑性)。软流层是岩浆发源地，板块在软流层之上漂移。地震波低速带位于此层。',
  },
  {
    name: '下地幔', outer: fraction(MANTLE_TRANSITION_DEPTH_KM), inner: fraction(CORE_MANTLE_DEPTH_KM), color: 0xe67e22, roughness: 0.4, metalness: 0.3, emissive: 0x301000,
    thickness: '~2200km', temp: '2000~3700°C', state: '固态(高压)',
    desc: '极高压下硅酸盐矿物呈固态。存在地幔热柱对流，驱动板块运动。',
    cardColor: '#e67e22', cardState: '固态(高压)',
    cardText: '极高压下硅酸盐矿物呈固态。存在地幔热柱对流，驱动板块运动。主要矿物：钙钛矿和后钙钛矿。',
  },
  {
    name: '外核', outer: fraction(CORE_MANTLE_DEPTH_KM), inner: INNER_CORE_RADIUS_KM / EARTH_RADIUS_KM, color: 0xf1c40f, roughness: 0.2, metalness: 0.8, emissive: 0x302000,
    thickness: '~2200km', temp: '4300~5000°C', state: '液态铁镍',
    desc: '液态铁镍合金。对流运动产生地磁场。横波(S波)无法穿过，证明其为液态。',
    cardColor: '#f1c40f', cardState: '液态铁镍',
    cardText: '液态铁镍合金。对流运动产生地磁场（地磁发电机效应）。横波(S波)无法穿过→证明其为液态。古登堡面为幔核分界。',
  },
  {
    name: '内核', outer: INNER_CORE_RADIUS_KM / EARTH_RADIUS_KM, inner: 0, color: 0xffffff, roughness: 0.1, metalness: 0.9, emissive: 0xffffff,
    thickness: `半径~${Math.round(INNER_CORE_RADIUS_KM / 10) * 10}km`, temp: '~5500°C', state: '固态铁镍',
    desc: '极高压(360万大气压)下铁镍合金呈固态。温度接近太阳表面。',
    cardColor: '#ffffff', cardState: '固态铁镍',
    cardText: '极高压(360万大气压)下铁镍合金呈固态。温度接近太阳表面。内核与地幔的自转快慢是否不同尚有争议，地震波观测显示这种差异可能随数十年变化。',
  },
];

/** Inner boundary radii, where the pale boundary marks are drawn. */
export const BOUNDARIES: readonly number[] = LAYERS.slice(0, -1).map((l) => l.inner);

/** Lower and upper bound of a "a~b°C" or "~a°C" temperature text. */
export function tempRange(temp: string): [number, number] {
  const numbers = (temp.match(/\d+/g) ?? []).map(Number);
  return numbers.length === 1 ? [numbers[0], numbers[0]] : [numbers[0], numbers[1]];
}

// ---- Geometry of the cutaway ----

/**
 * Point of a three sphere of radius r at azimuth phi and polar angle theta
 * (three's SphereGeometry: x = −r·cos φ·sin θ, y = r·cos θ, z = r·sin φ·sin θ).
 */
export function spherePoint(r: number, phi: number, theta: number): [number, number, number] {
  return [-r * Math.cos(phi) * Math.sin(theta), r * Math.cos(theta), r * Math.sin(phi) * Math.sin(theta)];
}

/** The northern halves keep three quarters, leaving out the quarter x ≥ 0, z ≥ 0 that faces the camera. */
export const NORTH_PHI_START = Math.PI;
export const NORTH_PHI_LENGTH = 1.5 * Math.PI;
export const CAMERA_POSITION: readonly [number, number, number] = [2.5, 2, 2.5];

/** True inside the open wedge (the removed quarter of the northern half). */
export function inWedge([x, y, z]: readonly number[]): boolean {
  return x >= 0 && y >= 0 && z >= 0;
}

/** Elevation (degrees above the equator, on the cut face x = 0) of each layer's label and leader. */
const LABEL_ELEVATIONS = [60, 48, 36, 24, 12];
export const LABEL_RADIUS = 1.35;

export interface LayerLabel {
  text: string;
  color: string;
  /** Where the sprite stands, outside the Earth. */
  at: [number, number, number];
  /** Where the leader starts: inside its own layer, on the wedge's cut face x = 0. */
  anchor: [number, number, number];
}

const LABEL_COLORS = ['#a08060', '#e04030', '#f09030', '#f0d040', '#ffffff'];

export const LABELS: readonly LayerLabel[] = LAYERS.map((layer, i) => {
  const el = (LABEL_ELEVATIONS[i] * Math.PI) / 180;
  const mid = (layer.outer + layer.inner) / 2;
  const onFace = (r: number): [number, number, number] => [0, r * Math.sin(el), r * Math.cos(el)];
  return { text: layer.name, color: LABEL_COLORS[i], at: onFace(LABEL_RADIUS), anchor: onFace(mid) };
});

/** Which layer a point at distance r from the centre lies in (index into LAYERS), or -1 outside the Earth. */
export function layerAt(r: number): number {
  return LAYERS.findIndex((l) => r <= l.outer && r >= l.inner);
}

/** Glow of each layer's parts: the inner core lit at start, the selected layer bright and the rest dim once one is chosen. */
export function glowIntensity(layer: number, selected: number | null): number {
  if (selected === null) return layer === LAYERS.length - 1 ? 1 : 0.3;
  return layer === selected ? 2.5 : 0.08;
}

/** "#rrggbb" of a colour number. */
export function hexColor(color: number): string {
  return `#${color.toString(16).padStart(6, '0')}`;
}

// ---- Page tables ----

export const LANDFORMS: ReadonlyArray<{ name: string; type: string; elevation: string; text: string }> = [
  { name: '青藏高原', type: '高原', elevation: '4500m', text: '世界屋脊，平均海拔4500m以上' },
  { name: '死海', type: '洼地', elevation: '-430m', text: '地球陆地最低点' },
  { name: '喜马拉雅', type: '山脉', elevation: '8848m', text: '珠穆朗玛峰8848.86m' },
  { name: '刚果盆地', type: '盆地', elevation: '400m', text: '非洲最大盆地' },
  { name: '马里亚纳海沟', type: '海洋', elevation: '-11034m', text: '世界海洋最深处' },
  { name: '亚马孙平原', type: '平原', elevation: '100m', text: '世界最大冲积平原' },
];

export const EARTH_FIGURES: ReadonlyArray<readonly [string, string]> = [
  ['赤道直径', '12756km'],
  ['极直径', '12714km'],
  ['表面积', '5.1亿km²'],
  ['海洋面积占比', '~71%'],
  ['平均密度', '5.51 g/cm³'],
  ['逃逸速度', '11.2 km/s'],
  ['自转周期', '23h56m4s'],
  ['公转周期', '365.26天'],
  ['轴倾角', '23.44°'],
  ['年龄', '~45.4亿年'],
  ['磁场强度', '25-65 μT'],
  ['卫星', '1 (月球)'],
];
