import type { GalleryHeader, IndicatorPanel } from '../galleryModel';
import type { FrameTexts } from '../../shared/model';

export type SceneKey = 'distribution' | 'transfer' | 'pollution' | 'energy' | 'food' | 'biodiversity' | 'climate';

export type SceneHeader = GalleryHeader;

export const SCENES: Readonly<Record<SceneKey, SceneHeader>> = {
  distribution: { badge: 'Resource Pattern', title: '资源分布', subtitle: '资源富集区、加工区和消费区空间错位。资源开发需要同时看富集程度、运输成本和生态承载力。', tone: 'amber', background: { angle: 135, stops: [['#451a03'], ['#0f172a', 50], ['#082f49']] } },
  transfer: { badge: 'Transfer Corridor', title: '资源跨区域调配', subtitle: '通过输水、输电、输气等通道，把输出区的资源优势转化为输入区的发展保障，同时产生沿线影响。', tone: 'cyan', background: { angle: 135, stops: [['#0c4a6e'], ['#0f172a', 50], ['#422006']] } },
  pollution: { badge: 'Pollution Control', title: '环境问题', subtitle: '污染物从源头排放、随风水扩散、进入治理设施，环境质量取决于排放强度和治理能力的对比。', tone: 'rose', background: { angle: 135, stops: [['#450a0a'], ['#0f172a', 50], ['#052e16']] } },
  energy: { badge: 'Energy Security', title: '能源安全', subtitle: '能源安全不是单看储量，还要看进口依赖、通道风险、战略储备和新能源替代能力。', tone: 'orange', background: { angle: 135, stops: [['#1c1917'], ['#0f172a', 55], ['#172554']] }, glow: { color: 'rgba(249,115,22,0.22)', x: 50, y: 42 } },
  food: { badge: 'Food Security', title: '粮食安全', subtitle: '粮食安全从耕地保护、单产提升、仓储物流到市场供应形成连续链条。任何一环薄弱都会放大风险。', tone: 'lime', background: { angle: 135, stops: [['#365314'], ['#0f172a', 50], ['#422006']] } },
  biodiversity: { badge: 'Biodiversity', title: '生物多样性', subtitle: '保护生物多样性需要核心栖息地、生态廊道和保护网络连成系统，让物种能够扩散、迁移和恢复。', tone: 'emerald', background: { angle: 135, stops: [['#052e16'], ['#0f172a', 52], ['#064e3b']] } },
  climate: { badge: 'Climate System', title: '全球气候变化', subtitle: '温室气体累积改变地气能量收支，升温进一步影响冰川、海平面和极端天气。', tone: 'blue', background: { angle: 135, stops: [['#172554'], ['#0f172a', 48], ['#450a0a']] } },
};

/** Knowledge id → its scene, and whether the scene stands bare (no frame around it). */
export function sceneFor(knowledgeId: string): { scene: SceneKey; bare: boolean } {
  const bare: Record<string, SceneKey> = {
    'resource-distribution': 'distribution',
    'resource-transfer': 'transfer',
    'environmental-issues': 'pollution',
    'energy-security': 'energy',
    'food-security': 'food',
    biodiversity: 'biodiversity',
    'climate-change': 'climate',
  };
  return Object.prototype.hasOwnProperty.call(bare, knowledgeId) ? { scene: bare[knowledgeId], bare: true } : { scene: 'distribution', bare: false };
}

export const WRAPPED_FRAME: FrameTexts = {
  title: '资源分布',
  description: '资源富集区、加工区和消费区空间错位，理解资源开发与运输的关系',
  keywords: ['资源分布', '资源调配', '环境问题', '能源安全', '粮食安全'],
  facts: ['资源富集区、加工区和消费区空间错位', '通过输水、输电、输气等通道实现资源跨区域调配', '污染物从源头排放、随风水扩散、进入治理设施'],
  tip: '通过URL参数切换不同子主题',
};

export const INDICATORS: Partial<Record<SceneKey, IndicatorPanel>> = {
  distribution: {
    x: 610,
    y: 62,
    gap: 28,
    barX: 86,
    track: 98,
    step: 0.18,
    box: { width: 232, height: 126 },
    rows: [
      { label: '资源禀赋强', full: 72, low: 54, color: '#f59e0b' },
      { label: '运输距离长', full: 58, low: 45, color: '#38bdf8' },
      { label: '生态约束高', full: 44, low: 36, color: '#ef4444' },
    ],
  },
  energy: {
    x: 88,
    y: 54,
    gap: 28,
    barX: 90,
    track: 102,
    step: 0.18,
    rows: [
      { label: '供应多元化', full: 54, low: 42, color: '#fb923c' },
      { label: '通道安全', full: 70, low: 54, color: '#60a5fa' },
      { label: '储备能力', full: 86, low: 66, color: '#22c55e' },
    ],
  },
  biodiversity: {
    x: 326,
    y: 56,
    gap: 30,
    barX: 86,
    track: 116,
    step: 0.2,
    rows: [
      { label: '栖息地质量', full: 58, low: 40, color: '#22c55e' },
      { label: '廊道连通', full: 75, low: 54, color: '#84cc16' },
      { label: '种群恢复', full: 92, low: 68, color: '#38bdf8' },
    ],
  },
};
