import type { FrameTexts } from '../../shared/model';

export const HAZARDS_TITLE = '地质灾害：地震数据分析';

export const HAZARDS_FRAME: FrameTexts = {
  title: HAZARDS_TITLE,
  description: '基于真实地震数据，分析震级、震源深度与灾害损失的关系',
  keywords: ['地震', '震级', '烈度', '震源深度', '地震带'],
  facts: [
    '震级表示地震释放能量的大小，一次地震只有一个震级',
    '烈度表示地震对地面的影响程度，同一地震不同地点烈度不同',
    '全球两大地震带：环太平洋地震带和地中海-喜马拉雅地震带',
  ],
  tip: '点击散点图中的圆点可查看具体地震详情',
};

export const HAZARDS_KEY_POINTS: readonly string[] = [
  '震级表示地震释放能量的大小，一次地震只有一个震级',
  '烈度表示地震对地面的影响程度，同一地震不同地点烈度不同',
  '震源越浅、震级越大、距震中越近，烈度越大',
  '全球两大地震带：环太平洋地震带和地中海-喜马拉雅地震带',
  '点击散点图中的圆点可查看具体地震详情',
];

export interface Earthquake {
  id: string;
  date: string;
  location: string;
  /** Degrees north; negative south. */
  latitude: number;
  /** Degrees east; negative west. */
  longitude: number;
  magnitude: number;
  /** Focal depth, km. */
  depth: number;
  /** People killed. */
  deaths: number;
  description: string;
  cause: string;
}

export const EARTHQUAKES: readonly Earthquake[] = [
  {
    id: 'eq1',
    date: '2008-05-12',
    location: '四川汶川',
    latitude: 31,
    longitude: 103.4,
    magnitude: 8,
    depth: 14,
    deaths: 69227,
    description: '汶川地震是新中国成立以来破坏性最强的地震，波及大半个中国及亚洲多个国家和地区。',
    cause: '印度洋板块与亚欧板块碰撞挤压，青藏高原向东推挤，受四川盆地阻挡，龙门山断裂带突然错动。',
  },
  {
    id: 'eq2',
    date: '2013-04-20',
    location: '四川雅安',
    latitude: 30.3,
    longitude: 103,
    magnitude: 7,
    depth: 13,
    deaths: 196,
    description: '芦山地震发生在龙门山断裂带南段，是汶川地震后该断裂带又一次强震。',
    cause: '龙门山断裂带南段继续活动，应力释放。',
  },
  {
    id: 'eq3',
    date: '2010-04-14',
    location: '青海玉树',
    latitude: 33.1,
    longitude: 96.6,
    magnitude: 7.1,
    depth: 12,
    deaths: 2698,
    description: '玉树地震发生在青藏高原腹地，震源浅、破坏力大。',
    cause: '巴颜喀拉地块南边界的甘孜—玉树断裂带发生左旋走滑错动。',
  },
  {
    id: 'eq4',
    date: '2017-08-08',
    location: '四川九寨沟',
    latitude: 33.2,
    longitude: 103.8,
    magnitude: 7,
    depth: 20,
    deaths: 25,
    description: '九寨沟地震发生在著名景区附近，对自然景观造成一定影响。',
    cause: '岷江断裂带活动。',
  },
  {
    id: 'eq5',
    date: '2021-05-22',
    location: '青海玛多',
    latitude: 34.6,
    longitude: 98.3,
    magnitude: 7.4,
    depth: 17,
    deaths: 0,
    description: '玛多地震是昆仑山口断裂带强震，由于人口稀少，人员伤亡极小。',
    cause: '昆仑山口断裂带左旋走滑运动。',
  },
  {
    id: 'eq6',
    date: '1976-07-28',
    location: '河北唐山',
    latitude: 39.6,
    longitude: 118.2,
    magnitude: 7.8,
    depth: 12,
    deaths: 242769,
    description: '唐山大地震是中国历史上伤亡最惨重的地震之一，整个城市几乎被夷为平地。',
    cause: '唐山断裂带突然错动，位于华北平原地震带。',
  },
  {
    id: 'eq7',
    date: '2004-12-26',
    location: '印尼苏门答腊',
    latitude: 3.3,
    longitude: 95.8,
    magnitude: 9.1,
    depth: 30,
    deaths: 230000,
    description: '印度洋大地震引发海啸，波及14个国家，是近代最严重的自然灾害之一。',
    cause: '印度洋板块向缅甸板块俯冲，引发逆冲型地震。',
  },
  {
    id: 'eq8',
    date: '2011-03-11',
    location: '日本东北',
    latitude: 38.3,
    longitude: 142.4,
    magnitude: 9,
    depth: 24,
    deaths: 18500,
    description: '东日本大地震引发巨大海啸和福岛核事故，是日本战后最严重的灾难。',
    cause: '太平洋板块向北美板块俯冲，日本海沟逆冲型地震。',
  },
  {
    id: 'eq9',
    date: '2023-02-06',
    location: '土耳其南部',
    latitude: 37.2,
    longitude: 37,
    magnitude: 7.8,
    depth: 18,
    deaths: 50000,
    description: '土耳其大地震造成大量建筑物倒塌，是21世纪伤亡最严重的地震之一。',
    cause: '阿拉伯板块与安纳托利亚板块交界处的走滑断层活动。',
  },
  {
    id: 'eq10',
    date: '1960-05-22',
    location: '智利',
    latitude: -38.2,
    longitude: -73,
    magnitude: 9.5,
    depth: 33,
    deaths: 6000,
    description: '智利大地震是人类有记录以来震级最大的地震，引发太平洋范围海啸。',
    cause: '纳斯卡板块向南美板块俯冲，秘鲁-智利海沟逆冲型地震。',
  },
];

export type RegionFilter = 'all' | 'china' | 'world';

export const REGION_FILTERS: readonly { key: RegionFilter; label: string }[] = [
  { key: 'all', label: '全部' },
  { key: 'china', label: '中国' },
  { key: 'world', label: '世界' },
];

const CHINA_PLACES = ['中国', '四川', '青海', '河北', '西藏'];
const NOT_WORLD_PLACES = ['中国', '四川', '青海', '河北'];

export function filterQuakes(filter: RegionFilter, quakes: readonly Earthquake[] = EARTHQUAKES): Earthquake[] {
  if (filter === 'china') return quakes.filter((q) => CHINA_PLACES.some((p) => q.location.includes(p)));
  if (filter === 'world') return quakes.filter((q) => !NOT_WORLD_PLACES.some((p) => q.location.includes(p)));
  return [...quakes];
}

/** A plotted bubble: the location is its name, by which a click finds the record again. */
export interface QuakePoint {
  name: string;
  magnitude: number;
  depth: number;
  deaths: number;
  date: string;
}

export function quakePoints(quakes: readonly Earthquake[]): QuakePoint[] {
  return quakes.map((q) => ({ name: q.location, magnitude: q.magnitude, depth: q.depth, deaths: q.deaths, date: q.date }));
}

/** The record a clicked bubble stands for, or the first record when none matches. */
export function quakeByName(name: string | undefined): Earthquake {
  return EARTHQUAKES.find((q) => q.location === name) ?? EARTHQUAKES[0];
}

/** Bubble areas run linearly over the plotted records' death tolls. */
export const BUBBLE_AREA: readonly [number, number] = [50, 500];

export function deathDomain(quakes: readonly Earthquake[]): [number, number] {
  const deaths = quakes.map((q) => q.deaths);
  return [Math.min(...deaths), Math.max(...deaths)];
}

/** Radius of a bubble of the given area: the chart draws a circle of that area. */
export function bubbleRadius(area: number): number {
  return Math.sqrt(area / Math.PI);
}

/** The size key: the smallest, a middle and the largest death toll plotted, each with its bubble's radius. */
export function bubbleLegend(domain: readonly [number, number]): { deaths: number; r: number }[] {
  const [low, high] = domain;
  const values = low === high ? [low] : [low, Math.round((low + high) / 2), high];
  return values.map((deaths) => ({ deaths, r: bubbleRadius(bubbleArea(deaths, domain)) }));
}

/** Area of a bubble for a death toll within the plotted range. */
export function bubbleArea(deaths: number, [low, high]: readonly [number, number]): number {
  if (high === low) return BUBBLE_AREA[0];
  return BUBBLE_AREA[0] + ((deaths - low) / (high - low)) * (BUBBLE_AREA[1] - BUBBLE_AREA[0]);
}

// ---- Detail card ----

/** "8.0", "7.1": the magnitude in the red disc. */
export function magnitudeDisc(magnitude: number): string {
  return magnitude.toFixed(1);
}

/** A coordinate with its hemisphere letter instead of a sign: "31°N", "38.2°S", "73°W". */
export function degreesText(value: number, [positive, negative]: readonly [string, string]): string {
  return `${Math.abs(value)}°${value < 0 ? negative : positive}`;
}

export function coordinatesText(q: Earthquake): string {
  return `${degreesText(q.latitude, ['N', 'S'])} ${degreesText(q.longitude, ['E', 'W'])}`;
}

/** A death toll with the browser's thousands separators. */
export function deathsText(deaths: number, locale?: string): string {
  return deaths.toLocaleString(locale);
}

// ---- Annual frequency by magnitude class ----

export interface MagnitudeClass {
  label: string;
  /** Approximate count per year, as written. */
  countText: string;
  damage: string;
}

export const MAGNITUDE_CLASSES: readonly MagnitudeClass[] = [
  { label: '3.0-3.9', countText: '约10万次/年', damage: '有感，一般无破坏' },
  { label: '4.0-4.9', countText: '约1万次/年', damage: '轻微破坏' },
  { label: '5.0-5.9', countText: '约1000次/年', damage: '中等破坏' },
  { label: '6.0-6.9', countText: '约100次/年', damage: '严重破坏' },
  { label: '7.0-7.9', countText: '约18次/年', damage: '重大灾害' },
  { label: '8.0+', countText: '约1次/年', damage: '毁灭性灾害' },
];

const UNITS: Readonly<Record<string, number>> = { '': 1, 十: 10, 百: 100, 千: 1000, 万: 10_000, 亿: 100_000_000 };

/** The count of an "约N[万]次/年" text ("约10万次/年" → 100000), or null when the text is not of that form. */
export function parseAnnualCount(text: string): number | null {
  const match = /^约?\s*(\d+(?:\.\d+)?)\s*([十百千万亿]?)\s*次\/年$/.exec(text.trim());
  if (!match) return null;
  return Number(match[1]) * UNITS[match[2]];
}

export interface FrequencyBar {
  label: string;
  count: number;
  countText: string;
}

/** Bars of the frequency chart: the classes whose counts could be read. */
export function frequencyBars(classes: readonly MagnitudeClass[] = MAGNITUDE_CLASSES): FrequencyBar[] {
  return classes.flatMap((c) => {
    const count = parseAnnualCount(c.countText);
    return count === null || count <= 0 ? [] : [{ label: c.label, count, countText: c.countText }];
  });
}

/**
 * The counts span five orders of magnitude, so the value axis is
 * logarithmic, with its floor a decade under the smallest count: every class
 * keeps a visible bar, the rarest as well as the most frequent.
 */
export function frequencyDomain(bars: readonly FrequencyBar[]): [number, number] {
  const counts = bars.map((b) => b.count);
  const low = 10 ** (Math.floor(Math.log10(Math.min(...counts))) - 1);
  // Head room over the tallest bar, so it does not touch the chart's top edge.
  return [low, 3 * Math.max(...counts)];
}

export function frequencyTicks([low, high]: readonly [number, number]): number[] {
  const ticks: number[] = [];
  for (let v = low * 10; v <= high; v *= 10) ticks.push(Math.round(v * 1000) / 1000);
  return ticks;
}

/** "1", "10", "1000", "1万", "10万" */
export function countTick(value: number): string {
  return value >= 10_000 ? `${value / 10_000}万` : String(value);
}

// ---- Intensity against magnitude ----

export const INTENSITY_ROWS: readonly { intensity: string; effect: string; magnitude: string }[] = [
  { intensity: 'Ⅰ-Ⅱ度', effect: '无感或微感', magnitude: '<3.0' },
  { intensity: 'Ⅲ-Ⅳ度', effect: '室内有感，悬挂物摆动', magnitude: '3.0-4.0' },
  { intensity: 'Ⅴ-Ⅵ度', effect: '器皿倾倒，房屋轻微损坏', magnitude: '4.0-5.0' },
  { intensity: 'Ⅶ-Ⅷ度', effect: '房屋损坏，地面裂缝', magnitude: '5.0-6.5' },
  { intensity: 'Ⅸ-Ⅹ度', effect: '房屋倒塌，地表破坏', magnitude: '6.5-7.5' },
  { intensity: 'Ⅺ-Ⅻ度', effect: '毁灭性破坏', magnitude: '>7.5' },
];
