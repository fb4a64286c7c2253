import type { QuizQuestion } from '../quiz';

/** 选择性必修一: the questions of this module's points; one point's questions stand together, in the order shown. */
export const elective1Questions: QuizQuestion[] = [
  {
    id: 'q23',
    knowledgeId: 'rock-cycle',
    question: '岩浆在地下未喷出地表、在地壳中缓慢冷却凝固形成的岩石是？',
    options: ['喷出岩', '沉积岩', '侵入岩', '变质岩'],
    answer: 2,
    explanation: '岩浆侵入地壳上部或内部冷却凝固形成侵入岩(如花岗岩)；喷出地表冷却凝固形成喷出岩(如玄武岩)。',
    difficulty: 'easy',
  },
  {
    id: 'q151',
    knowledgeId: 'rock-cycle',
    question: '在岩石圈物质循环中，沉积岩是由哪种作用形成的？',
    options: ['岩浆喷出地表后冷却凝固，形成层层叠置的岩层', '已有岩石在高温高压下发生的变质作用', '岩石在地下深处熔融后重新结晶', '外力作用(风化、侵蚀、搬运、沉积、固结)'],
    answer: 3,
    explanation: '已有岩石经风化、侵蚀、搬运、沉积和固结成岩等外力作用形成沉积岩；岩浆冷却凝固形成岩浆岩，变质作用形成变质岩。',
    difficulty: 'medium',
  },
  {
    id: 'q158',
    knowledgeId: 'groundwater',
    question: '埋藏在地表以下第一个稳定隔水层之上、具有自由水面的地下水是？',
    options: ['承压水', '潜水', '上层滞水', '泉水'],
    answer: 1,
    explanation: '潜水是地表以下第一个稳定隔水层之上、具有自由水面的地下水；承压水充满于两个隔水层之间，承受压力。',
    difficulty: 'easy',
  },
  {
    id: 'q159',
    knowledgeId: 'lake-wetland',
    question: '湿地被称为“地球之肾”，主要是因为它能？',
    options: ['提供大量矿产和能源', '为候鸟提供迁徙停歇地', '净化水质、降解污染物', '大量蒸发增加区域降水'],
    answer: 2,
    explanation: '湿地能沉降、吸收和降解污染物，净化水质，因此被称为“地球之肾”；湿地还能调蓄洪水。',
    difficulty: 'easy',
  },
  {
    id: 'q160',
    knowledgeId: 'pressure-systems',
    question: '亚洲高压(蒙古—西伯利亚高压)势力最强盛的季节是？',
    options: ['春季', '夏季', '秋季', '冬季'],
    answer: 3,
    explanation: '冬季亚欧大陆降温快，气温比同纬度海洋低得多，近地面形成强大的亚洲高压(蒙古—西伯利亚高压)。',
    difficulty: 'medium',
  },
  {
    id: 'q161',
    knowledgeId: 'monsoon',
    question: '南亚夏季盛行西南季风，其主要成因是？',
    options: ['气压带、风带季节移动和海陆热力差异', '海陆热力差异，亚洲夏季形成高压', '青藏高原阻挡冬季风', '印度洋暖流带来暖湿空气'],
    answer: 0,
    explanation: '夏季气压带和风带北移，南半球东南信风越过赤道后受地转偏向力影响向右偏转成西南风，加上海陆热力性质差异，形成南亚西南季风。',
    difficulty: 'medium',
  },
];
