// The curriculum: six categories of subcategories of knowledge points. Catalogue
// order matters everywhere (lists, search results, previous/next navigation).

export type CategoryIcon = 'globe' | 'users' | 'mountain' | 'map' | 'shield' | 'lab';

export interface KnowledgePoint {
  id: string;
  title: string;
  description: string;
  category: string;
  subcategory: string;
  hasSimulation: boolean;
  keywords: string[];
}

export interface Subcategory {
  id: string;
  name: string;
  knowledgePoints: KnowledgePoint[];
}

export interface Category {
  id: string;
  name: string;
  description: string;
  icon: CategoryIcon;
  subcategories: Subcategory[];
}

type PointEntry = Pick<KnowledgePoint, 'id' | 'title' | 'description' | 'keywords'>;
type SubcategoryEntry = { id: string; name: string; points: PointEntry[] };
type CategoryEntry = Omit<Category, 'subcategories'> & { subcategories: SubcategoryEntry[] };

// Back-references are filled from the enclosing records so they cannot drift.
function buildCategory(entry: CategoryEntry): Category {
  return {
    id: entry.id,
    name: entry.name,
    description: entry.description,
    icon: entry.icon,
    subcategories: entry.subcategories.map((sub) => ({
      id: sub.id,
      name: sub.name,
      knowledgePoints: sub.points.map((point) => ({
        id: point.id,
        title: point.title,
        description: point.description,
        category: entry.id,
        subcategory: sub.id,
        hasSimulation: true,
        keywords: point.keywords,
      })),
    })),
  };
}

export const categories: Category[] = [
  buildCategory({
    id: 'required1',
    name: '自然地理基础',
    description: '必修一：宇宙中的地球、地球上的大气、地球上的水、地表形态的塑造、土壤与植被、自然灾害；另附自然地理整体性与差异性(属选择性必修一)',
    icon: 'globe',
    subcategories: [
      {
        id: 'earth-universe',
        name: '宇宙中的地球',
        points: [
          {
            id: 'earth-rotation',
            title: '地球的自转',
            description: '地球绕地轴自西向东旋转，产生昼夜交替、地方时差异等现象',
            keywords: ['自转', '昼夜交替', '地方时', '角速度', '线速度'],
          },
          {
            id: 'sun-earth-moon',
            title: '日地月系统运动',
            description: '月球绕地球公转、地球绕太阳公转，日地月相对位置的周期变化形成朔、上弦、望、下弦等月相',
            keywords: ['太阳', '地球', '月球', '月相', '公转'],
          },
          {
            id: 'earth-revolution',
            title: '地球的公转',
            description: '地球绕太阳公转且地轴倾斜，黄赤交角使太阳直射点在南北回归线之间往返移动，形成四季更替',
            keywords: ['公转', '四季', '黄赤交角', '太阳直射点'],
          },
          {
            id: 'day-night',
            title: '昼夜交替与时差',
            description: '晨昏线把地球分为昼半球和夜半球，随地球自转各地昼夜交替，地方时随经度变化，同一时区内使用统一的区时',
            keywords: ['昼夜', '晨昏线', '时区', '区时'],
          },
          {
            id: 'seasons',
            title: '四季变化',
            description: '太阳直射点随季节南北移动，改变各地的昼夜长短和正午太阳高度，形成四季和节气更替',
            keywords: ['四季', '节气', '昼夜长短', '正午太阳高度'],
          },
          {
            id: 'solar-altitude-basic',
            title: '正午太阳高度',
            description: '正午太阳高度由当地纬度与太阳直射点纬度之差决定，改变纬度和日期观察太阳高度与物体影长的变化',
            keywords: ['正午太阳高度', '太阳直射点', '影长', '纬度'],
          },
        ],
      },
      {
        id: 'atmosphere',
        name: '地球上的大气',
        points: [
          {
            id: 'atmosphere-structure',
            title: '大气的垂直分层',
            description: '大气按温度和运动状况自下而上分为对流层、平流层和高层大气，各层气温随高度的变化规律不同',
            keywords: ['对流层', '平流层', '大气分层', '气温垂直变化'],
          },
          {
            id: 'heat-balance',
            title: '大气的受热过程',
            description: '太阳辐射穿过大气加热地面，地面辐射被大气吸收后经大气逆辐射返还地面，体现大气的削弱作用和保温作用',
            keywords: ['太阳辐射', '地面辐射', '大气逆辐射', '温室效应'],
          },
          {
            id: 'atmospheric-circulation',
            title: '大气环流',
            description: '全球形成三圈环流和七个气压带、六个风带，气压带风带随太阳直射点季节移动，影响信风、西风、季风和降水分布',
            keywords: ['三圈环流', '信风', '西风', '季风'],
          },
          {
            id: 'weather-systems',
            title: '常见天气系统',
            description: '气旋、反气旋和锋面是常见天气系统，观察冷锋、暖锋、准静止锋过境前后的气流运动与天气变化',
            keywords: ['气旋', '反气旋', '冷锋', '暖锋', '准静止锋'],
          },
          {
            id: 'sea-land-breeze',
            title: '海陆风与热力环流',
            description: '海陆热力性质差异形成热力环流，白天吹海风、夜晚吹陆风，风向随海陆气压差昼夜转换',
            keywords: ['海陆风', '热力环流', '气压差', '风向'],
          },
          {
            id: 'climate-types',
            title: '世界气候类型',
            description: '气温和降水的组合决定气候类型，结合城市实测数据认识热带、温带、寒带各类气候的分布规律',
            keywords: ['热带', '温带', '寒带', '气候分布'],
          },
        ],
      },
      {
        id: 'hydrosphere',
        name: '地球上的水',
        points: [
          {
            id: 'water-cycle',
            title: '水循环',
            description: '水在海洋、大气和陆地之间经蒸发、水汽输送、降水和径流不断循环，改变降水、植被和气温观察各环节水量变化',
            keywords: ['蒸发', '降水', '径流', '水循环'],
          },
          {
            id: 'ocean-currents',
            title: '洋流',
            description: '世界洋流以副热带海区为中心形成大洋环流，北半球中高纬还有副极地环流、南半球有西风漂流，暖流增温增湿、寒流降温减湿，寒暖流交汇处形成大渔场',
            keywords: ['暖流', '寒流', '洋流分布', '渔场'],
          },
          {
            id: 'tides',
            title: '潮汐与月相',
            description: '月球和太阳引潮力共同影响海水涨落，朔月和满月附近形成大潮，上弦月和下弦月附近形成小潮',
            keywords: ['潮汐', '月相', '大潮', '小潮', '引潮力'],
          },
          {
            id: 'watershed-response',
            title: '流域响应与洪涝',
            description: '流域降雨经下渗和汇流形成洪峰，地表硬化使下渗减少、洪峰提前并增高，加剧城市内涝',
            keywords: ['流域', '洪峰', '下渗', '城市内涝'],
          },
          {
            id: 'river-features',
            title: '河流特征',
            description: '河流的流量、水位、含沙量和结冰期等水文特征，受流域气候、地形和植被等条件影响',
            keywords: ['流量', '水位', '含沙量', '结冰期'],
          },
        ],
      },
      {
        id: 'lithosphere',
        name: '地表形态的塑造',
        points: [
          {
            id: 'internal-forces',
            title: '内力作用',
            description: '地球内能驱动地壳运动，形成褶皱和断层，引发火山喷发和地震，使地表高低起伏',
            keywords: ['地壳运动', '褶皱', '断层', '火山', '地震'],
          },
          {
            id: 'plate-tectonics',
            title: '板块构造',
            description: '全球岩石圈分为六大板块，生长边界张裂形成裂谷和海洋，消亡边界碰撞挤压形成山脉、海沟和岛弧',
            keywords: ['板块', '张裂', '碰撞', '消亡边界', '生长边界'],
          },
          {
            id: 'external-forces',
            title: '外力作用',
            description: '外力作用的能量主要来自太阳辐射和重力，经风化、侵蚀、搬运和沉积削高填低，使地表趋于平坦',
            keywords: ['风化', '侵蚀', '搬运', '沉积'],
          },
          {
            id: 'river-landforms',
            title: '河流地貌',
            description: '流水侵蚀与堆积塑造河流地貌，上游深切成峡谷，出山口形成冲积扇，中下游发育河漫滩，河口形成三角洲',
            keywords: ['V形谷', '冲积扇', '三角洲', '河漫滩'],
          },
          {
            id: 'wind-landforms',
            title: '风成地貌',
            description: '干旱地区风力侵蚀形成风蚀蘑菇、雅丹等风蚀地貌，风力堆积形成风积地貌和黄土高原',
            keywords: ['风蚀蘑菇', '雅丹', '沙丘', '黄土高原'],
          },
          {
            id: 'contour-profile',
            title: '等高线与地形剖面',
            description: '等高线疏密反映坡度陡缓，调节地势起伏、等高距和谷地切割，观察山脊、山谷的等高线形态与地形剖面',
            keywords: ['等高线', '地形剖面', '山脊', '山谷', '坡度'],
          },
          {
            id: 'karst-landforms',
            title: '喀斯特地貌',
            description: '可溶性石灰岩受流水溶蚀，地表形成石林、峰林，地下发育溶洞和地下河',
            keywords: ['溶洞', '石林', '峰林', '地下河'],
          },
          {
            id: 'earth-globe',
            title: '数字地球',
            description: '可旋转交互式地球仪，展示全球高原、山脉、盆地、洼地分布，支持三维/平面切换',
            keywords: ['地球仪', '三维', '高原', '盆地', '地形', '交互'],
          },
        ],
      },
      {
        id: 'soil-vegetation',
        name: '土壤与植被',
        points: [
          {
            id: 'soil-profile',
            title: '土壤剖面与成土因素',
            description: '土壤剖面自上而下分为有机层、腐殖质层、淋溶层、淀积层和母质层，其发育受气候、生物、成土母质、地形和时间共同影响',
            keywords: ['土壤剖面', '腐殖质', '淋溶', '淀积', '成土因素'],
          },
          {
            id: 'soil-types',
            title: '土壤类型与分布',
            description: '我国土壤类型地域差异明显，东北多黑土、南方多红壤、黄土高原在黄土母质上发育黄绵土，水稻土是长期水耕形成的人为土壤',
            keywords: ['黑土', '红壤', '黄土', '水稻土', '土壤分布'],
          },
          {
            id: 'vegetation-zones',
            title: '植被类型与气候',
            description: '植被类型随水热条件变化，从湿润区到干旱区依次出现森林、草原和荒漠，体现植被与气候的对应关系',
            keywords: ['植被', '森林', '草原', '荒漠', '气候'],
          },
        ],
      },
      {
        id: 'physical-geography-holism',
        name: '自然地理整体性与差异性',
        points: [
          {
            id: 'zonality',
            title: '纬度地带性',
            description: '从赤道向两极热量递减，自然带沿纬线方向延伸、沿经线方向更替，体现纬度地带性',
            keywords: ['纬度', '热量', '自然带', '地带性'],
          },
          {
            id: 'longitude-zonality',
            title: '经度地带性',
            description: '中纬度地区从沿海向内陆水分递减，自然带由森林经草原过渡到荒漠，体现经度地带性',
            keywords: ['经度', '水分', '沿海', '内陆'],
          },
          {
            id: 'vertical-zonality',
            title: '垂直地带性',
            description: '山地随海拔升高水热条件变化，自然带从山麓到山顶依次更替，类似从低纬到高纬的变化',
            keywords: ['海拔', '垂直', '山地', '自然带'],
          },
          {
            id: 'non-zonality',
            title: '非地带性因素',
            description: '地形、洋流和海陆分布等因素打破地带性规律，使自然带出现缺失、错位或延伸等非地带性现象',
            keywords: ['非地带性', '地形', '洋流', '海陆'],
          },
        ],
      },
      {
        id: 'natural-hazards',
        name: '自然灾害',
        points: [
          {
            id: 'meteorological-hazards',
            title: '气象灾害',
            description: '台风、暴雨洪涝、干旱和寒潮是我国常见的气象灾害，比较它们的成因、影响范围和防御措施',
            keywords: ['台风', '洪涝', '干旱', '寒潮', '气象灾害'],
          },
          {
            id: 'geological-hazards',
            title: '地质灾害',
            description: '地震、滑坡和泥石流是常见的地质灾害，借助真实地震数据分析震级、震源深度与灾害损失的关系',
            keywords: ['地震', '滑坡', '泥石流', '地质灾害', '防灾'],
          },
        ],
      },
    ],
  }),
  buildCategory({
    id: 'required2',
    name: '人文地理基础',
    description: '必修二：人口、城市、农业、工业、交通、服务业、地域文化、可持续发展',
    icon: 'users',
    subcategories: [
      {
        id: 'population',
        name: '人口',
        points: [
          {
            id: 'population-growth',
            title: '人口增长模式',
            description: '出生率、死亡率和自然增长率的组合构成人口增长模式，由原始型经传统型向现代型转变',
            keywords: ['出生率', '死亡率', '自然增长率', '人口转型'],
          },
          {
            id: 'population-migration',
            title: '人口迁移',
            description: '人口在推力和拉力共同作用下迁移，城乡和区域之间的经济差距驱动人口从农村流向城市',
            keywords: ['迁移', '推拉理论', '城市化', '人口流动'],
          },
          {
            id: 'population-distribution',
            title: '人口分布',
            description: '人口分布受地形、气候、水源和经济发展水平影响，形成人口稠密区和稀疏区，人口密度差异显著',
            keywords: ['人口密度', '人口分布', '稀疏区', '稠密区'],
          },
        ],
      },
      {
        id: 'urbanization',
        name: '城市与城市化',
        points: [
          {
            id: 'urban-structure',
            title: '城市内部空间结构',
            description: '城市内部分化为中心商务区、住宅区和工业区等功能区，地租和交通通达度决定各功能区的空间布局',
            keywords: ['CBD', '住宅区', '工业区', '功能分区'],
          },
          {
            id: 'urbanization-process',
            title: '城市化进程',
            description: '城市化率随时间呈S形曲线上升，经历初期、加速和后期阶段，并相继出现郊区化、逆城市化和再城市化',
            keywords: ['城市化率', '郊区化', '逆城市化', '再城市化'],
          },
          {
            id: 'urban-planning',
            title: '城市规划',
            description: '城市规划统筹功能布局、交通组织和生态环境，比较不同布局方案对通勤效率和环境质量的影响',
            keywords: ['规划', '布局', '交通', '环境'],
          },
          {
            id: 'urban-heat-island',
            title: '城市热岛效应',
            description: '下垫面硬化、人为热排放和绿地减少使城区气温高于郊区，形成城市热岛和热岛环流',
            keywords: ['热岛效应', '绿地', '下垫面', '城市气候'],
          },
        ],
      },
      {
        id: 'agriculture',
        name: '农业',
        points: [
          {
            id: 'agriculture-location',
            title: '农业区位因素',
            description: '气候、地形、土壤等自然条件与市场、交通等社会经济条件共同决定农业区位，影响农业类型和布局',
            keywords: ['气候', '地形', '土壤', '市场', '交通'],
          },
          {
            id: 'agriculture-types',
            title: '农业地域类型',
            description: '不同区位条件形成不同的农业地域类型，比较水稻种植业、商品谷物农业、混合农业和乳畜业的分布与生产特点',
            keywords: ['水稻种植', '商品谷物', '混合农业', '乳畜业'],
          },
        ],
      },
      {
        id: 'industry',
        name: '工业',
        points: [
          {
            id: 'industry-location',
            title: '工业区位因素',
            description: '原料、市场、劳动力、技术和交通等区位因素影响工厂选址，不同类型工业的主导区位因素各不相同',
            keywords: ['原料', '市场', '劳动力', '技术', '交通'],
          },
          {
            id: 'industry-transfer',
            title: '产业转移',
            description: '劳动密集型产业随生产成本上升从发达地区向欠发达地区转移，推动承接地发展和转出地产业升级',
            keywords: ['转移', '承接', '产业升级', '区域发展'],
          },
        ],
      },
      {
        id: 'transportation',
        name: '交通运输',
        points: [
          {
            id: 'transport-modes',
            title: '交通运输方式',
            description: '铁路、公路、水运、航空和管道运输在运量、速度和成本上各有特点，根据货物性质和运输距离选择合适的运输方式',
            keywords: ['铁路', '公路', '水运', '航空', '管道'],
          },
          {
            id: 'transport-layout',
            title: '交通运输布局',
            description: '交通线路和枢纽的布局受地形、经济和人口分布影响，交通网络的完善又改变区域的区位条件',
            keywords: ['枢纽', '网络', '布局', '区位'],
          },
        ],
      },
      {
        id: 'service-industry',
        name: '服务业',
        points: [
          {
            id: 'service-location',
            title: '服务业区位因素',
            description: '服务业区位受市场、交通、集聚和信息等因素影响，商业、金融和旅游业的布局各有侧重',
            keywords: ['服务业', '商业', '金融', '旅游', '区位'],
          },
          {
            id: 'retail-location',
            title: '商业网点布局',
            description: '商业网点布局遵循中心地原理，商圈大小取决于人口、交通和服务等级，形成多级零售网络',
            keywords: ['商圈', '中心地', '零售', '布局'],
          },
        ],
      },
      {
        id: 'regional-culture',
        name: '地域文化与城乡景观',
        points: [
          {
            id: 'regional-culture',
            title: '地域文化与城乡景观',
            description: '地域文化体现在建筑、聚落和景观之中，不同的自然环境与历史传统孕育出各具特色的城乡景观',
            keywords: ['地域文化', '建筑', '景观', '聚落'],
          },
          {
            id: 'rural-urban-landscape',
            title: '乡村与城镇空间结构',
            description: '乡村和城镇的聚落形态受地形、交通和功能需求影响，比较乡村与城镇空间结构的差异与演变',
            keywords: ['乡村', '城镇', '空间结构', '聚落形态'],
          },
        ],
      },
      {
        id: 'sustainable-development',
        name: '可持续发展',
        points: [
          {
            id: 'environmental-problems',
            title: '人类面临的环境问题',
            description: '全球变暖、酸雨和资源短缺等环境问题源于人地关系失调，威胁人类社会的可持续发展',
            keywords: ['环境', '全球变暖', '酸雨', '可持续发展'],
          },
          {
            id: 'sustainable-path',
            title: '可持续发展途径',
            description: '发展循环经济、推行绿色低碳的生产和生活方式，是走向可持续发展的主要途径',
            keywords: ['循环经济', '绿色', '低碳', '可持续发展'],
          },
        ],
      },
    ],
  }),
  buildCategory({
    id: 'elective1',
    name: '自然地理深化',
    description: '选择性必修一：地球运动深化、大气深化、水文深化、地表形态深化、自然环境差异性深化',
    icon: 'mountain',
    subcategories: [
      {
        id: 'earth-motion-advanced',
        name: '地球运动深化',
        points: [
          {
            id: 'solar-altitude',
            title: '太阳高度角',
            description: '太阳高度角随纬度、日期和时刻变化，计算正午太阳高度并推算物体影子的长短与朝向',
            keywords: ['太阳高度', '正午', '计算', '影子'],
          },
          {
            id: 'day-length',
            title: '昼夜长短计算',
            description: '昼夜长短取决于太阳直射点位置和当地纬度，计算昼长与夜长，观察极昼和极夜出现的范围',
            keywords: ['昼长', '夜长', '极昼', '极夜'],
          },
        ],
      },
      {
        id: 'atmosphere-advanced',
        name: '大气深化',
        points: [
          {
            id: 'pressure-systems',
            title: '气压系统',
            description: '高压中心气流下沉辐散、低压中心气流上升辐合，全球气压带和风带的分布与季节移动影响各地天气和气候',
            keywords: ['高压', '低压', '气压带', '风带'],
          },
          {
            id: 'monsoon',
            title: '季风气候',
            description: '海陆热力性质差异和气压带风带季节移动形成季风，夏季风从海洋带来雨季，冬季风从大陆吹来、干燥少雨形成旱季(东亚冬季风还很寒冷)',
            keywords: ['夏季风', '冬季风', '雨季', '旱季'],
          },
        ],
      },
      {
        id: 'hydrology-advanced',
        name: '水文深化',
        points: [
          {
            id: 'groundwater',
            title: '地下水',
            description: '地下水分为潜水和承压水，含水层接受降水下渗补给，在地形低洼处以泉的形式出露',
            keywords: ['潜水', '承压水', '含水层', '泉'],
          },
          {
            id: 'lake-wetland',
            title: '湖泊与湿地',
            description: '湖泊调蓄洪水、湿地净化水质并为生物提供栖息地，体现湖泊与湿地的生态调节功能',
            keywords: ['湖泊', '湿地', '生态', '调节'],
          },
        ],
      },
      {
        id: 'landform-advanced',
        name: '地表形态深化',
        points: [
          {
            id: 'rock-cycle',
            title: '岩石圈物质循环',
            description: '岩浆岩、沉积岩和变质岩在内外力作用下相互转化，构成岩石圈的物质循环',
            keywords: ['岩石圈', '物质循环', '岩浆岩', '沉积岩', '变质岩'],
          },
          {
            id: 'internal-external-interaction',
            title: '内外力共同作用',
            description: '地表形态是内力与外力共同作用的结果，内力使地表高低不平，外力削高填低，二者共同推动地貌演化',
            keywords: ['内力', '外力', '共同作用', '地貌演化'],
          },
        ],
      },
      {
        id: 'zonality-advanced',
        name: '自然环境差异性深化',
        points: [
          {
            id: 'mountain-vertical-zones',
            title: '山地垂直地域分异',
            description: '山地自然带随海拔垂直更替，基带是山麓所在的水平自然带，由纬度和干湿状况(距海远近)决定，雪线高度和自然带谱受坡向与降水影响',
            keywords: ['垂直', '自然带', '基带', '雪线', '坡向'],
          },
          {
            id: 'local-climate',
            title: '地方性分异规律',
            description: '坡向、地形和地表覆盖不同造成局地水热条件差异，形成小气候和地方性分异',
            keywords: ['局地', '小气候', '坡向', '分异'],
          },
        ],
      },
    ],
  }),
  buildCategory({
    id: 'elective2',
    name: '区域发展',
    description: '选择性必修二：区域与区域发展、资源与环境、区域联系',
    icon: 'map',
    subcategories: [
      {
        id: 'regional-development',
        name: '区域与区域发展',
        points: [
          {
            id: 'regional-characteristics',
            title: '区域特征分析',
            description: '区域具有一定的位置、范围和边界，比较不同区域的自然与人文特征，认识区域差异与区域联系',
            keywords: ['区域', '特征', '差异', '联系'],
          },
          {
            id: 'regional-strategy',
            title: '区域发展战略',
            description: '区域发展需要因地制宜确定战略定位，比较不同区域战略对协调发展和可持续发展的作用',
            keywords: ['战略', '发展', '协调', '可持续'],
          },
          {
            id: 'regional-industry-evolution',
            title: '区域产业结构演化',
            description: '区域产业结构随发展阶段由第一产业主导转向第二、第三产业主导，推动区域产业升级与转型',
            keywords: ['产业结构', '产业升级', '区域发展', '转型'],
          },
          {
            id: 'river-basin-governance',
            title: '流域综合治理',
            description: '流域开发需统筹防洪、水资源利用和生态保护，上中下游协同推进流域综合治理',
            keywords: ['流域', '治理', '防洪', '水资源'],
          },
        ],
      },
      {
        id: 'resources-environment',
        name: '资源与环境',
        points: [
          {
            id: 'resource-distribution',
            title: '资源分布',
            description: '矿产、能源、水资源和土地资源在空间上分布不均，资源的数量和组合影响区域发展方向',
            keywords: ['矿产', '能源', '水资源', '土地资源'],
          },
          {
            id: 'resource-transfer',
            title: '资源跨区域调配',
            description: '资源产地与消费地在空间上错位，南水北调、西气东输等工程实现资源跨区域调配，加强区域联系',
            keywords: ['资源调配', '南水北调', '西气东输', '区域联系'],
          },
          {
            id: 'environmental-issues',
            title: '环境问题',
            description: '区域开发中出现环境污染和生态破坏等问题，分析其成因并因地制宜采取治理与保护措施',
            keywords: ['污染', '生态破坏', '治理', '保护'],
          },
        ],
      },
      {
        id: 'fragile-ecology',
        name: '生态脆弱区',
        points: [
          {
            id: 'desertification-control',
            title: '荒漠化防治',
            description: '西北干旱半干旱地区在气候变化和过度农牧的共同作用下发生荒漠化，营造防护林、合理利用水土资源可以防治荒漠化',
            keywords: ['荒漠化', '西北', '治理', '防护林'],
          },
          {
            id: 'loess-plateau',
            title: '黄土高原水土流失',
            description: '黄土高原土质疏松、降水集中、植被稀少，水土流失严重，修筑梯田和淤地坝、植树种草可有效治理',
            keywords: ['黄土高原', '水土流失', '淤地坝', '梯田'],
          },
        ],
      },
      {
        id: 'city-transformation',
        name: '资源城市与区域协调',
        points: [
          {
            id: 'resource-exhausted-city',
            title: '资源枯竭型城市转型',
            description: '资源枯竭型城市需要摆脱对单一资源产业的依赖，通过发展替代产业和产业升级实现城市转型',
            keywords: ['资源枯竭', '城市转型', '产业升级', '替代产业'],
          },
          {
            id: 'international-cooperation',
            title: '国际合作与一带一路',
            description: '一带一路倡议以基础设施互联互通和贸易合作为纽带，加强我国与沿线国家的联系与共同发展',
            keywords: ['一带一路', '国际合作', '基础设施', '贸易'],
          },
        ],
      },
    ],
  }),
  buildCategory({
    id: 'elective3',
    name: '资源环境与安全',
    description: '选择性必修三：资源安全、环境安全、生态安全',
    icon: 'shield',
    subcategories: [
      {
        id: 'resource-security',
        name: '资源安全',
        points: [
          {
            id: 'energy-security',
            title: '能源安全',
            description: '我国石油和天然气对外依存度较高，保障能源安全需要拓展进口通道、发展新能源并优化能源战略',
            keywords: ['石油', '天然气', '新能源', '能源战略'],
          },
          {
            id: 'food-security',
            title: '粮食安全',
            description: '粮食安全取决于耕地数量、质量和农业生产能力，守住耕地红线、提高单产是保障粮食安全的关键',
            keywords: ['粮食', '耕地', '农业', '安全'],
          },
        ],
      },
      {
        id: 'ecological-security',
        name: '生态安全',
        points: [
          {
            id: 'biodiversity',
            title: '生物多样性',
            description: '生物多样性包括物种、遗传和生态系统多样性，栖息地破坏使濒危物种增多，建立保护区是重要的保护措施',
            keywords: ['物种', '生态系统', '保护区', '濒危'],
          },
          {
            id: 'climate-change',
            title: '全球气候变化',
            description: '温室气体排放增加导致全球变暖，引发海平面上升和极端天气增多，需要减少碳排放、走低碳发展道路',
            keywords: ['温室效应', '海平面', '碳排放', '低碳'],
          },
          {
            id: 'carbon-cycle',
            title: '碳循环与碳中和',
            description: '碳在大气、生物、海洋和岩石之间循环，减少排放、增加碳汇是实现碳达峰与碳中和的途径',
            keywords: ['碳循环', '碳汇', '碳中和', '温室气体'],
          },
          {
            id: 'disaster-risk',
            title: '自然灾害风险评估',
            description: '自然灾害风险取决于致灾因子、暴露度和防灾减灾能力，比较不同情境下的灾害风险与可能损失',
            keywords: ['灾害风险', '暴露度', '防灾减灾', '自然灾害'],
          },
        ],
      },
      {
        id: 'marine-security',
        name: '海洋空间资源',
        points: [
          {
            id: 'marine-resources',
            title: '海洋资源开发',
            description: '海洋蕴藏渔业、油气、矿产和空间等资源，开发海洋资源需要兼顾经济效益与海洋生态保护',
            keywords: ['海洋', '资源', '开发', '渔业', '油气'],
          },
          {
            id: 'marine-rights',
            title: '海洋权益与安全',
            description: '依据国际海洋法划分领海、毗连区、专属经济区和大陆架，维护国家海洋权益与海洋安全',
            keywords: ['领海', '专属经济区', '大陆架', '海洋权益'],
          },
        ],
      },
      {
        id: 'environmental-governance',
        name: '环境保护与治理',
        points: [
          {
            id: 'nature-reserves',
            title: '自然保护区与生态安全',
            description: '自然保护区保护典型生态系统和珍稀物种，三江源等保护区对维护国家生态安全意义重大',
            keywords: ['保护区', '生态安全', '生物多样性', '三江源'],
          },
          {
            id: 'pollution-control',
            title: '环境污染治理',
            description: '大气、水体和土壤污染常跨越行政边界扩散，需要源头防治与跨区域协同治理相结合',
            keywords: ['污染', '治理', '跨境', '防治'],
          },
        ],
      },
    ],
  }),
  buildCategory({
    id: 'experiments',
    name: '课外实验',
    description: '可观察、可变量控制、可演示地理过程的拓展实验模拟',
    icon: 'lab',
    subcategories: [
      {
        id: 'flume-experiments',
        name: '流水与地貌实验',
        points: [
          {
            id: 'river-bed-erosion-lab',
            title: '河流冲刷与河床变化',
            description: '调节流量、河床坡度和泥沙补给，观察水槽中河床冲刷与沉积、凹岸深槽和凸岸边滩的变化',
            keywords: ['河流冲刷', '河床变化', '侵蚀', '沉积', '水槽实验'],
          },
          {
            id: 'alluvial-fan-lab',
            title: '冲积扇形成实验',
            description: '改变出山口流量、泥沙供给和坡度骤减强度，观察冲积扇的扩展和扇顶粗、扇缘细的颗粒分选',
            keywords: ['冲积扇', '沉积', '分选', '山前地貌'],
          },
          {
            id: 'meander-cutoff-lab',
            title: '曲流裁弯取直实验',
            description: '调节流量、河岸抗蚀性和洪水强度，观察凹岸侵蚀使曲流颈部变窄直至切穿，旧河弯演化为牛轭湖',
            keywords: ['曲流', '裁弯取直', '牛轭湖', '侧蚀'],
          },
          {
            id: 'coastal-erosion-lab',
            title: '海岸侵蚀与防护实验',
            description: '改变波浪能量、工程防护和植被护岸，观察坡脚掏蚀、海岸后退速率和防护削波效果',
            keywords: ['海岸侵蚀', '波浪', '防波堤', '海岸防护'],
          },
        ],
      },
      {
        id: 'soil-water-experiments',
        name: '土壤与水文实验',
        points: [
          {
            id: 'infiltration-runoff-lab',
            title: '土壤下渗与坡面径流',
            description: '调节降雨强度、植被覆盖和土壤透水性，观察降水在下渗与坡面径流之间的分配以及水土流失强弱',
            keywords: ['下渗', '坡面径流', '植被覆盖', '水土流失'],
          },
          {
            id: 'urban-flood-lab',
            title: '城市硬化与内涝实验',
            description: '改变硬化地表比例、降雨强度和海绵设施，观察径流系数、洪峰高度和街区积水的变化',
            keywords: ['城市内涝', '硬化地表', '径流', '海绵城市'],
          },
          {
            id: 'groundwater-pollution-lab',
            title: '地下水污染扩散实验',
            description: '调节含水层渗透性、抽水强度和污染源强度，观察污染羽随地下水流扩散及抽水井受污染的风险',
            keywords: ['地下水', '污染羽', '含水层', '抽水井'],
          },
        ],
      },
      {
        id: 'microclimate-experiments',
        name: '微气候实验',
        points: [
          {
            id: 'surface-heating-lab',
            title: '不同下垫面升温实验',
            description: '在同样日照下比较水体、草地、裸土和柏油路面的升温，观察风速散热和地表湿度对温差的影响',
            keywords: ['下垫面', '升温', '热岛', '比热容'],
          },
          {
            id: 'albedo-temperature-lab',
            title: '反照率与地表温度实验',
            description: '改变太阳辐射、积雪覆盖和深色污染物，观察反照率、吸收辐射与地表温度的联动变化',
            keywords: ['反照率', '地表温度', '辐射吸收', '积雪'],
          },
          {
            id: 'greenhouse-bottle-lab',
            title: '瓶中温室效应实验',
            description: '调节二氧化碳浓度、光照强度和通风散热，比较高二氧化碳瓶与空气瓶的升温差异',
            keywords: ['温室效应', '二氧化碳', '辐射', '升温'],
          },
          {
            id: 'cloud-condensation-lab',
            title: '云雾凝结实验',
            description: '调节水汽含量、冷却强度和凝结核数量，观察空气趋于饱和时云雾凝结乃至形成降水的过程',
            keywords: ['云雾', '凝结核', '水汽', '冷却'],
          },
          {
            id: 'orographic-rain-lab',
            title: '地形雨形成实验',
            description: '改变水汽含量、风速和山体高度，观察湿空气沿迎风坡抬升成雨、越过山脊后在背风坡形成雨影',
            keywords: ['地形雨', '迎风坡', '背风坡', '雨影'],
          },
        ],
      },
      {
        id: 'wind-sand-experiments',
        name: '风沙与沉积实验',
        points: [
          {
            id: 'dune-migration-lab',
            title: '沙丘迁移实验',
            description: '调节风速、供沙量和障碍物强度，观察迎风坡风蚀、背风坡堆积使沙丘向下风向迁移',
            keywords: ['沙丘', '风速', '风沙', '迁移'],
          },
          {
            id: 'loess-deposition-lab',
            title: '黄土沉积与粒径分选实验',
            description: '改变风速、供沙量和地形阻滞，观察风速减弱时粗颗粒先沉、细颗粒远运形成的粒径分选和沉积厚度差异',
            keywords: ['黄土', '粒径分选', '风力沉积', '沉积厚度'],
          },
        ],
      },
      {
        id: 'hazard-experiments',
        name: '灾害与环境实验',
        points: [
          {
            id: 'slope-failure-lab',
            title: '滑坡触发实验',
            description: '调节坡度、降雨入渗和植被根系，观察斜坡稳定性下降直至滑动面贯通、坡体滑落',
            keywords: ['滑坡', '坡度', '降雨', '稳定性'],
          },
          {
            id: 'debris-flow-lab',
            title: '泥石流启动实验',
            description: '改变暴雨强度、松散物源和沟谷坡度，观察泥石流启动指数变化及沟口堆积扇的形成',
            keywords: ['泥石流', '沟谷', '暴雨', '物源'],
          },
          {
            id: 'glacier-melt-lab',
            title: '冰川消融与海平面实验',
            description: '调节气温升高、冰面反照率和新增降雪，观察冰川消融量、融水径流和海平面上升贡献',
            keywords: ['冰川消融', '海平面', '气温', '反照率'],
          },
          {
            id: 'soil-salinization-lab',
            title: '土壤盐渍化实验',
            description: '改变蒸发强度、灌溉水量和排水条件，观察潜水位抬升与盐分在表层积累造成的盐渍化风险',
            keywords: ['盐渍化', '蒸发', '灌溉', '排水'],
          },
        ],
      },
      {
        id: 'ocean-ice-experiments',
        name: '海洋与寒区实验',
        points: [
          {
            id: 'density-current-lab',
            title: '海水密度流实验',
            description: '调节盐度、水温和搅动混合，观察低温高盐海水沿底部下沉形成密度流以及分层被破坏的过程',
            keywords: ['密度流', '温盐环流', '盐度', '温度'],
          },
          {
            id: 'delta-growth-lab',
            title: '三角洲增长实验',
            description: '改变入海流量、泥沙含量和波浪改造，观察河口泥沙堆积、分汊水道发育和三角洲向海推进',
            keywords: ['三角洲', '分汊', '沉积', '河口'],
          },
          {
            id: 'freeze-thaw-weathering-lab',
            title: '冻融风化实验',
            description: '调节裂隙含水量、冻融循环次数和岩石硬度，观察冻结膨胀使裂隙扩大直至岩块崩解',
            keywords: ['冻融风化', '裂隙', '寒区', '物理风化'],
          },
          {
            id: 'groundwater-cone-lab',
            title: '地下水降落漏斗实验',
            description: '改变抽水强度和补给量，观察地下水位下降、漏斗范围与地面沉降风险',
            keywords: ['地下水', '降落漏斗', '超采', '补给'],
          },
        ],
      },
    ],
  }),
];

const allPoints: readonly KnowledgePoint[] = categories.flatMap((category) =>
  category.subcategories.flatMap((sub) => sub.knowledgePoints),
);

/** All points in catalogue order; a fresh array so callers may sort or splice it. */
export function getAllKnowledgePoints(): KnowledgePoint[] {
  return allPoints.slice();
}

export function getKnowledgePointById(id: string): KnowledgePoint | undefined {
  return allPoints.find((point) => point.id === id);
}

export function getCategoryById(id: string): Category | undefined {
  return categories.find((category) => category.id === id);
}

/**
 * Points whose title, description or a keyword contains the query, in catalogue
 * order. Case folding only touches Latin letters ("v形谷" finds "V形谷"); the
 * caller trims the query and an empty query matches everything.
 */
/**
 * Whether the title, the description or a keyword contains `query`, Latin
 * letters compared in either case (lower-casing leaves CJK text unchanged).
 */
export function pointMatches(point: Pick<KnowledgePoint, 'title' | 'description' | 'keywords'>, query: string): boolean {
  const needle = query.toLowerCase();
  return (
    point.title.toLowerCase().includes(needle) ||
    point.description.toLowerCase().includes(needle) ||
    point.keywords.some((keyword) => keyword.toLowerCase().includes(needle))
  );
}

export function searchKnowledgePoints(query: string): KnowledgePoint[] {
  return allPoints.filter((point) => pointMatches(point, query));
}
