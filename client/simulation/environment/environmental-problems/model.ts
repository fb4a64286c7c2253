import type { FrameTexts } from '../../shared/model';

export const PROBLEMS_FRAME: FrameTexts = {
  title: '人类面临的环境问题',
  description: '全球变暖、酸雨和资源短缺等环境问题源于人地关系失调，威胁人类社会的可持续发展',
  keywords: ['环境', '全球变暖', '酸雨', '可持续发展'],
  facts: [
    '环境问题源于人类活动超过了环境的承受能力：排放过多或开发过度',
    '每种环境问题都有一条“原因—过程—后果”的链条，治理要从源头入手',
    '酸雨、水土流失、荒漠化、水污染和生物多样性减少都会威胁可持续发展',
  ],
  tip: '选择一种环境问题，拖动它的驱动因素，观察画面、指标和等级的变化',
};

export type ProblemKey = 'acidRain' | 'soilErosion' | 'desertification' | 'waterPollution' | 'biodiversity';

export interface Grade {
  /** Upper bound of the grade on the outcome's scale (the last grade is open). */
  upTo: number;
  label: string;
  color: string;
}

export interface Problem {
  key: ProblemKey;
  label: string;
  driver: { label: string; unit: string; min: number; max: number; step: number; initial: number };
  outcome: { label: string; unit: string; decimals: number; min: number; max: number };
  /** Range of the grade bar drawn, where it reaches past the outcome's range. */
  bar?: readonly [number, number];
  /** Cause → process → effect → response. */
  chain: readonly string[];
  /** Grades in rising order of the outcome. */
  grades: readonly Grade[];
  /** Whether a higher outcome is worse (false: lower is worse, as for pH or species). */
  higherIsWorse: boolean;
  /** Whether a value on a grade's bound belongs to that grade (water classes "≤ 0.05") or the next ("pH < 5.6"). */
  boundInclusive: boolean;
  example: string;
}

const GOOD = '#16a34a';
const FAIR = '#84cc16';
const WARN = '#f59e0b';
const BAD = '#ea580c';
const WORST = '#b91c1c';

/** Rain pH from SO₂ emission: acids add to the H⁺ of rain in equilibrium with CO₂ (pH 5.6). */
export function rainPh(so2: number): number {
  return -Math.log10(10 ** -5.6 + 3.1e-6 * Math.max(0, so2));
}

/** Soil loss on loess slopes, t/(km²·a): cover shields the soil exponentially. */
export function erosionModulus(cover: number): number {
  return 15000 * Math.exp(-0.045 * cover);
}

/** Grass cover, %, under a stocking rate given as a multiple of the pasture's capacity. */
export function grassCover(stocking: number): number {
  return 60 * Math.exp(-0.9 * Math.max(0, stocking - 0.8));
}

/** Total phosphorus of a shallow lake, mg/L, from its yearly phosphorus load, t. */
export function lakePhosphorus(load: number): number {
  return 0.01 + 4.5e-5 * Math.max(0, load);
}

/** Share of species a region keeps once habitat is lost, %: species–area rule S ∝ A^0.25. */
export function speciesKept(habitatLoss: number): number {
  return 100 * (1 - Math.min(100, Math.max(0, habitatLoss)) / 100) ** 0.25;
}

export const PROBLEMS: readonly Problem[] = [
  {
    key: 'acidRain',
    label: '大气污染（酸雨）',
    driver: { label: '二氧化硫排放强度', unit: 't/(km²·年)', min: 0, max: 30, step: 1, initial: 6 },
    outcome: { label: '降水 pH', unit: '', decimals: 2, min: 4, max: 5.6 },
    bar: [4, 6],
    chain: ['燃煤排放二氧化硫、氮氧化物', '在大气中转化为硫酸、硝酸，随降水落下', '土壤和湖泊酸化，森林受害，建筑被腐蚀', '燃煤脱硫脱硝，发展清洁能源'],
    grades: [
      { upTo: 4.5, label: '重酸雨', color: WORST },
      { upTo: 5.0, label: '较重酸雨', color: BAD },
      { upTo: 5.6, label: '酸雨', color: WARN },
      { upTo: Infinity, label: '非酸雨', color: GOOD },
    ],
    higherIsWorse: false,
    boundInclusive: false,
    example: '20世纪80年代重庆、贵阳等地燃用高硫煤，酸雨严重；推广脱硫后明显减轻',
  },
  {
    key: 'soilErosion',
    label: '水土流失',
    driver: { label: '坡地植被覆盖率', unit: '%', min: 0, max: 90, step: 5, initial: 20 },
    outcome: { label: '土壤侵蚀模数', unit: 't/(km²·年)', decimals: 0, min: 0, max: 16000 },
    chain: ['毁林开荒、陡坡开垦，植被遭破坏', '暴雨径流冲刷疏松的土壤', '土层变薄、沟壑纵横，河流泥沙增多', '退耕还林还草，修梯田和淤地坝'],
    grades: [
      { upTo: 1000, label: '微度', color: GOOD },
      { upTo: 2500, label: '轻度', color: FAIR },
      { upTo: 5000, label: '中度', color: WARN },
      { upTo: 8000, label: '强烈', color: BAD },
      { upTo: 15000, label: '极强烈', color: WORST },
      { upTo: Infinity, label: '剧烈', color: '#7f1d1d' },
    ],
    higherIsWorse: true,
    boundInclusive: false,
    example: '黄土高原植被稀少时每年输入黄河的泥沙曾达约16亿吨',
  },
  {
    key: 'desertification',
    label: '荒漠化',
    driver: { label: '放牧强度（实际载畜量 / 理论载畜量）', unit: '倍', min: 0.5, max: 3, step: 0.1, initial: 1.8 },
    outcome: { label: '草地植被覆盖率', unit: '%', decimals: 0, min: 0, max: 60 },
    chain: ['过度放牧、过度开垦、过度樵采', '植被减少，地表裸露', '大风吹蚀地表，沙丘活化', '以草定畜、禁牧轮牧、退耕还草'],
    grades: [
      { upTo: 10, label: '流动沙地', color: WORST },
      { upTo: 30, label: '半固定沙地', color: BAD },
      { upTo: 50, label: '草场退化', color: WARN },
      { upTo: Infinity, label: '草场良好', color: GOOD },
    ],
    higherIsWorse: false,
    boundInclusive: false,
    example: '内蒙古科尔沁草原曾因过牧过垦大面积沙化，实行禁牧、围封后植被逐步恢复',
  },
  {
    key: 'waterPollution',
    label: '水污染（富营养化）',
    driver: { label: '入湖总磷负荷', unit: 't/年', min: 0, max: 5000, step: 100, initial: 2000 },
    outcome: { label: '湖水总磷浓度', unit: 'mg/L', decimals: 3, min: 0.01, max: 0.25 },
    chain: ['生活污水、化肥和养殖废水排入湖泊', '氮、磷等营养物质增多', '藻类大量繁殖，暴发水华，水中缺氧', '截污治污，控制入湖氮磷'],
    grades: [
      { upTo: 0.01, label: 'I类', color: '#0284c7' },
      { upTo: 0.025, label: 'II类', color: GOOD },
      { upTo: 0.05, label: 'III类', color: FAIR },
      { upTo: 0.1, label: 'IV类', color: WARN },
      { upTo: 0.2, label: 'V类', color: BAD },
      { upTo: Infinity, label: '劣V类', color: WORST },
    ],
    higherIsWorse: true,
    boundInclusive: true,
    example: '2007年太湖蓝藻暴发，造成无锡供水危机',
  },
  {
    key: 'biodiversity',
    label: '生物多样性减少',
    driver: { label: '栖息地丧失比例', unit: '%', min: 0, max: 90, step: 5, initial: 40 },
    outcome: { label: '最终保留的物种比例', unit: '%', decimals: 0, min: 50, max: 100 },
    chain: ['砍伐、开垦，栖息地被破坏和分割', '生存空间缩小，种群被隔离', '物种数量减少，濒危物种增多', '建立自然保护区和生态廊道'],
    grades: [
      { upTo: 80, label: '物种大量丧失', color: WORST },
      { upTo: 90, label: '物种明显减少', color: BAD },
      { upTo: 97, label: '物种有所减少', color: WARN },
      { upTo: Infinity, label: '基本保持', color: GOOD },
    ],
    higherIsWorse: false,
    boundInclusive: false,
    example: '大熊猫栖息地多被划入保护区，野生种群数量回升',
  },
];

export function problem(key: ProblemKey): Problem {
  return PROBLEMS.find((p) => p.key === key) ?? PROBLEMS[0];
}

/** The outcome of a problem for its driver, in the outcome's unit. */
export function outcome(key: ProblemKey, driver: number): number {
  switch (key) {
    case 'acidRain':
      return rainPh(driver);
    case 'soilErosion':
      return erosionModulus(driver);
    case 'desertification':
      return grassCover(driver);
    case 'waterPollution':
      return lakePhosphorus(driver);
    case 'biodiversity':
      return speciesKept(driver);
  }
}

/** Grade an outcome falls in. */
export function gradeOf(p: Problem, value: number): Grade {
  return p.grades.find((g) => (p.boundInclusive ? value <= g.upTo : value < g.upTo)) ?? p.grades[p.grades.length - 1];
}

/** How bad the outcome is along its scale, 0 (best end) to 1 (worst end): drives the picture. */
export function severity(key: ProblemKey, driver: number): number {
  const p = problem(key);
  const k = (outcome(key, driver) - p.outcome.min) / (p.outcome.max - p.outcome.min);
  return Math.min(1, Math.max(0, p.higherIsWorse ? k : 1 - k));
}
