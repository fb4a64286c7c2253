// Themed exhibition routes: each chains knowledge points into a guided tour.
// Stop order is the tour order; stop numbers shown to learners count from 1.

export interface ExhibitionStop {
  knowledgeId: string;
  title: string;
  focus: string;
  evidence: string;
  scene: string;
}

export interface ExhibitionRoute {
  id: string;
  title: string;
  subtitle: string;
  description: string;
  theme: string;
  color: string;
  stops: ExhibitionStop[];
}

export const exhibitionRoutes: ExhibitionRoute[] = [
  {
    id: 'river-life',
    title: '一条河流的一生',
    subtitle: '从坡面产流到河口三角洲',
    description: '串联降雨、坡面径流、河床冲刷、冲积扇、曲流裁弯和三角洲，展示流水塑造地表的连续过程。',
    theme: '流水地貌',
    color: '#38bdf8',
    stops: [
      {
        knowledgeId: 'infiltration-runoff-lab',
        title: '坡面产流',
        focus: '降雨如何分配为下渗和径流',
        evidence: '观察坡面水珠汇集、植被覆盖处径流变弱。',
        scene: '雨滴落在山坡，细沟开始连接成沟槽。',
      },
      {
        knowledgeId: 'river-bed-erosion-lab',
        title: '河床冲刷',
        focus: '流量与坡度如何改变河床形态',
        evidence: '深槽位置、边滩发育和含沙水流颜色变化。',
        scene: '弯曲河道中凹岸被冲刷，凸岸形成浅滩。',
      },
      {
        knowledgeId: 'alluvial-fan-lab',
        title: '山前堆积',
        focus: '坡度骤减导致冲积扇形成',
        evidence: '出山口后粗颗粒先沉积，扇面向外展开。',
        scene: '山口前方出现扇形浅色沉积体。',
      },
      {
        knowledgeId: 'meander-cutoff-lab',
        title: '曲流演化',
        focus: '凹岸侵蚀和裁弯取直',
        evidence: '曲流颈部逐渐变窄，洪水期水流切穿。',
        scene: '牛轭湖雏形出现在被废弃的弯道旁。',
      },
      {
        knowledgeId: 'delta-growth-lab',
        title: '河口沉积',
        focus: '泥沙入海后形成三角洲',
        evidence: '入海口流速下降，分汊水道和沙嘴增长。',
        scene: '浑浊河水进入静水区后向外伸展。',
      },
    ],
  },
  {
    id: 'urban-storm',
    title: '城市暴雨为什么会内涝',
    subtitle: '从下垫面到洪峰响应',
    description: '把城市热环境、硬化地表、下渗径流、洪峰和海绵设施串起来，解释城市内涝的形成链条。',
    theme: '城市水文',
    color: '#22c55e',
    stops: [
      {
        knowledgeId: 'surface-heating-lab',
        title: '下垫面升温',
        focus: '不同地表升温差异',
        evidence: '柏油温度升高最快，水体升温较慢。',
        scene: '同一太阳下，屋顶、道路和绿地出现不同热斑。',
      },
      {
        knowledgeId: 'urban-heat-island',
        title: '城市热岛',
        focus: '城市下垫面改变热环境',
        evidence: '高密度建筑区形成暖中心，绿地附近降温。',
        scene: '城市中心上空热羽流增强。',
      },
      {
        knowledgeId: 'infiltration-runoff-lab',
        title: '下渗与径流',
        focus: '硬化地表减少下渗',
        evidence: '不透水地表径流线更密、到达出口更快。',
        scene: '雨水沿道路、屋面和管网快速汇集。',
      },
      {
        knowledgeId: 'urban-flood-lab',
        title: '城市内涝',
        focus: '汇流加快导致洪峰变高',
        evidence: '低洼路口积水，排水口附近水位抬升。',
        scene: '立交桥下和低洼街区形成积水斑块。',
      },
    ],
  },
  {
    id: 'warming-chain',
    title: '全球变暖证据链',
    subtitle: '从温室效应到冰川和海平面',
    description: '用实验和模拟串联温室效应、反照率反馈、冰川消融、海平面变化和灾害风险。',
    theme: '气候变化',
    color: '#f97316',
    stops: [
      {
        knowledgeId: 'greenhouse-bottle-lab',
        title: '温室效应',
        focus: 'CO2 如何增强保温',
        evidence: '高 CO2 瓶升温曲线更陡，散热更慢。',
        scene: '透明实验瓶中红外热量被更多保留。',
      },
      {
        knowledgeId: 'albedo-temperature-lab',
        title: '反照率反馈',
        focus: '深色地表吸收更多辐射',
        evidence: '深色表面温度高，积雪或浅色面反射强。',
        scene: '冰雪退缩后深色地表扩大，吸热增强。',
      },
      {
        knowledgeId: 'glacier-melt-lab',
        title: '冰川消融',
        focus: '升温如何增加融水',
        evidence: '冰川末端后退，融水径流峰值提前。',
        scene: '山地冰川边缘形成蓝色融水溪流。',
      },
      {
        knowledgeId: 'climate-change',
        title: '气候变化影响',
        focus: '极端天气和海平面风险',
        evidence: '热浪、强降水和沿海淹没风险共同增加。',
        scene: '海岸线、城市和农田同时暴露在风险链中。',
      },
      {
        knowledgeId: 'disaster-risk',
        title: '灾害风险',
        focus: '暴露度和防灾能力共同决定风险',
        evidence: '相同致灾因子下，防灾能力强弱导致损失差异。',
        scene: '防洪堤、避险通道和居民点共同决定风险。',
      },
    ],
  },
  {
    id: 'sand-and-wind',
    title: '风沙从哪里来，到哪里去',
    subtitle: '风蚀、搬运、堆积和分选',
    description: '从风力搬运能力、沙丘迁移到黄土沉积，理解干旱区风沙地貌的形成过程。',
    theme: '风沙地貌',
    color: '#f59e0b',
    stops: [
      {
        knowledgeId: 'wind-landforms',
        title: '风成地貌',
        focus: '风蚀与风积基本形态',
        evidence: '迎风面磨蚀、背风侧堆积，地表颗粒被分选。',
        scene: '近地面沙粒跃移，岩石迎风侧被磨蚀。',
      },
      {
        knowledgeId: 'dune-migration-lab',
        title: '沙丘迁移',
        focus: '迎风坡侵蚀和背风坡堆积',
        evidence: '沙丘脊线向下风向移动，背风坡滑落。',
        scene: '新月形沙丘沿主导风向缓慢前进。',
      },
      {
        knowledgeId: 'loess-deposition-lab',
        title: '黄土沉积',
        focus: '风速减弱导致粒径分选',
        evidence: '近源粗、远源细，地形阻挡处沉积加厚。',
        scene: '细尘越过荒漠，在高原边缘沉降成厚层。',
      },
    ],
  },
  {
    id: 'urbanization-story',
    title: '一座城市是如何长大的',
    subtitle: '从乡村聚落到都市圈',
    description: '沿人口增长、城市化进程、城市空间结构和热岛效应，理解城市从形成到扩张的完整过程。',
    theme: '城市化',
    color: '#8b5cf6',
    stops: [
      {
        knowledgeId: 'population-growth',
        title: '人口增长',
        focus: '人口增长模式如何推动城市化',
        evidence: '观察人口转型曲线：死亡率先降而出生率仍高，自然增长率猛增，形成人口爆炸。',
        scene: '村落逐渐扩大，房屋向四周延伸。',
      },
      {
        knowledgeId: 'population-migration',
        title: '人口迁移',
        focus: '人口从农村向城市流动',
        evidence: '推力与拉力因素，城乡差距驱动迁移。',
        scene: '大量人口沿交通线涌入城市，城郊出现城中村。',
      },
      {
        knowledgeId: 'urbanization-process',
        title: '城市化进程',
        focus: '城市化率曲线 S 形发展',
        evidence: '初期缓慢、加速期快速、后期趋缓。',
        scene: '城市边界不断外扩，卫星城开始出现。',
      },
      {
        knowledgeId: 'urban-structure',
        title: '城市空间结构',
        focus: '功能分区与空间布局',
        evidence: 'CBD、住宅区、工业区的空间关系。',
        scene: '城市中心高楼林立，外围工业区沿交通线分布。',
      },
      {
        knowledgeId: 'urban-heat-island',
        title: '城市热岛',
        focus: '城市扩张对热环境的影响',
        evidence: '城市中心温度高于郊区，形成热岛环流。',
        scene: '红外热像图中城市中心呈现暖色热斑。',
      },
    ],
  },
  {
    id: 'industry-transfer',
    title: '产业转移与区域发展',
    subtitle: '从劳动密集到技术驱动',
    description: '沿农业区位、工业区位、产业转移和区域发展战略，理解产业空间布局演变的规律。',
    theme: '产业经济',
    color: '#06b6d4',
    stops: [
      {
        knowledgeId: 'agriculture-location',
        title: '农业区位',
        focus: '自然条件决定农业基础',
        evidence: '气候、地形、土壤对农业类型的约束。',
        scene: '不同地形和气候条件下呈现不同的农业景观。',
      },
      {
        knowledgeId: 'industry-location',
        title: '工业区位',
        focus: '原料、市场、劳动力如何影响工厂选址',
        evidence: '不同类型工业的主导区位因素差异。',
        scene: '原料导向型工厂靠近矿区，市场导向型靠近城市。',
      },
      {
        knowledgeId: 'industry-transfer',
        title: '产业转移',
        focus: '劳动密集型产业从东部向中西部转移',
        evidence: '成本上升驱动产业梯度转移。',
        scene: '东部工厂关闭，中西部新工业园区崛起。',
      },
      {
        knowledgeId: 'regional-industry-evolution',
        title: '产业结构升级',
        focus: '从第一产业向第三产业升级',
        evidence: '第一产业比重持续下降，第二产业比重先升后降，第三产业比重持续上升。',
        scene: '农田减少，工厂增多，最终服务业成为主导。',
      },
      {
        knowledgeId: 'regional-strategy',
        title: '区域发展战略',
        focus: '协调发展和可持续发展',
        evidence: '不同区域战略的定位和成效。',
        scene: '区域间基础设施互联互通，产业协同发展。',
      },
    ],
  },
  {
    id: 'belt-and-road',
    title: '一带一路：连接世界的中国方案',
    subtitle: '从丝绸之路到全球互联互通',
    description: '沿国际合作、资源调配、产业转移和区域发展，理解"一带一路"倡议的地理逻辑。',
    theme: '国际合作',
    color: '#e11d48',
    stops: [
      {
        knowledgeId: 'international-cooperation',
        title: '一带一路倡议',
        focus: '丝绸之路经济带和21世纪海上丝绸之路',
        evidence: '六大经济走廊和海上通道。',
        scene: '亚欧大陆桥上列车穿梭，港口集装箱繁忙装卸。',
      },
      {
        knowledgeId: 'resource-transfer',
        title: '资源跨区域调配',
        focus: '能源通道和基础设施互联互通',
        evidence: '中巴经济走廊、中缅油气管道。',
        scene: '油气管道穿越高山峡谷，连接资源产地与消费市场。',
      },
      {
        knowledgeId: 'industry-transfer',
        title: '产能合作',
        focus: '中国产业向沿线国家转移',
        evidence: '工业园区、基础设施建设项目。',
        scene: '东南亚工业园区中中国企业和当地工人共同作业。',
      },
      {
        // "regional-development" is a subcategory, not a point; the strategy
        // point carries this stop's theme of coordinated, sustainable growth.
        knowledgeId: 'regional-strategy',
        title: '区域共同发展',
        focus: '互利共赢和可持续发展',
        evidence: '贸易增长、就业创造、技术转移。',
        scene: '沿线国家城市风貌变化，基础设施改善。',
      },
    ],
  },
];

export function getExhibitionById(id: string): ExhibitionRoute | undefined {
  return exhibitionRoutes.find((route) => route.id === id);
}
