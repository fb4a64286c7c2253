import type { SimulationMode } from '../../SimulationContext';

/** The nineteen points shown by the shared topic view. */
export const TOPIC_IDS = [
  'soil-profile',
  'soil-types',
  'zonality',
  'longitude-zonality',
  'vertical-zonality',
  'non-zonality',
  'service-location',
  'retail-location',
  'regional-culture',
  'sustainable-path',
  'rock-cycle',
  'mountain-vertical-zones',
  'local-climate',
  'desertification-control',
  'loess-plateau',
  'international-cooperation',
  'marine-resources',
  'marine-rights',
  'nature-reserves',
] as const;

/** Key teaching points by knowledge id. */
export const TOPIC_KEY_POINTS: Readonly<Record<string, readonly string[]>> = {
  // Horizons as the textbook names them: O organic, A humus, E eluvial, B illuvial.
  'soil-profile': [
    '从上到下：O(有机层)→A(腐殖质层)→E(淋溶层)→B(淀积层)→C(母质层)→R(基岩)',
    '成土因素：母质、气候、生物、地形、时间',
    '有机层有机质含量最高；其下腐殖质层有机质多、颜色深暗',
  ],
  'soil-types': [
    '黑土：东北，有机质3-10%，最肥沃的土壤之一',
    '红壤：南方，高温多雨淋溶强，酸性',
    '黄绵土：黄土高原，发育在风成黄土母质上，钙质含量高',
    '水稻土：南方水田，长期耕作形成',
  ],
  zonality: ['以热量为基础，赤道→两极自然带带状更替', '大陆西岸受气压带风带影响规律更明显', '非洲大陆纬度地带性最典型'],
  'longitude-zonality': ['以水分为基础，沿海→内陆自然带更替', '中纬度地区从沿海到内陆的变化最显著', '欧亚大陆中纬度经度地带性典型'],
  'vertical-zonality': ['山地随海拔升高水热条件变化', '基带＝当地水平自然带', '海拔每升1000m≈降温6°C', '纬度越低垂直带谱越复杂'],
  'non-zonality': ['地形起伏、洋流、海陆位置打破地带性', '马达加斯加东部热带雨林（非地带性）', '南美西部热带荒漠（秘鲁寒流影响）'],
  'service-location': ['市场：人口密集区是服务业首选', '交通：可达性决定服务范围', '劳动力：服务业需要不同技能人才', '集聚：共享基础设施和客户群体'],
  'retail-location': ['中心地理论：高等级中心服务范围大数量少', '商圈：零售店服务范围的地理边界', '网购发展改变了传统零售布局'],
  'regional-culture': ['地域文化：特定区域的物质和精神财富总和', '建筑风格反映自然环境和文化传统', '如：黄土高原窑洞、江南水乡、蒙古包'],
  'sustainable-path': ['3R原则：减量化Reduce、再利用Reuse、资源化Recycle', '清洁生产：全过程控制污染', '低碳经济：减少温室气体排放'],
  'rock-cycle': ['岩浆→岩浆岩(冷却凝固)', '各类岩石→沉积岩(风化侵蚀搬运沉积)', '各类岩石→变质岩(高温高压)', '岩石→岩浆(重熔再生)'],
  // The base belt follows the foot's horizontal belt (latitude and moisture); snow lines follow heat and snowfall.
  'mountain-vertical-zones': [
    '基带判读：基带是山麓的水平自然带，反映纬度和干湿位置',
    '带谱复杂程度反映山地纬度和相对高度',
    '雪线：阳坡高(热量足)、阴坡低；迎风坡降水多雪线较低',
    '喜马拉雅南坡：热带季雨林→高山冰漠',
  ],
  'local-climate': ['坡向：阳坡光热足，阴坡湿润', '山谷风：白天谷风、夜晚山风', '焚风：背风坡下沉增温的干热风'],
  'desertification-control': ['成因：自然(干旱多风)+人为(过垦过牧)', '分布：西北干旱半干旱区', '治理：三北防护林、退耕还林草、固沙'],
  'loess-plateau': ['世界最大黄土堆积区，水土流失严重', '成因：土质疏松+暴雨集中+植被破坏', '治理：淤地坝、梯田、植树种草'],
  'international-cooperation': [
    '一带一路：丝绸之路经济带+21世纪海上丝绸之路',
    '五通：政策沟通、设施联通、贸易畅通、资金融通、民心相通',
    '基础设施互联互通是优先领域',
    '促进沿线国家产业合作与经济发展',
  ],
  'marine-resources': [
    '海洋生物资源：海洋捕捞与海水养殖',
    '海底矿产资源：石油、天然气与多金属结核',
    '海洋空间资源：港口、跨海大桥、海底隧道',
    '合理开发：控制捕捞强度，防治海洋污染',
  ],
  'marine-rights': [
    '《联合国海洋法公约》规范海洋权益',
    '领海：基线起≤12海里，沿海国享有主权',
    '专属经济区：基线起≤200海里，享有资源主权权利',
    '维护岛礁主权与海洋权益',
  ],
  'nature-reserves': ['就地保护生态系统和物种', '三江源：高寒湿地与草地生态系统', '保护与发展的平衡是核心挑战'],
};

/**
 * The key points of a point: its own list, else its keywords, else (an id the
 * catalogue does not know) none.
 */
export function topicKeyPoints(knowledgeId: string, keywords: readonly string[] | undefined): readonly string[] {
  if (Object.prototype.hasOwnProperty.call(TOPIC_KEY_POINTS, knowledgeId)) return TOPIC_KEY_POINTS[knowledgeId];
  return keywords ?? [];
}

export const TOPIC_TIPS: Readonly<Record<SimulationMode, string>> = {
  course: '观察示意图，结合教学要点理解核心概念。',
  experiment: '观察图示，记录关键变量，总结规律。',
  exhibition: '结合现场观察和证据收集，理解该地理现象。',
};

/** The ids with a drawing of their own; every other id gets the fallback. */
export type DiagramId = Exclude<(typeof TOPIC_IDS)[number], 'retail-location'> | 'fallback';

export function diagramFor(knowledgeId: string): DiagramId {
  return (TOPIC_IDS as readonly string[]).includes(knowledgeId) && knowledgeId !== 'retail-location' ? (knowledgeId as DiagramId) : 'fallback';
}

/**
 * Soil horizons of a forest soil, top to bottom, with their drawn thickness
 * (the illuvial B horizon the thickest).
 */
export const SOIL_HORIZONS = [
  { label: '有机层 O', fill: '#3f2a14', height: 22 },
  { label: '腐殖质层 A', fill: '#5b3a1e', height: 30 },
  { label: '淋溶层 E', fill: '#a8a29e', height: 28 },
  { label: '淀积层 B', fill: '#b7791f', height: 42 },
  { label: '母质层 C', fill: '#a8a29e', height: 30 },
  { label: '基岩 R', fill: '#57534e', height: 28 },
] as const;

/**
 * Natural belts from the coast inland in the middle latitudes: moisture falls
 * inland, so each belt is drier than the one before.
 */
export const LONGITUDE_BELTS = [
  { label: '森林', fill: '#16a34a', moisture: 4 },
  { label: '森林草原', fill: '#65a30d', moisture: 3 },
  { label: '草原', fill: '#a3e635', moisture: 2 },
  { label: '荒漠', fill: '#f59e0b', moisture: 1 },
] as const;
