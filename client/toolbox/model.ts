import { clamp, formatClock, formatFixed, wrapSignedDegrees } from '../lib/format';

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

/** A number as a term after an operator: negative values in brackets with a true minus sign ("(−23.44)"). */
export function term(x: number, d = 2, unit = ''): string {
  const text = fmt(Math.abs(x), d);
  return x < 0 && text !== '0' ? `(−${text}${unit})` : `${text}${unit}`;
}

/** A number with a true minus sign ("−3.44"). */
export function signed(x: number, d = 2): string {
  const text = fmt(Math.abs(x), d);
  return x < 0 && text !== '0' ? `−${text}` : text;
}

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

/**
 * Slope classes by angle, as used for land use: up to 2° flat, 2–6° gentle,
 * 6–15° moderate, 15–25° steep, over 25° (where farmland goes back to forest) very steep.
 */
export function slopeClass(angleDeg: number): string {
  const a = Math.abs(angleDeg);
  if (a <= 2) return '平坡';
  if (a <= 6) return '缓坡';
  if (a <= 15) return '斜坡';
  if (a <= 25) return '陡坡';
  return '急陡坡';
}

const SLOPE_NOTES: Record<string, string> = {
  平坡: '地面近于平坦，适宜耕作和城镇建设，但排水不畅处易积涝。',
  缓坡: '坡度较缓，仍需结合岩性、植被、降雨强度和人类扰动判断水土流失风险。',
  斜坡: '坡度中等，耕作需修梯田或等高种植，流水侵蚀明显增强。',
  陡坡: '坡面较陡，流水侵蚀、滑坡风险和交通建设难度都需要重点分析。',
  急陡坡: '坡面很陡（超过25°），不宜耕作，应退耕还林还草，滑坡、崩塌风险高。',
};

export function slopeTool(dhText: string, lText: string) {
  const dh = parse(dhText);
  const l = parse(lText);
  const w = 1000 * l;
  // A horizontal distance of zero is a vertical face (or no slope at all): no gradient to compute.
  const valid = w > 0;
  const percent = valid ? (dh / w) * 100 : 0;
  const angle = valid ? (Math.atan(dh / w) * 180) / Math.PI : 0;
  const cls = slopeClass(angle);
  return {
    valid,
    percent,
    angle,
    /** Top of the triangle's vertical edge (ground at y 150). */
    apexY: valid ? clamp(150 - 5 * Math.abs(percent), 44, 146) : 150,
    labels: {
      ground: `水平 ${fmt(w, 0)} m`,
      rise: `高差 ${signed(dh, 0)} m`,
      top: valid ? `坡度 ${signed(percent)}% · 坡角 ${signed(angle)}°` : '水平距离须大于 0',
    },
    steps: valid
      ? [
          `水平距离 ${fmt(l)} km = ${fmt(w, 0)} m`,
          `坡度 = 高差 ÷ 水平距离 × 100% = ${signed(dh)} ÷ ${fmt(w, 0)} × 100%`,
          `坡角 = arctan(高差 ÷ 水平距离) ≈ ${signed(angle)}°，属${cls}（≤2°平坡，2°～6°缓坡，6°～15°斜坡，15°～25°陡坡，>25°急陡坡）`,
        ]
      : [`水平距离 ${fmt(l)} km：水平距离为 0 或负数时是竖直面或无效输入，坡度无法计算。`],
    result: valid
      ? ({ label: `坡度 / 坡角 · ${cls}`, value: `${signed(percent)}% · ${signed(angle)}°`, note: SLOPE_NOTES[cls] } satisfies ToolResult)
      : ({ label: '输入无效', value: '无法计算', note: '请输入大于 0 的水平距离：坡度 = 高差 ÷ 水平距离，水平距离为 0 时是竖直面。' } satisfies ToolResult),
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

const BELOW_HORIZON = '太阳在地平线或以下，无影子';

/** Ground line, post and sun of the shadow picture (360 × 190). */
export const SHADOW_SCENE = { groundY: 150, postX: 190, postWidth: 16, postHeight: 58, maxShadowPx: 160, sunDistance: 120, skyTop: 22 } as const;

/**
 * The drawn shadow geometry. The post stands for the object, so the shadow is
 * drawn to the post's scale (shadow/post = s/h), and the ray that grazes the
 * post top meets the ground at the shadow's tip at the angle H. The sun sits on
 * that ray, up toward the sky. At H ≤ 0 the sun stands on or under the horizon
 * and there is neither ray nor shadow.
 */
export function shadowGeometry(altitudeDeg: number) {
  const { groundY, postX, postWidth, postHeight, maxShadowPx, sunDistance, skyTop } = SHADOW_SCENE;
  const base = postX + postWidth / 2;
  const topY = groundY - postHeight;
  if (!(altitudeDeg > 0)) {
    // Drawn on the horizon at H = 0, sunk below it for a negative H.
    const sunk = Math.min(16, -altitudeDeg * 4);
    return { base, topY, shadowPx: 0, sun: { x: base - sunDistance, y: groundY + sunk }, postTop: { x: base, y: topY }, groundHit: null, sunUp: false };
  }
  const h = (Math.min(altitudeDeg, 90) * Math.PI) / 180;
  const shadowPx = Math.min(maxShadowPx, postHeight / Math.tan(h));
  const dx = Math.cos(h);
  const dy = Math.sin(h);
  const reach = Math.min(sunDistance, (topY - skyTop) / dy);
  const sun = { x: base - dx * reach, y: topY - dy * reach };
  // The ray continues past the post top to the ground, where the shadow ends.
  const groundHit = { x: base + postHeight / Math.tan(h), y: groundY };
  return { base, topY, shadowPx, sun, postTop: { x: base, y: topY }, groundHit, sunUp: true };
}

export function sunTool(phiText: string, deltaText: string, hText: string) {
  const phi = parse(phiText);
  const delta = parse(deltaText);
  const objectHeight = parse(hText);
  const valid = Math.abs(phi) <= 90 && Math.abs(delta) <= 23.5; // 23°26′, often rounded to 23.5° in exercises
  // H may be negative: at polar night the noon sun stays below the horizon.
  const altitude = 90 - Math.abs(phi - delta);
  const sunUp = valid && altitude > 0;
  const shadow = sunUp ? objectHeight / Math.tan((altitude * Math.PI) / 180) : null;
  const shadowText = shadow === null ? '无影子' : `${fmt(shadow)} m`;
  const note = !valid
    ? '纬度须在 −90°～90° 之间，太阳直射纬度须在 −23.5°～23.5° 之间（南纬为负）。'
    : sunUp
      ? `${phi > delta ? '当地在直射点以北，正午太阳位于正南方，影子朝正北' : phi < delta ? '当地在直射点以南，正午太阳位于正北方，影子朝正南' : '太阳直射当地，正午物体没有影子'}；直射点越接近当地纬度，太阳高度越大、影子越短。`
      : '正午太阳高度不大于 0°：太阳整天在地平线或以下（极夜），没有日影。';
  return {
    valid,
    altitude,
    shadow,
    geometry: shadowGeometry(valid ? altitude : 0),
    steps: [
      '正午太阳高度 H = 90° − |当地纬度 − 太阳直射纬度|',
      `H = 90° − |${term(phi, 2, '°')} − ${term(delta, 2, '°')}| = ${signed(altitude)}°`,
      !valid ? note : sunUp ? `影长 = 物体高度 ÷ tan(H) = ${fmt(objectHeight)} ÷ tan(${fmt(altitude)}°)` : `H ≤ 0°：${BELOW_HORIZON}。`,
    ],
    labels: {
      altitude: `H=${signed(altitude)}°`,
      shadow: shadow === null ? BELOW_HORIZON : `影长约 ${fmt(shadow)} m`,
      height: `物高 ${fmt(objectHeight)} m`,
    },
    result: {
      label: valid ? '太阳高度 / 影长' : '输入无效',
      value: valid ? `${signed(altitude)}° · ${shadowText}` : '无法计算',
      note,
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

export type PyramidType = '增长型' | '稳定型' | '衰退型' | null;

/**
 * The pyramid's type from its base: the youngest third of the age groups
 * against the next third. A base clearly wider (over 10 %) than the groups
 * above it is growing, clearly narrower is shrinking, about as wide is
 * stationary. Needs at least three whole groups of equal age span.
 */
export function pyramidType(male: readonly number[], female: readonly number[]): PyramidType {
  const n = Math.min(male.length, female.length);
  const totals = Array.from({ length: n }, (_, i) => male[i] + female[i]);
  if (n < 3 || !totals.every((t) => Number.isFinite(t) && t >= 0)) return null;
  const third = Math.floor(n / 3);
  const sum = (from: number) => totals.slice(from, from + third).reduce((a, b) => a + b, 0);
  const young = sum(0);
  const middle = sum(third);
  if (young <= 0 && middle <= 0) return null;
  if (young > 1.1 * middle) return '增长型';
  if (young < 0.9 * middle) return '衰退型';
  return '稳定型';
}

const PYRAMID_NOTES: Record<NonNullable<PyramidType>, string> = {
  增长型: '底部宽、顶部窄：少年儿童比重大，老年人口比重小，人口将持续增长。',
  稳定型: '底部与中部宽度相近：各年龄组比重变化小，人口增长缓慢而平稳。',
  衰退型: '底部收缩、中上部较宽：少年儿童比重小，老年人口比重大，人口将减少、老龄化加重。',
};

export function pyramidTool(maleText: string, femaleText: string) {
  const male = parseList(maleText);
  const female = parseList(femaleText);
  // A piece that is not a number draws no bar and does not set the scale.
  const largest = Math.max(...[...male, ...female].filter(Number.isFinite));
  const max = !Number.isFinite(largest) || largest <= 0 ? 1 : largest;
  const type = pyramidType(male, female);
  const third = Math.floor(Math.min(male.length, female.length) / 3);
  return {
    male: pyramidBars(male, max, 'left'),
    female: pyramidBars(female, max, 'right'),
    type,
    result: (type
      ? { label: '金字塔类型', value: type, note: `${PYRAMID_NOTES[type]}（比较最低 ${third} 个年龄组与其上 ${third} 个年龄组的人口）` }
      : { label: '金字塔类型', value: '无法判断', note: '请输入至少 3 个年龄组（各组年龄跨度相同）的非负数值，男女组数一致。' }) satisfies ToolResult,
  };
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
  // Elevation figures at the guides, distance figures at five even marks across.
  const yTicks = [0, 0.25, 0.5, 0.75, 1].map((f) => ({ y: PROFILE_BASE_Y - 140 * f, label: fmt(top * f, 0) }));
  const xTicks = [0, 0.25, 0.5, 0.75, 1].map((f) => ({
    x: 30 + 350 * f,
    label: span > 0 ? fmt(lo + span * f, 0) : fmt(f * Math.max(0, k - 1), 0),
  }));
  const ys = points.map((p) => p.y);
  const highest = k > 0 ? Math.max(...ys) : 0;
  const lowest = k > 0 ? Math.min(...ys) : 0;
  // The area under the surface, closed along the base line.
  const first = screen[0];
  const last = screen[screen.length - 1];
  const area = k > 0 ? `${line} ${last.x},${PROFILE_BASE_Y} ${first.x},${PROFILE_BASE_Y}` : '';
  return {
    screen,
    line,
    area,
    guides: yTicks.map((t) => t.y),
    yTicks,
    xTicks,
    figures: [
      { label: '最高点海拔', value: `${signed(highest, 0)} m` },
      { label: '最低点海拔', value: `${signed(lowest, 0)} m` },
      { label: '相对高差', value: `${fmt(highest - lowest, 0)} m` },
      { label: '剖面长度', value: `${fmt(span, 0)} m` },
    ],
  };
}

// ---- Tool 9: coordinates ----

const BAND_LETTERS = 'CDEFGHJKLMNPQRSTUVWX';

/** UTM latitude band: 8° bands from 80°S, with X stretched to 84°N; none outside 80°S–84°N. */
export function utmBandLetter(lat: number): string {
  if (!(lat >= -80 && lat <= 84)) return '—';
  return BAND_LETTERS[Math.min(19, Math.floor((lat + 80) / 8))];
}

/** UTM zone of a longitude in −180…180; 180° itself belongs to zone 60. */
export function utmZone(lon: number): number {
  return Math.min(60, Math.floor((lon + 180) / 6) + 1);
}

/** The time zone of a longitude by the 15° rule: "中时区", "东8区", "西5区"; 180° splits the twelfth zone east and west. */
export function timeZone(lon: number): { offset: number; name: string } {
  const offset = Math.floor(lon / 15 + 0.5);
  const name = offset === 0 ? '中时区' : offset > 0 ? `东${offset}区` : `西${-offset}区`;
  return { offset, name };
}

export function coordinateTool(latText: string, lonText: string) {
  const lat = parse(latText);
  const lon = parse(lonText);
  if (!(Math.abs(lat) <= 90 && Math.abs(lon) <= 180)) {
    return [{ label: '输入无效', value: '纬度须在 −90°～90°，经度须在 −180°～180° 之间' }];
  }
  const zone = utmZone(lon);
  const polar = Math.abs(lat) >= 90;
  const northingKm = polar ? Number.NaN : (Math.log(Math.tan(((90 + lat) * Math.PI) / 360)) * 6378137) / 1000;
  const tz = timeZone(lon);
  return [
    { label: 'UTM 带号', value: `${zone}${utmBandLetter(lat)}` },
    { label: 'UTM 中央经线', value: `${signed(6 * zone - 183, 0)}°` },
    { label: '所在半球', value: lat >= 0 ? '北半球 (N)' : '南半球 (S)' },
    { label: '墨卡托 Y', value: polar ? '极点无法表示' : `${signed(northingKm)} km` },
    { label: '时区', value: tz.name },
    { label: '时区偏移', value: `UTC${tz.offset >= 0 ? '+' : '−'}${Math.abs(tz.offset)}` },
  ];
}

// ---- Tool 10: local time by longitude ----

/** "HH:MM" (or "H:MM") in hours, null if it is not a time of day. */
export function parseClock(text: string): number | null {
  const m = /^\s*(\d{1,2})\s*[:：]\s*(\d{2})\s*$/.exec(text);
  if (!m) return null;
  const h = Number(m[1]);
  const min = Number(m[2]);
  return h <= 23 && min <= 59 ? h + min / 60 : null;
}

/** A longitude as 东经/西经 text. */
export function longitudeText(lon: number): string {
  if (lon === 0 || Math.abs(lon) === 180) return `${fmt(Math.abs(lon))}°`;
  return `${lon > 0 ? '东经' : '西经'}${fmt(Math.abs(lon))}°`;
}

const DAY_NAMES: Record<number, string> = { [-1]: '前一日', 0: '同一日', 1: '次日' };

/** Hours and minutes of a span ("1小时20分"). */
function spanText(hours: number): string {
  const minutes = Math.round(Math.abs(hours) * 60);
  const h = Math.floor(minutes / 60);
  const m = minutes % 60;
  return h === 0 ? `${m}分钟` : m === 0 ? `${h}小时` : `${h}小时${m}分`;
}

/**
 * Local (mean solar) time at longitude `toLon` when it is `fromHours` at
 * `fromLon`: 15° of longitude is one hour, and the place to the east sees the
 * sun first, so its clock reads later ("东加西减"). The shorter way round is
 * taken; a way over the 180° meridian crosses the date line, where the date
 * goes back a day going east and forward a day going west. `dayOffset` is the
 * date at `toLon` against the date at `fromLon`.
 */
export function localTime(fromLon: number, fromHours: number, toLon: number) {
  const diff = wrapSignedDegrees(toLon - fromLon);
  // +180 and −180 are the same way round: take it as going east.
  const east = diff === -180 ? 180 : diff;
  const shiftHours = east / 15;
  const clock = fromHours + shiftHours;
  const crossesDateLine = fromLon + east > 180 ? 'east' : fromLon + east < -180 ? 'west' : null;
  const dayOffset = Math.floor(clock / 24) + (crossesDateLine === 'east' ? -1 : crossesDateLine === 'west' ? 1 : 0);
  return { degrees: east, shiftHours, hours: ((clock % 24) + 24) % 24, dayOffset, crossesDateLine };
}

export function localTimeTool(fromLonText: string, timeText: string, toLonText: string) {
  const fromLon = parse(fromLonText);
  const toLon = parse(toLonText);
  const fromHours = parseClock(timeText);
  if (fromHours === null || !(Math.abs(fromLon) <= 180 && Math.abs(toLon) <= 180)) {
    return {
      valid: false as const,
      steps: ['经度须在 −180°～180° 之间（东经为正，西经为负），时间按 时:分 输入，如 08:30。'],
      result: { label: '输入无效', value: '无法计算', note: '请检查经度和时间的输入。' } satisfies ToolResult,
    };
  }
  const t = localTime(fromLon, fromHours, toLon);
  const dir = t.degrees > 0 ? '东' : t.degrees < 0 ? '西' : null;
  const day = DAY_NAMES[t.dayOffset] ?? `${t.dayOffset > 0 ? '后' : '前'}${Math.abs(t.dayOffset)}日`;
  const steps = [
    `经度差：从${longitudeText(fromLon)}到${longitudeText(toLon)}，${dir ? `向${dir} ${fmt(Math.abs(t.degrees))}°` : '经度相同'}（取较短的一侧）`,
    `时差 = ${fmt(Math.abs(t.degrees))}° ÷ 15°/小时 = ${spanText(t.shiftHours)}（经度每差 1°，地方时差 4 分钟）`,
    dir
      ? `所求地在${dir}，${dir === '东' ? '东边先见到太阳，地方时较晚：东加' : '西边后见到太阳，地方时较早：西减'}，${formatClock(fromHours)} ${dir === '东' ? '+' : '−'} ${spanText(t.shiftHours)}`
      : '两地经度相同，地方时相同',
  ];
  if (t.crossesDateLine) {
    steps.push(`途经 180° 经线（国际日期变更线）向${t.crossesDateLine === 'east' ? '东，日期减一天' : '西，日期加一天'}`);
  }
  steps.push(`所求地地方时 ${formatClock(t.hours)}，${day}`);
  return {
    valid: true as const,
    ...t,
    steps,
    result: {
      label: '所求地地方时',
      value: `${formatClock(t.hours)}（${day}）`,
      note: '地方时由经度决定：经度每隔 15° 相差 1 小时；东边先见到日出，时刻较晚，所以东加西减。日期在 180° 经线与 0 时所在经线处变更；这里把日界线看作 180° 经线。',
    } satisfies ToolResult,
  };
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
