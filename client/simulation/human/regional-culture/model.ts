import type { FrameTexts } from '../../shared/model';

export const PRECIPITATION_RANGE = { min: 100, max: 2000, step: 50 } as const;
export const TEMPERATURE_RANGE = { min: -5, max: 26, step: 1 } as const;

export type Material = 'earth' | 'wood' | 'brick' | 'felt';
export type Mobility = 'settled' | 'nomadic';

export const MATERIALS: readonly { key: Material; name: string }[] = [
  { key: 'earth', name: '黄土、夯土' },
  { key: 'wood', name: '竹木' },
  { key: 'brick', name: '砖石' },
  { key: 'felt', name: '毛毡' },
];

export interface Factors {
  /** Annual precipitation, mm. */
  precipitation: number;
  /** Annual mean temperature, °C. */
  temperature: number;
  material: Material;
  mobility: Mobility;
}

export type Form = 'yurt' | 'cave' | 'stilt' | 'courtyard' | 'tulou' | 'house';

export interface Dwelling {
  form: Form;
  /** Roof slope, degrees from the horizontal (0 for forms without a pitched roof). */
  roofPitch: number;
  /** Thickness of the outer walls, cm. */
  wallThickness: number;
  raised: boolean;
  portable: boolean;
}

/** Rain has to run off: the wetter the climate, the steeper the roof (5° in deserts, 45° in the wettest south). */
export function roofPitch(precipitation: number): number {
  return Math.min(45, Math.max(5, 5 + (precipitation - 200) / 40));
}

/** Walls keep the cold out: thicker the colder the climate, thin walls in the tropics. */
export function wallThickness(temperature: number): number {
  return Math.min(80, Math.max(15, 15 + (20 - temperature) * 4));
}

/**
 * Hot and wet: floors are lifted off the damp ground, for air beneath and away from floods
 * and pests. Only a light frame of bamboo or timber stands on posts; earth and brick sit on the ground.
 */
export function isRaised(f: Factors): boolean {
  return f.mobility === 'settled' && f.material === 'wood' && f.temperature >= 18 && f.precipitation >= 1200;
}

export function formOf(f: Factors): Form {
  if (f.mobility === 'nomadic') return 'yurt';
  if (isRaised(f)) return 'stilt';
  if (f.material === 'earth') return f.precipitation < 800 ? 'cave' : 'tulou';
  if (f.temperature < 15 && f.precipitation < 1000) return 'courtyard';
  return 'house';
}

export function dwellingFor(f: Factors): Dwelling {
  const form = formOf(f);
  const pitched = form !== 'yurt' && form !== 'cave';
  return {
    form,
    roofPitch: pitched ? roofPitch(f.precipitation) : 0,
    wallThickness: form === 'cave' ? 300 : form === 'yurt' ? 5 : wallThickness(f.temperature),
    raised: form === 'stilt',
    portable: form === 'yurt',
  };
}

export const FORM_NAMES: Readonly<Record<Form, string>> = {
  yurt: '毡帐（可拆装）',
  cave: '窑洞',
  stilt: '干栏式竹楼',
  courtyard: '合院式民居',
  tulou: '夯土围楼',
  house: '坡顶砖木民居',
};

/** Why the dwelling looks as it does, one sentence per feature, from the same rules that draw it. */
export function featureNotes(f: Factors, d: Dwelling): string[] {
  const notes: string[] = [];
  if (d.portable) notes.push('逐水草而居：木架和毛毡可以拆卸、驮运，圆形抗风、省材');
  if (d.form === 'cave') notes.push('黄土直立性好、降水少：在土崖中挖洞而居，厚土层冬暖夏凉');
  if (d.raised) notes.push('高温多雨、地面潮湿：底层架空通风防潮，防虫蛇和洪水');
  if (d.form === 'tulou') notes.push('夯土墙怕雨水冲刷：屋檐伸出很远护墙，厚墙围合便于聚族防御');
  if (d.form === 'courtyard') notes.push('冬季寒冷多风沙：院落四面围合、坐北朝南，挡风纳阳');
  if (d.roofPitch > 0) notes.push(d.roofPitch >= 30 ? `降水多：屋顶坡度约 ${Math.round(d.roofPitch)}°，利于排水` : `降水少：屋顶坡度平缓，约 ${Math.round(d.roofPitch)}°`);
  if (!d.portable && d.form !== 'cave') notes.push(d.wallThickness >= 45 ? `气候寒冷：外墙厚约 ${Math.round(d.wallThickness)} cm，保温` : `气候温暖：外墙较薄，约 ${Math.round(d.wallThickness)} cm，利于散热`);
  if (f.material === 'wood' && !d.portable) notes.push('就地取材：竹木轻便，易于搭建');
  return notes;
}

export type DwellingKey = 'yaodong' | 'dai' | 'yurt' | 'hui' | 'siheyuan' | 'tulou';

export interface Example {
  key: DwellingKey;
  name: string;
  region: string;
  factors: Factors;
  custom: string;
}

export const EXAMPLES: readonly Example[] = [
  { key: 'yaodong', name: '窑洞', region: '黄土高原', factors: { precipitation: 500, temperature: 9, material: 'earth', mobility: 'settled' }, custom: '窑洞前常有院落，农家喜食面食，剪纸和腰鼓是当地民俗' },
  { key: 'dai', name: '傣族竹楼', region: '西双版纳', factors: { precipitation: 1500, temperature: 21, material: 'wood', mobility: 'settled' }, custom: '楼上住人、楼下饲养牲畜和堆放杂物；泼水节是傣族的新年' },
  { key: 'yurt', name: '蒙古包', region: '内蒙古草原', factors: { precipitation: 300, temperature: 3, material: 'felt', mobility: 'nomadic' }, custom: '游牧民族逐水草而居，饮奶茶、吃手把肉，那达慕大会赛马摔跤' },
  { key: 'hui', name: '徽派民居', region: '皖南山区', factors: { precipitation: 1700, temperature: 16, material: 'brick', mobility: 'settled' }, custom: '白墙黑瓦、马头墙防火，天井“四水归堂”，徽商文化兴盛' },
  { key: 'siheyuan', name: '北京四合院', region: '华北平原', factors: { precipitation: 600, temperature: 12, material: 'brick', mobility: 'settled' }, custom: '院落坐北朝南，长幼有序地分住正房和厢房，反映传统礼制' },
  { key: 'tulou', name: '福建土楼', region: '闽西南山区', factors: { precipitation: 1600, temperature: 20, material: 'earth', mobility: 'settled' }, custom: '客家人聚族而居，一座土楼住几十户，兼顾防御和防潮' },
];

export function exampleMatching(f: Factors): DwellingKey | null {
  return EXAMPLES.find((e) => e.factors.precipitation === f.precipitation && e.factors.temperature === f.temperature && e.factors.material === f.material && e.factors.mobility === f.mobility)?.key ?? null;
}

export const CULTURE_FRAME: FrameTexts = {
  title: '地域文化与城乡景观',
  description: '选择一种传统民居，或改变降水、气温、建材和生活方式，观察自然环境如何塑造民居',
  keywords: ['地域文化', '建筑', '景观', '聚落'],
  facts: ['传统民居因地制宜、就地取材', '降水多的地方屋顶陡，湿热地区底层架空，寒冷地区墙厚', '游牧民族的住所要便于拆装和搬迁'],
  tip: '从北京四合院出发，把降水量拖到1800毫米，看屋顶怎样变化',
};
