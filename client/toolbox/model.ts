import { clamp, formatFixed } from '../lib/format';

// ---- Reading and writing numbers ----

/**
 * The decimal number at the start of a text: leading spaces skipped, trailing
 * characters ignored, exponents accepted; empty or non-numeric text is 0.
 */
export function parse(text: string): number {
  const value = Number.parseFloat(text);
  return Number.isNaN(value) ? 0 : value;
}

/** `d` decimals, rounded half up; a trailing ".00" is dropped (12.00 → 12, 12.50 stays); non-finite → "0". */
export function fmt(x: number, d = 2): string {
  if (!Number.isFinite(x)) return '0';
  const text = formatFixed(x, d);
  return text.endsWith('.00') ? text.slice(0, -3) : text;
}

export { clamp };

/** What a calculator card shows under its inputs. */
export interface ToolResult {
  label: string;
  value: string;
  note: string;
}

// ---- Tool 1: map scale ----

export function scaleTool(dText: string, sText: string) {
  const d = parse(dText);
  const s = parse(sText);
  const groundCm = d * s;
  const km = groundCm / 100000;
  return {
    mapBar: { label: `图上 ${fmt(d)} cm`, widthPct: clamp(12 * d, 8, 100) },
    groundBar: { label: `实地 ${fmt(km)} km`, widthPct: clamp(10 * km, 8, 100) },
    steps: [
      `图上距离 ${fmt(d)} cm × 比例尺分母 ${fmt(s, 0)} = ${fmt(groundCm, 0)} cm`,
      `${fmt(groundCm, 0)} cm ÷ 100000 = ${fmt(km)} km`,
      '地图距离越短，越要注意量取误差；比例尺越小，同样误差对应的实地距离越大。',
    ],
    result: { label: '实地距离', value: `${fmt(km)} km`, note: '适合路线估距、河流长度量算、剖面线长度换算。' } satisfies ToolResult,
  };
}

// ---- Tool 2: slope ----

export function slopeTool(dhText: string, lText: string) {
  const dh = parse(dhText);
  const l = parse(lText);
  const w = 1000 * l;
  const percent = w > 0 ? (dh / w) * 100 : 0;
  const angle = w > 0 ? (Math.atan(dh / w) * 180) / Math.PI : 0;
  return {
    percent,
    angle,
    /** Top of the triangle's vertical edge (ground at y 150). */
    apexY: clamp(150 - 5 * percent, 44, 146),
    labels: { ground: `水平 ${fmt(w, 0)} m`, rise: `高差 ${fmt(dh, 0)} m`, top: `坡度 ${fmt(percent)}% · 坡角 ${fmt(angle)}°` },
    steps: [
      `水平距离 ${fmt(l)} km = ${fmt(w, 0)} m`,
      `坡度 = 高差 ÷ 水平距离 × 100% = ${fmt(dh)} ÷ ${fmt(w, 0)} × 100%`,
      `坡角 = arctan(高差 ÷ 水平距离) ≈ ${fmt(angle)}°`,
    ],
    result: {
      label: '坡度 / 坡角',
      value: `${fmt(percent)}% · ${fmt(angle)}°`,
      note:
        percent >= 10
          ? '坡面较陡，流水侵蚀、滑坡风险和交通建设难度都需要重点分析。'
          : '坡度较缓，但仍需结合岩性、植被、降雨强度和人类扰动判断风险。',
    } satisfies ToolResult,
  };
}

// ---- Tool 3: storm runoff ----

export function runoffBand(q: number): string {
  if (q >= 80000) return '高汇流压力';
  if (q >= 30000) return '中等汇流压力';
  return '低汇流压力';
}

export function runoffTool(rText: string, aText: string, cText: string) {
  const r = parse(rText);
  const a = parse(aText);
  const c = parse(cText);
  const volume = (r / 1000) * (a * 1_000_000);
  const runoff = volume * c;
  const retained = Math.max(0, volume - runoff);
  const runoffPct = clamp(100 * c, 0, 100);
  return {
    tiles: [
      { label: '降雨输入', value: `${fmt(volume, 0)} m³` },
      { label: '地表径流', value: `${fmt(runoff, 0)} m³` },
      { label: '下渗/滞蓄', value: `${fmt(retained, 0)} m³` },
    ],
    runoffPct,
    retainedPct: clamp(100 - runoffPct, 0, 100),
    steps: [
      `降雨体积 = ${fmt(r)} mm ÷ 1000 × ${fmt(a)} km² × 1000000`,
      `总降水量 ≈ ${fmt(volume, 0)} m³`,
      `地表径流 = 总降水量 × 径流系数 ${fmt(c)} ≈ ${fmt(runoff, 0)} m³`,
    ],
    result: {
      label: runoffBand(runoff),
      value: `${fmt(runoff, 0)} m³`,
      note: '径流系数代表下垫面综合影响：硬化地表增多、植被减少时，洪峰更高且出现更早。',
    } satisfies ToolResult,
  };
}

// ---- Tool 4: noon sun altitude and shadow ----

const NO_SHADOW = '无直射，影长不可按正午直射模型计算';

/** Ground line, post and sun of the shadow picture (360 × 190). */
export const SHADOW_SCENE = { groundY: 150, postX: 190, postWidth: 16, postHeight: 58, maxShadowPx: 160, sunDistance: 120, skyTop: 22 } as const;

/**
 * The drawn shadow geometry. The post stands for the object, so the shadow is
 * drawn to the post's scale (shadow/post = s/h), and the ray that grazes the
 * post top meets the ground at the shadow's tip at the angle H. The sun sits on
 * that ray, up toward the sky.
 */
export function shadowGeometry(altitudeDeg: number) {
  const { groundY, postX, postWidth, postHeight, maxShadowPx, sunDistance, skyTop } = SHADOW_SCENE;
  const base = postX + postWidth / 2;
  const topY = groundY - postHeight;
  const h = (clamp(altitudeDeg, 0, 90) * Math.PI) / 180;
  // At H = 0 there is no noon shadow to scale: draw the longest one with the sun on the horizon.
  const shadowPx = h > 0 ? Math.min(maxShadowPx, postHeight / Math.tan(h)) : maxShadowPx;
  const dx = Math.cos(h);
  const dy = Math.sin(h);
  const reach = dy > 0 ? Math.min(sunDistance, (topY - skyTop) / dy) : sunDistance;
  const sun = { x: base - dx * reach, y: topY - dy * reach };
  // The ray continues past the post top to the ground, where the shadow ends.
  const groundHit = h > 0 ? { x: base + postHeight / Math.tan(h), y: groundY } : { x: base + maxShadowPx, y: topY };
  return { base, topY, shadowPx, sun, postTop: { x: base, y: topY }, groundHit };
}

export function sunTool(phiText: string, deltaText: string, hText: string) {
  const phi = parse(phiText);
  const delta = parse(deltaText);
  const objectHeight = parse(hText);
  const altitude = clamp(90 - Math.abs(phi - delta), 0, 90);
  const shadow = altitude > 0 ? objectHeight / Math.tan((altitude * Math.PI) / 180) : null;
  const shadowText = shadow === null ? NO_SHADOW : `${fmt(shadow)} m`;
  return {
    altitude,
    shadow,
    drawnShadow: shadow ?? 8,
    geometry: shadowGeometry(altitude),
    steps: [
      '正午太阳高度 H = 90° - |当地纬度 - 太阳直射纬度|',
      `H = 90° - |${fmt(phi)}° - ${fmt(delta)}°| = ${fmt(altitude)}°`,
      altitude > 0
        ? `影长 = 物体高度 ÷ tan(H) = ${fmt(objectHeight)} ÷ tan(${fmt(altitude)}°)`
        : '太阳高度不高于 0° 时，不按正午直射影长模型计算。',
    ],
    labels: { altitude: `H=${fmt(altitude)}°`, shadow: `影长约 ${fmt(shadow ?? 8)} m`, height: `物高 ${fmt(objectHeight)} m` },
    result: {
      label: '太阳高度 / 影长',
      value: `${fmt(altitude)}° · ${shadowText}`,
      note: '北半球正午太阳通常位于南方天空，影子指向北方；直射点越接近当地纬度，太阳高度越大、影子越短。',
    } satisfies ToolResult,
  };
}

// ---- Tool 5: population density ----

export function densityBand(d: number): string {
  if (d >= 1000) return '高度密集';
  if (d >= 400) return '较密集';
  if (d >= 100) return '中等密度';
  return '低密度';
}

export function densityTool(nText: string, aText: string) {
  const n = parse(nText);
  const a = parse(aText);
  const density = a > 0 ? n / a : 0;
  return {
    density,
    lit: clamp(Math.round(density / 60), 2, 36),
    steps: [
      `人口密度 = 总人口 ÷ 面积 = ${fmt(n, 0)} ÷ ${fmt(a)}`,
      `结果 ≈ ${fmt(density)} 人/km²`,
      '密度高不必然代表资源短缺，还要看产业效率、交通条件、资源输入和环境容量。',
    ],
    result: {
      label: densityBand(density),
      value: `${fmt(density)} 人/km²`,
      note: '用于城市化、区域承载力、人口分布和公共服务压力分析。',
    } satisfies ToolResult,
  };
}

// ---- Tool 6: population pyramid ----

/** A comma list of numbers; each piece read whole (spaces allowed, empty is 0, anything else NaN). */
export function parseList(text: string): number[] {
  return text.split(',').map((piece) => {
    const t = piece.trim();
    return t === '' ? 0 : Number(t);
  });
}

export interface PyramidBar {
  x: number;
  y: number;
  width: number;
  height: number;
}

/**
 * Bars of one side of the pyramid (400 × 200, centre line x 200). The first
 * (youngest) group is the bottom bar, so the pyramid stands on its base.
 */
export function pyramidBars(values: readonly number[], max: number, side: 'left' | 'right'): PyramidBar[] {
  const n = values.length;
  return values.map((value, i) => {
    const width = Number.isFinite(value) && value > 0 ? (120 * value) / max : 0;
    return {
      x: side === 'left' ? 200 - width : 200,
      y: 20 + ((n - 1 - i) * 160) / n,
      width,
      height: 150 / n - 1,
    };
  });
}

export function pyramidTool(maleText: string, femaleText: string) {
  const male = parseList(maleText);
  const female = parseList(femaleText);
  // A piece that is not a number draws no bar and does not set the scale.
  const largest = Math.max(...[...male, ...female].filter(Number.isFinite));
  const max = !Number.isFinite(largest) || largest <= 0 ? 1 : largest;
  return { male: pyramidBars(male, max, 'left'), female: pyramidBars(female, max, 'right') };
}

// ---- Tool 7: location quotient ----

export function lqBand(lq: number): { text: string; color: string } {
  if (lq >= 1.5) return { text: '高度专业化，区域优势产业', color: '#92400e' };
  if (lq >= 1) return { text: '具有一定专业化水平', color: '#b45309' };
  if (lq > 0.5) return { text: '自给性产业', color: '#64748b' };
  return { text: '需依赖外部输入', color: '#64748b' };
}

export function lqTool(eText: string, bigEText: string, nText: string, tText: string) {
  const e = parse(eText);
  const bigE = parse(bigEText);
  const n = parse(nText);
  const t = parse(tText);
  const lq = t > 0 && bigE > 0 ? e / bigE / (n / t) : 0;
  return {
    lq,
    value: fmt(lq, 3),
    valueColor: lq >= 1 ? '#d97706' : '#64748b',
    band: lqBand(lq),
    barPct: Number.isFinite(lq) ? clamp(50 * lq, 0, 100) : 0,
  };
}

// ---- Tool 8: profile from points ----

export interface ProfilePoint {
  x: number;
  y: number;
}

/** Points "x,y x,y ..." split at single spaces; a missing or non-numeric number is 0. */
export function parsePoints(text: string): ProfilePoint[] {
  const num = (s: string | undefined) => {
    const v = s === undefined || s.trim() === '' ? 0 : Number(s);
    return Number.isFinite(v) ? v : 0;
  };
  return text.split(' ').map((pair) => {
    const [x, y] = pair.split(',');
    return { x: num(x), y: num(y) };
  });
}

export const PROFILE_BASE_Y = 160;

/**
 * Screen positions of the profile (400 × 180). Each point goes across by its
 * own distance, between the smallest and largest x, so unevenly spaced input
 * draws a true profile; when every x is the same, the points spread evenly.
 */
export function profileGeometry(points: readonly ProfilePoint[]) {
  const k = points.length;
  const top = Math.max(1, ...points.map((p) => p.y));
  const xs = points.map((p) => p.x);
  const lo = Math.min(...xs);
  const span = Math.max(...xs) - lo;
  const screen = points.map((p, i) => ({
    x: span > 0 ? 30 + (350 * (p.x - lo)) / span : 30 + (350 * i) / Math.max(1, k - 1),
    y: PROFILE_BASE_Y - (140 * p.y) / top,
  }));
  const line = screen.map((p) => `${p.x},${p.y}`).join(' ');
  // The area under the surface, closed along the base line.
  const first = screen[0];
  const last = screen[screen.length - 1];
  const area = k > 0 ? `${line} ${last.x},${PROFILE_BASE_Y} ${first.x},${PROFILE_BASE_Y}` : '';
  return { screen, line, area, guides: [0, 0.25, 0.5, 0.75, 1].map((f) => PROFILE_BASE_Y - 140 * f) };
}

// ---- Tool 9: coordinates ----

const BAND_LETTERS = 'CDEFGHJKLMNPQRSTUVWX';

/** UTM latitude band: 8° bands from 80°S, with X stretched to 84°N; none outside 80°S–84°N. */
export function utmBandLetter(lat: number): string {
  if (!(lat >= -80 && lat <= 84)) return '—';
  return BAND_LETTERS[Math.min(19, Math.floor((lat + 80) / 8))];
}

/** UTM zone of a longitude; 180° itself belongs to zone 60. */
export function utmZone(lon: number, fallback: number): number {
  const z = Math.floor((lon + 180) / 6) + 1;
  if (z === 0) return fallback;
  return z === 61 ? 60 : z;
}

export function coordinateTool(latText: string, lonText: string, zoneText: string) {
  const lat = parse(latText);
  const lon = parse(lonText);
  const zone = utmZone(lon, parse(zoneText));
  const northingKm = (Math.log(Math.tan(((90 + lat) * Math.PI) / 360)) * 6378137) / 1000;
  const offset = Math.floor(lon / 15 + 0.5);
  return [
    { label: 'UTM 带号', value: `${zone}${utmBandLetter(lat)}` },
    { label: 'UTM 中央经线', value: `${6 * zone - 183}°` },
    { label: '所在半球', value: lat >= 0 ? '北半球 (N)' : '南半球 (S)' },
    { label: '墨卡托 Y', value: `${fmt(northingKm)} km` },
    { label: '经度带', value: `${Math.floor((lon + 180) / 15) + 1} 区` },
    { label: '时区偏移', value: `UTC${lon >= 0 ? '+' : ''}${offset}h` },
  ];
}

// ---- Projection comparison ----

/** Mercator y of a latitude (radians of the map's own unit), the spacing of its parallels. */
export function mercatorY(latDeg: number): number {
  return Math.log(Math.tan(Math.PI / 4 + (latDeg * Math.PI) / 360));
}

/**
 * A conformal Mercator picture (400 × 200, the whole 360° across, one scale on
 * both axes, so it reaches about 65° N and S): parallels every 20° spread
 * toward the poles, meridians evenly spaced, and two cells of the same
 * 15° × 15° on the globe, one on the equator and one at 45–60°N, the higher
 * one drawn larger.
 */
export function mercatorPicture() {
  const k = 400 / (2 * Math.PI);
  const y = (lat: number) => 100 - k * mercatorY(lat);
  const x = (lon: number) => 200 + (k * lon * Math.PI) / 180;
  const parallels = [-60, -40, -20, 0, 20, 40, 60].map((lat) => ({ lat, y: y(lat) }));
  const meridians = [-150, -120, -90, -60, -30, 0, 30, 60, 90, 120, 150].map((lon) => ({ lon, x: x(lon) }));
  const cell = (lat0: number, lon0: number) => ({ x: x(lon0), y: y(lat0 + 15), width: x(lon0 + 15) - x(lon0), height: y(lat0) - y(lat0 + 15) });
  return { parallels, meridians, high: cell(45, 60), equator: cell(-7.5, 60) };
}
