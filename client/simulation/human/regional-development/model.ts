import type { FrameTexts } from '../../shared/model';
import type { GalleryHeader, IndicatorPanel } from '../galleryModel';

export type RegionalScene = 'contrast' | 'pole' | 'transition' | 'basin';

export const REGIONAL_SCENES: Readonly<Record<RegionalScene, GalleryHeader>> = {
  contrast: { badge: 'Regional Contrast', title: '区域特征分析', subtitle: '同一区域内部也存在山地、平原、沿海等差异。通过自然、人文、联系和约束四类指标综合识别区域特征。', tone: 'sky', background: { angle: 135, stops: [['#082f49'], ['#0f172a', 48], ['#172554']] } },
  pole: { badge: 'Growth Pole + Axis', title: '区域发展战略', subtitle: '发展战略需要同时组织增长极、交通轴带、外围协作节点和生态屏障，而不是只建设一个中心城市。', tone: 'orange', background: { angle: 135, stops: [['#1c1917'], ['#0f172a', 55], ['#064e3b']] }, glow: { color: 'rgba(249,115,22,0.2)', x: 48, y: 43 } },
  transition: { badge: 'Industrial Transition', title: '区域产业结构演化', subtitle: '产业结构演化不是简单替换，而是农业基础、制造业集聚、服务业扩张和创新活动共同推动空间重组。', tone: 'violet', background: { angle: 135, stops: [['#2e1065'], ['#0f172a', 48], ['#111827']] } },
  basin: { badge: 'Basin System', title: '流域综合治理', subtitle: '把上游涵养、中游调蓄、下游防洪和水资源调配放在同一流域系统中，观察洪峰、水质和用水压力的变化。', tone: 'cyan', background: { angle: 135, stops: [['#082f49'], ['#0f172a', 52], ['#164e63']] } },
};

export function regionalSceneFor(knowledgeId: string): { scene: RegionalScene; bare: boolean } {
  if (knowledgeId === 'regional-strategy') return { scene: 'pole', bare: true };
  if (knowledgeId === 'regional-industry-evolution') return { scene: 'transition', bare: true };
  if (knowledgeId === 'river-basin-governance') return { scene: 'basin', bare: true };
  return { scene: 'contrast', bare: false };
}

export const REGIONAL_FRAME: FrameTexts = {
  title: '区域特征分析',
  description: '通过自然、人文、联系和约束四类指标综合识别区域特征',
  keywords: ['区域特征', '区域发展', '产业结构', '流域治理'],
  facts: ['同一区域内部也存在山地、平原、沿海等差异', '发展战略需要同时组织增长极、交通轴带、外围协作节点和生态屏障', '产业结构演化不是简单替换，而是多产业共同推动空间重组'],
  tip: '通过URL参数切换不同子主题：regional-strategy, regional-industry-evolution, river-basin-governance',
};

export const CONTRAST_INDICATORS: IndicatorPanel = {
  x: 76,
  y: 342,
  gap: 185,
  barX: 70,
  track: 82,
  step: 0.16,
  across: true,
  height: 10,
  box: { width: 768, height: 58 },
  rows: [
    { label: '自然条件', full: 78, low: 0.72 * 78, color: '#22c55e' },
    { label: '产业基础', full: 62, low: 0.72 * 62, color: '#f59e0b' },
    { label: '交通联系', full: 70, low: 0.72 * 70, color: '#38bdf8' },
    { label: '生态约束', full: 46, low: 0.72 * 46, color: '#a78bfa' },
  ],
};

export const BASIN_INDICATORS: IndicatorPanel = {
  x: 614,
  y: 54,
  gap: 26,
  barX: 76,
  track: 110,
  step: 0.2,
  box: { width: 242, height: 108 },
  rows: [
    { label: '洪峰削减', full: 58, low: 42, color: '#38bdf8' },
    { label: '水质改善', full: 76, low: 58, color: '#22c55e' },
    { label: '水量调配', full: 94, low: 74, color: '#f59e0b' },
  ],
};

/**
 * Shares of the three sectors over the stages of development, drawn as areas
 * down to the axis (y 350 is 0, higher is smaller y). The primary sector is
 * largest at the start and falls; the secondary rises, peaks and eases; the
 * tertiary rises to lead.
 */
export const SECTOR_AREAS = [
  { name: '第一产业', color: '#84cc16', d: 'M80 160 C210 184 330 220 450 250 C600 274 730 290 850 316 L850 350 L80 350Z' },
  { name: '第二产业', color: '#f97316', d: 'M80 306 C230 236 350 202 460 190 C610 174 720 210 850 238 L850 350 L80 350Z' },
  { name: '第三产业', color: '#a78bfa', d: 'M80 328 C220 326 330 276 460 220 C610 150 724 116 850 96 L850 350 L80 350Z' },
] as const;

/** The start and end heights (y) of an area's upper edge. */
export function edgeEnds(d: string): { start: number; end: number } {
  const nums = d.match(/-?\d+(\.\d+)?/g)!.map(Number);
  // "M x y C ... x y L 850 350 L 80 350 Z": the edge ends just before the first L.
  const lIndex = d.indexOf('L');
  const edge = d.slice(0, lIndex).match(/-?\d+(\.\d+)?/g)!.map(Number);
  return { start: nums[1], end: edge[edge.length - 1] };
}

export const STAGES = [
  { label: '农业基础', x: 142, y: 290, color: '#84cc16' },
  { label: '制造集聚', x: 404, y: 190, color: '#f97316' },
  { label: '服务扩张', x: 666, y: 128, color: '#a78bfa' },
  { label: '创新转型', x: 805, y: 84, color: '#38bdf8' },
] as const;
