import type { SimulationExperimentNote } from '../simulation/SimulationContext';

/** Mechanism, method (the lab's three variables and what to watch) and expected finding. */
export type ExperimentNote = SimulationExperimentNote;

/** One note per point of the experiments category, keyed by knowledge id. */
export const experimentNotes: Readonly<Record<string, ExperimentNote>> = {
  'river-bed-erosion-lab': {
    background: '河流流量大、坡度陡时水流能量强，凹岸冲刷下切形成深槽；流速减缓的凸岸则发生泥沙淤积，河床形态随之调整。',
    method: '调节流量、河床坡度和泥沙补给，观察水流能量、冲刷强度和淤积倾向以及深槽与边滩的变化。',
    conclusion: '流量越大、坡度越陡，冲刷越强；泥沙补给增加时淤积倾向增强，凸岸边滩扩大。',
  },
  'alluvial-fan-lab': {
    background: '河流出山口后坡度骤减、水流展宽，流速下降使搬运能力减弱，泥沙在山前堆积成扇形的冲积扇。',
    method: '改变出山口流量、泥沙供给和坡度骤减强度，观察扇体扩展范围和颗粒分选程度。',
    conclusion: '泥沙供给越多、出山口流量越大，泥沙被搬运得越远，扇体越大；坡度骤减使泥沙骤然卸积，扇顶粗细混杂、分选差，由扇顶向扇缘颗粒由粗变细，坡度骤减越强、流量越小，这种粗细递变越明显。',
  },
  'infiltration-runoff-lab': {
    background: '降雨落到坡面后一部分下渗进入土壤，其余形成坡面径流；径流越强，对表土的冲刷和水土流失越严重。',
    method: '调节降雨强度、植被覆盖和土壤颗粒透水性，观察下渗比例、坡面径流和侵蚀风险的变化。',
    conclusion: '降雨越强、植被越少、土壤透水性越差，径流和侵蚀风险越大；植被覆盖能增加下渗、减少水土流失。',
  },
  'urban-flood-lab': {
    background: '城市硬化地表减少雨水下渗并加快汇流，容易使洪峰提前、变高，形成城市内涝。',
    method: '调节硬化地表比例、降雨强度和海绵设施，观察径流系数和积水高度变化。',
    conclusion: '硬化比例越高，内涝风险越大；绿地、透水铺装和调蓄池可以削减洪峰。',
  },
  'surface-heating-lab': {
    background: '不同下垫面的反照率、热容量和蒸发强弱不同，在相同太阳辐射下吸收的热量和用于蒸发、储存的热量不同，升温幅度也就不同。',
    method: '改变太阳辐射、风速散热和地表湿度，比较水体、草地、裸地和柏油四种地表的温度柱。',
    conclusion: '柏油反照率低、几乎没有蒸发，吸收多而散热少，升温最快；水体热容量大、蒸发强，升温最慢；风速和湿度增大时各地表温度普遍降低。',
  },
  'albedo-temperature-lab': {
    background: '地表反照率决定太阳辐射被反射的比例，积雪等浅色地表反射强，深色污染物和裸地吸收更多辐射而升温。',
    method: '调节太阳辐射、积雪覆盖和深色污染物，观察反照率、吸收辐射和地表温度的变化。',
    conclusion: '积雪覆盖越多反照率越高、地表越冷；深色污染物降低反照率，使吸收辐射增加、地表温度升高。',
  },
  'meander-cutoff-lab': {
    background: '曲流凹岸不断受侵蚀，相邻河弯之间的曲流颈逐渐变窄，洪水期水流切穿颈部后改走捷径，旧河道演化为牛轭湖。',
    method: '改变流量、河岸抗蚀性和洪水强度，观察曲流颈部宽度、是否切穿以及牛轭湖是否形成。',
    conclusion: '流量大、洪水强且河岸抗蚀性弱时，颈部迅速变窄并被切穿，发生裁弯取直并形成牛轭湖。',
  },
  'coastal-erosion-lab': {
    background: '波浪反复拍击海岸，掏蚀崖脚使上部岩体失去支撑而崩塌，海岸线逐渐后退。',
    method: '调节波浪能量、工程防护和植被护岸，观察海岸后退速率、坡脚掏蚀程度和防护削波效果。',
    conclusion: '波浪能量越大海岸后退越快；防波堤和植被护岸能削弱波能，减缓海岸侵蚀。',
  },
  'groundwater-pollution-lab': {
    background: '污染物进入含水层后随地下水流动扩散，形成不断延伸的污染羽，可能到达下游的取水井。',
    method: '改变含水层渗透性、抽水强度和污染源强度，观察污染羽长度和井点风险的变化。',
    conclusion: '渗透性越强、污染源越强、抽水越多，污染羽越长，井点受污染风险越高；应减源、降抽并设置阻隔。',
  },
  'dune-migration-lab': {
    background: '风吹过沙丘时迎风坡受风蚀、沙粒越过丘顶在背风坡堆积，沙丘因此整体向下风向移动；沙丘越高大，前移一步需要搬运的沙越多。',
    method: '调节风速、供沙量和障碍物强度，观察搬运能力、沉积强度和沙丘迁移速度的变化。',
    conclusion: '风速越大沙丘迁移越快；供沙越多沙丘越高大，迁移反而越慢；障碍物削弱风力，使沙粒堆积、迁移减慢。',
  },
  'loess-deposition-lab': {
    background: '风力搬运的粉尘在风速减弱或遇到地形阻挡时沉降，粗颗粒先落、细颗粒被搬运更远，形成粒径分选。',
    method: '改变风速、供沙量和地形阻滞，观察搬运能力、沉积强度和分选距离的变化。',
    conclusion: '风速越大分选距离越远；地形阻滞越强、供沙越多，沉积越厚，黄土由近源向远源逐渐变细。',
  },
  'greenhouse-bottle-lab': {
    background: '二氧化碳能吸收地面和瓶内物体放出的长波辐射，浓度越高截留的热量越多，瓶内温度上升越快。',
    method: '调节二氧化碳浓度、光照强度和通风散热，比较普通空气瓶和高二氧化碳瓶的温度及温差。',
    conclusion: '二氧化碳浓度越高，高二氧化碳瓶升温越多、两瓶温差越大；光照增强使两瓶同时升温，通风散热增强则缩小温差。',
  },
  'slope-failure-lab': {
    background: '坡度增大使下滑力增加，降雨入渗使土体变重并削弱抗剪强度，当下滑力超过抗滑力时坡体沿滑动面失稳。',
    method: '改变坡度、降雨入渗和植被根系，观察失稳风险指标以及滑动面是否贯通。',
    conclusion: '坡度陡、入渗多时失稳风险升高，超过阈值即发生滑坡；植被根系能加固坡体、降低风险。',
  },
  'debris-flow-lab': {
    background: '泥石流需要充足的水源、丰富的松散物质和陡峻的沟谷地形，三者同时满足时水沙混合体突然启动。',
    method: '调节暴雨强度、松散物源和沟谷坡度，观察启动指数是否越过阈值以及沟口堆积扇的出现。',
    conclusion: '暴雨越强、物源越多、沟谷越陡，启动指数越高，超过阈值后泥石流发生并在沟口堆积成扇。',
  },
  'glacier-melt-lab': {
    background: '气温升高和冰面反照率降低使冰川吸收更多热量而加速消融，融水汇入海洋使海平面上升。',
    method: '改变气温升高幅度、冰面反照率和新增降雪，观察冰川消融量和海平面贡献的变化。',
    conclusion: '气温越高、反照率越低，冰川消融越强、海平面贡献越大；新增降雪只能部分抵消消融。',
  },
  'soil-salinization-lab': {
    background: '干旱半干旱地区大水漫灌抬升地下水位，强烈蒸发使水中盐分随毛管水上升并在表土累积，形成盐渍化。',
    method: '调节蒸发强度、灌溉水量和排水条件，观察表层盐分和地下水位的变化。',
    conclusion: '蒸发越强、灌溉越多、排水越差，表层盐分越多；灌溉多而排水差还会抬高地下水位，完善排水能控制盐渍化。',
  },
  'cloud-condensation-lab': {
    background: '空气中的水汽在冷却到接近饱和时，以凝结核为中心凝结成小水滴，聚集成云雾，继续增长可能形成降水。',
    method: '改变水汽含量、冷却强度和凝结核数量，观察云雾浓度、饱和状态以及是否出现降水。',
    conclusion: '水汽越多、冷却越强，云雾越浓，水滴长大到一定程度后可能产生降水；凝结核越多，形成的云滴越多、越小，云雾更浓，但并不因此增加降水。',
  },
  'orographic-rain-lab': {
    background: '湿润气流遇山地被迫沿迎风坡抬升，气温降低、水汽凝结形成地形雨；气流越过山顶下沉增温，背风坡形成雨影区。',
    method: '调节水汽含量、风速和山体高度，观察迎风坡降水和背风坡雨影的强弱。',
    conclusion: '水汽越多、山体越高，迎风坡降水越多；山体越高、风速越大，背风坡雨影越明显。',
  },
  'density-current-lab': {
    background: '海水密度随盐度升高、温度降低而增大，密度大的冷咸水沿底部下沉流动，形成密度流，是温盐环流的动力。',
    method: '改变盐度、水温和搅动混合，观察底层冷咸密度流的强弱与水体分层情况。',
    conclusion: '盐度越高、水温越低，密度流越强；搅动混合增强会破坏分层、削弱密度流。',
  },
  'delta-growth-lab': {
    background: '河流进入湖泊或海洋后流速骤降，携带的泥沙在河口堆积，若波浪和潮流改造较弱，便形成不断向外伸展的三角洲。',
    method: '调节入海流量、泥沙含量和波浪改造，观察三角洲增长指数、扇体前缘和分汊水道的变化。',
    conclusion: '泥沙含量越高、入海流量越大，三角洲增长越快；波浪改造越强，三角洲越难向外推进。',
  },
  'freeze-thaw-weathering-lab': {
    background: '岩石裂隙中的水冻结时体积膨胀约9%，挤压裂隙壁，冻融反复进行使裂隙不断加宽加深，最终岩块崩解。',
    method: '改变裂隙含水量、冻融循环次数和岩石硬度，观察裂隙扩展指数以及岩块是否崩解。',
    conclusion: '裂隙含水越多、冻融循环越频繁，裂隙扩展越快，超过阈值后岩块崩解；岩石越坚硬，风化越慢。',
  },
  'groundwater-cone-lab': {
    background: '地下水集中开采会使井周水位下降形成降落漏斗，补给不足时漏斗持续扩大。',
    method: '改变抽水强度、地下水补给和含水层渗透性，观察降深与沉降风险。',
    conclusion: '抽水强、补给弱时降落漏斗明显加深扩大，地面沉降风险上升；含水层渗透性好时，井周水位降深较小而漏斗范围较宽。',
  },
};

/** The note of a knowledge point, or undefined when it has none. */
export function getExperimentNote(knowledgeId: string): ExperimentNote | undefined {
  return Object.prototype.hasOwnProperty.call(experimentNotes, knowledgeId) ? experimentNotes[knowledgeId] : undefined;
}
