import type { FrameTexts } from '../../shared/model';

export interface Landmark {
  name: string;
  /** Degrees, north and east positive. */
  lat: number;
  lon: number;
  color: string;
  desc: string;
  type: string;
}

export const LANDMARKS: readonly Landmark[] = [
  { name: '青藏高原', lat: 33, lon: 88, color: '#f59e0b', desc: '世界屋脊 4500m', type: '高原' },
  { name: '珠穆朗玛峰', lat: 27.99, lon: 86.93, color: '#fff', desc: '8848m 世界最高', type: '山峰' },
  { name: '死海', lat: 31.5, lon: 35.5, color: '#3b82f6', desc: '-430m 陆地最低', type: '洼地' },
  { name: '安第斯山脉', lat: -20, lon: -68, color: '#ef4444', desc: '南美脊梁 6962m', type: '山脉' },
  { name: '落基山脉', lat: 43, lon: -110, color: '#ef4444', desc: '北美高山系', type: '山脉' },
  { name: '阿尔卑斯', lat: 46, lon: 8, color: '#ef4444', desc: '欧洲最高山系', type: '山脉' },
  { name: '刚果盆地', lat: 0, lon: 22, color: '#22c55e', desc: '非洲最大盆地', type: '盆地' },
  { name: '亚马孙平原', lat: -3, lon: -60, color: '#22c55e', desc: '世界最大平原', type: '平原' },
  { name: '撒哈拉沙漠', lat: 23, lon: 10, color: '#d4a574', desc: '世界最大热沙漠', type: '沙漠' },
  { name: '马里亚纳海沟', lat: 11.35, lon: 142.2, color: '#06b6d4', desc: '-11034m 最深海沟', type: '海洋' },
  { name: '贝加尔湖', lat: 53, lon: 108, color: '#06b6d4', desc: '世界最深湖泊', type: '湖泊' },
  { name: '东非大裂谷', lat: -5, lon: 36, color: '#f472b6', desc: '板块张裂带', type: '裂谷' },
  { name: '巴西高原', lat: -15, lon: -48, color: '#f59e0b', desc: '世界最大高原', type: '高原' },
  { name: '德干高原', lat: 17, lon: 77, color: '#f59e0b', desc: '玄武岩台地', type: '高原' },
  { name: '吐鲁番盆地', lat: 42.8, lon: 89.5, color: '#3b82f6', desc: '-154m 中国最低', type: '盆地' },
];

export const ALL = 'all';

/** "all" followed by the landmark types in order of first appearance. */
export const TYPE_FILTERS: readonly string[] = [ALL, ...new Set(LANDMARKS.map((l) => l.type))];

export function filterLabel(filter: string): string {
  return filter === ALL ? '全部' : filter;
}

/** Indexes (into LANDMARKS) of the landmarks that pass the filter. */
export function filterLandmarks(filter: string): number[] {
  return LANDMARKS.flatMap((l, i) => (filter === ALL || l.type === filter ? [i] : []));
}

export function listHeading(count: number): string {
  return `地形标记 (${count}个)`;
}

// ---- The globe ----

export const GLOBE_RADIUS = 1.3;
/** Far enough back (3.6 rather than 3.2) for the whole globe to fit the 45° view. */
export const CAMERA_START: [number, number, number] = [0, 0, 3.6];
export const CAMERA_FOV = 45;
export const MARKER_RADIUS = 1.31;
/** Turn per frame while auto-rotation is on: positive about the axis, so the Earth spins west to east. */
export const SPIN_PER_FRAME = 0.002;
/** Like a desk globe, the axis leans 23.44° from the vertical, as the Earth's does from its orbit's axis. */
export const AXIAL_TILT_DEG = 23.44;

type Vec3 = [number, number, number];

/**
 * Point at latitude φ and longitude λ on a sphere of radius r, in the
 * globe's own frame (y to the North Pole; longitude 0 on +x and 90° E on −z,
 * matching how three wraps an equirectangular texture round a sphere).
 */
export function landmarkPosition(lat: number, lon: number, r = MARKER_RADIUS): Vec3 {
  const p = ((90 - lat) * Math.PI) / 180;
  const t = ((lon + 180) * Math.PI) / 180;
  return [-r * Math.sin(p) * Math.cos(t), r * Math.cos(p), r * Math.sin(p) * Math.sin(t)];
}

/** `v` turned by `angle` about +y, as three turns an object whose rotation.y grows by `angle`. */
export function turnAboutY([x, y, z]: Vec3, angle: number): Vec3 {
  const c = Math.cos(angle);
  const s = Math.sin(angle);
  return [x * c + z * s, y, -x * s + z * c];
}

/** Opacity of a landmark whose direction from the centre makes cosine `c` with the camera's: faint but visible behind. */
export function markerOpacity(c: number): number {
  return c > 0 ? Math.max(0.35, c) : 0.35;
}

/** Cosine between two directions. */
export function cosine(a: readonly number[], b: readonly number[]): number {
  const dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  return dot / (Math.hypot(a[0], a[1], a[2]) * Math.hypot(b[0], b[1], b[2]));
}

/**
 * The spin (rotation about the globe's own axis) that brings longitude `lon`
 * to face a viewer whose direction, in the axis frame, is (x, ·, z): a point's
 * azimuth atan2(−z, x) is its longitude plus the spin (see landmarkPosition and turnAboutY).
 */
export function spinToFace(lon: number, viewer: readonly [number, number, number]): number {
  return Math.atan2(-viewer[2], viewer[0]) - (lon * Math.PI) / 180;
}

/** The signed angle from `from` to `to` the short way round, in (−π, π]. */
export function shortestTurn(from: number, to: number): number {
  const d = (((to - from) % (2 * Math.PI)) + 2 * Math.PI) % (2 * Math.PI);
  return d > Math.PI ? d - 2 * Math.PI : d;
}

/** Share of the remaining turn done each frame while the globe swings to a chosen landmark. */
export const FACE_EASING = 0.12;

export const LABEL_SCALE: readonly [number, number] = [0.55, 0.14];
export const SELECTED_LABEL_SCALE: readonly [number, number] = [0.63, 0.16];
export const SELECTED_DOT_SCALE = 2.5;

// ---- The flat map ----

export const MAP_CENTER: readonly [number, number] = [20, 0];
export const MAP_ZOOM = 2;
export const MAP_PICK_DEGREES = 5;

/**
 * The landmark nearest to a clicked point by the plain distance in degrees,
 * when nearer than MAP_PICK_DEGREES; the earlier of equally near ones wins.
 */
export function nearestLandmark(lat: number, lon: number, landmarks: ReadonlyArray<Pick<Landmark, 'lat' | 'lon'>> = LANDMARKS): number | null {
  let best: number | null = null;
  let bestDistance = Infinity;
  landmarks.forEach((l, i) => {
    const d = Math.hypot(l.lat - lat, l.lon - lon);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  });
  return bestDistance < MAP_PICK_DEGREES ? best : null;
}

export function coordinateLine(l: Landmark): string {
  return `纬度: ${l.lat}° 经度: ${l.lon}° 类型: ${l.type}`;
}

// ---- The bundled land layer ----

export type Position = [number, number];
export type Ring = Position[];

/** Twice the signed area of a ring in degrees² (counter-clockwise positive). */
export function ringArea(ring: readonly Position[]): number {
  let sum = 0;
  for (let i = 0; i < ring.length; i += 1) {
    const [x1, y1] = ring[i];
    const [x2, y2] = ring[(i + 1) % ring.length];
    sum += x1 * y2 - x2 * y1;
  }
  return sum / 2;
}

/** `d` brought into −180…180, the short way round. */
const shortDegrees = (d: number) => ((((d + 180) % 360) + 360) % 360) - 180;

/** Longitudes made continuous along the ring: each step is the short way round, so −179.9 after 179.9 reads 180.1. */
function unwrap(ring: readonly Position[]): Ring {
  const out: Ring = [[ring[0][0], ring[0][1]]];
  for (const [lon, lat] of ring.slice(1)) {
    const prev = out[out.length - 1][0];
    out.push([prev + shortDegrees(lon - prev), lat]);
  }
  return out;
}

/** Sutherland–Hodgman against one vertical edge: keep the side where `inside` holds. */
function clipSide(ring: Ring, edge: number, keepGreater: boolean): Ring {
  const inside = ([x]: Position) => (keepGreater ? x >= edge : x <= edge);
  const out: Ring = [];
  for (let i = 0; i < ring.length; i += 1) {
    const a = ring[i];
    const b = ring[(i + 1) % ring.length];
    if (inside(a)) out.push(a);
    if (inside(a) !== inside(b)) {
      const t = (edge - a[0]) / (b[0] - a[0]);
      out.push([edge, a[1] + t * (b[1] - a[1])]);
    }
  }
  return out;
}

/**
 * A ring of land cut at the ±180° meridian into rings that each lie within
 * −180…180 and never step across the map: the ring is unwrapped, a ring that
 * goes round a pole (Antarctica) is closed along that pole, and the result is
 * clipped to each 360° window it touches and shifted back.
 */
export function splitRing(ring: readonly Position[]): Ring[] {
  const open = ring.length > 1 && ring[0][0] === ring[ring.length - 1][0] && ring[0][1] === ring[ring.length - 1][1] ? ring.slice(0, -1) : ring.slice();
  if (open.length < 3) return [];
  const flat = unwrap(open);
  const [x0, y0] = flat[0];
  const xn = flat[flat.length - 1][0];
  const closing = shortDegrees(x0 - xn);
  const net = xn + closing - x0;
  if (Math.abs(net) > 180) {
    // Round a pole: the way back to the start runs along the pole, not across the map.
    const pole = flat.reduce((sum, [, lat]) => sum + lat, 0) < 0 ? -90 : 90;
    flat.push([x0 + net, y0]);
    // In steps of 90°, so that no edge of the outline spans the map even along the pole.
    for (let k = 0; k <= 4; k += 1) flat.push([x0 + net - (k * net) / 4, pole]);
  }
  const xs = flat.map(([x]) => x);
  const first = Math.floor((Math.min(...xs) + 180) / 360);
  const last = Math.ceil((Math.max(...xs) + 180) / 360) - 1;
  const parts: Ring[] = [];
  for (let k = first; k <= last; k += 1) {
    const left = 360 * k - 180;
    const clipped = clipSide(clipSide(flat, left, true), left + 360, false);
    if (clipped.length >= 3 && Math.abs(ringArea(clipped)) > 1e-9) {
      const shifted = clipped.map(([x, y]): Position => [x - 360 * k, y]);
      parts.push([...shifted, shifted[0]]);
    }
  }
  return parts;
}

interface PolygonGeometry {
  type: 'Polygon' | 'MultiPolygon';
  coordinates: Position[][] | Position[][][];
}

/** Every polygon of a land layer split at ±180° (holes kept with the part of their outer ring on the same side). */
export function splitPolygons(geometry: PolygonGeometry): Position[][][] {
  const polygons = (geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates) as Position[][][];
  return polygons.flatMap(([outer, ...holes]) => {
    const outers = splitRing(outer);
    const holeParts = holes.flatMap(splitRing);
    const centreLon = (r: Ring) => r.reduce((s, [x]) => s + x, 0) / r.length;
    return outers.map((o) => {
      const xs = o.map(([x]) => x);
      const [lo, hi] = [Math.min(...xs), Math.max(...xs)];
      return [o, ...holeParts.filter((h) => centreLon(h) >= lo && centreLon(h) <= hi)];
    });
  });
}

// ---- Tile server setting ----

/** Public OpenStreetMap tiles, the server picked by subdomain a, b or c. */
export const DEFAULT_TILE_URL = 'https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png';
export const TILE_SUBDOMAINS = ['a', 'b', 'c'];
export const TILE_ATTRIBUTION = '&copy; <a href="https://www.openstreetmap.org/copyright">OpenStreetMap</a> contributors';
/** Where a school's own tile server is remembered, in this browser. */
export const TILE_URL_KEY = 'orvane-map-tiles';

const PLACEHOLDER = /\{([^}]*)\}/g;
const ALLOWED_PLACEHOLDERS = new Set(['s', 'z', 'x', 'y', 'r']);

export type TileUrlCheck = { ok: true; url: string } | { ok: false; error: string };

/**
 * A tile URL template must be an http(s) address with {z}, {x} and {y} and no
 * other placeholder than {s} and {r}; anything else is refused rather than
 * handed to the map.
 */
export function checkTileUrl(text: string): TileUrlCheck {
  const url = text.trim();
  const names = [...url.matchAll(PLACEHOLDER)].map((m) => m[1]);
  if (!['z', 'x', 'y'].every((n) => names.includes(n))) return { ok: false, error: '地址须包含 {z}、{x}、{y}' };
  if (names.some((n) => !ALLOWED_PLACEHOLDERS.has(n))) return { ok: false, error: '只可使用 {s}、{z}、{x}、{y}、{r} 占位符' };
  let parsed: URL;
  try {
    parsed = new URL(url.replace(PLACEHOLDER, '0'));
  } catch {
    return { ok: false, error: '不是有效的网址' };
  }
  if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') return { ok: false, error: '只支持 http 或 https 地址' };
  if (parsed.username || parsed.password) return { ok: false, error: '地址中不能含用户名或密码' };
  return { ok: true, url };
}

export type TileStatus = 'waiting' | 'online' | 'offline';

/**
 * Whether the map shows tiles: online once any tile arrived; offline when the
 * browser says so or tiles failed and none arrived, so that the map can say it
 * shows the bundled land layer rather than leave a teacher waiting.
 */
export function tileStatus(loaded: number, failed: number, browserOnline = true): TileStatus {
  if (loaded > 0) return 'online';
  if (!browserOnline || failed > 0) return 'offline';
  return 'waiting';
}

export const OFFLINE_NOTE = '离线底图';
export const OFFLINE_DETAIL = '无法连接地图瓦片服务器，显示内置的陆地轮廓';

/** The stored tile URL when it is still valid, else the public default. */
export function effectiveTileUrl(stored: string | null): string {
  if (stored === null) return DEFAULT_TILE_URL;
  const check = checkTileUrl(stored);
  return check.ok ? check.url : DEFAULT_TILE_URL;
}

// ---- Frame ----

export const GLOBE_FRAME: FrameTexts = {
  title: '数字地球：世界地形地貌',
  description: '交互式3D地球，展示世界主要地形地貌分布',
  keywords: ['地形', '地貌', '高原', '山脉', '盆地', '海洋'],
  tip: '拖拽旋转地球，点击标记查看详情',
  facts: [
    '地球表面约71%被海洋覆盖，29%为陆地',
    '陆地主要分布在北半球，海洋主要分布在南半球',
    // The Mariana Trench lies far deeper: the Dead Sea is the lowest point on land.
    '世界最高点是珠穆朗玛峰(8848m)，陆地最低点是死海(-430m)',
    '马里亚纳海沟是海洋最深处，深度达11034米',
  ],
};
