import type { FrameTexts } from '../../shared/model';

export const TRANSPORT_FRAME: FrameTexts = {
  title: '交通运输方式',
  description: '比较铁路、公路、水路、航空、管道五种运输方式的优缺点和适用场景',
  keywords: ['铁路运输', '公路运输', '水路运输', '航空运输', '管道运输'],
  facts: [
    '现代交通运输发展趋势：高速化、大型化、专业化、网络化',
    '交通运输布局影响因素：经济、社会、技术、自然条件',
    '运量：水运 > 铁路 > 管道 > 公路 > 航空',
    '交通枢纽：多种运输方式交汇的地点，如港口、铁路枢纽',
  ],
  tip: '点击不同运输方式图标查看详细信息',
};

export type ModeKey = 'rail' | 'road' | 'water' | 'air' | 'pipe';

export interface TransportMode {
  key: ModeKey;
  name: string;
  /** Short name in the rankings. */
  short: string;
  /** An emoji, or null where the view draws the mode's own glyph (the pipeline: no emoji shows one). */
  icon: string | null;
  /** Rank by volume a line or vessel carries (1 largest) and by speed (1 fastest). */
  volumeRank: number;
  speedRank: number;
  advantages: string;
  disadvantages: string;
  suitable: string;
  color: string;
}

export const MODES: readonly TransportMode[] = [
  { key: 'rail', name: '铁路运输', short: '铁路', icon: '🚂', volumeRank: 2, speedRank: 2, advantages: '运量大、速度快、连续性强、成本较低', disadvantages: '建设周期长、投资大、灵活性差', suitable: '大宗货物、长距离运输', color: '#ef4444' },
  { key: 'road', name: '公路运输', short: '公路', icon: '🚛', volumeRank: 4, speedRank: 3, advantages: '灵活性强、门到门、适应性好', disadvantages: '运量小、能耗高、污染大', suitable: '短途、小批量、鲜活货物', color: '#22c55e' },
  { key: 'water', name: '水路运输', short: '水运', icon: '🚢', volumeRank: 1, speedRank: 4, advantages: '运量最大、成本最低', disadvantages: '速度慢、受自然条件限制', suitable: '大宗笨重货物、远洋运输', color: '#3b82f6' },
  { key: 'air', name: '航空运输', short: '航空', icon: '✈️', volumeRank: 5, speedRank: 1, advantages: '速度最快、效率高', disadvantages: '运量最小、成本最高、受天气影响', suitable: '贵重、急需、鲜活货物', color: '#8b5cf6' },
  { key: 'pipe', name: '管道运输', short: '管道', icon: null, volumeRank: 3, speedRank: 5, advantages: '运量大、连续性强、损耗小、安全', disadvantages: '灵活性差、只能运输特定货物', suitable: '石油、天然气、水', color: '#f97316' },
];

export const PRINCIPLES: ReadonlyArray<{ factor: string; desc: string }> = [
  { factor: '货物性质', desc: '贵重→航空，大宗→水运' },
  { factor: '运输距离', desc: '短途→公路，长途→铁路/水运' },
  { factor: '运输时效', desc: '急需→航空，一般→铁路' },
  { factor: '运输成本', desc: '低成本→水运，高价值→航空' },
];

/** The modes ranked by volume and by speed, by their short names. */
export const BY_VOLUME: readonly string[] = [...MODES].sort((a, b) => a.volumeRank - b.volumeRank).map((m) => m.short);
export const BY_SPEED: readonly string[] = [...MODES].sort((a, b) => a.speedRank - b.speedRank).map((m) => m.short);

export function modeCentre(index: number): { x: number; y: number } {
  return { x: 80 + 110 * index, y: 100 };
}

export function modeByKey(key: ModeKey): TransportMode {
  return MODES.find((m) => m.key === key) ?? MODES[0];
}
