import type { QuizQuestion } from './quiz';

/** The built-in question bank; questions of one point stand together, in the order shown. */
export const quizBank: QuizQuestion[] = [
  {
    id: 'q1',
    knowledgeId: 'earth-rotation',
    question: '地球自转的角速度分布规律是？',
    options: ['赤道最大，两极最小', '各纬度相等(除极点外)', '高纬度大于低纬度', '南半球大于北半球'],
    answer: 1,
    explanation: '地球自转角速度除南北两极点为零外，各处均为15°/小时。',
    difficulty: 'easy',
  },
  {
    id: 'q101',
    knowledgeId: 'earth-rotation',
    question: '北京(116°E)与东京(140°E)的地方时相差约？',
    options: ['1小时', '1小时36分', '2小时', '2小时24分'],
    answer: 1,
    explanation: '经度差24°，每15°差1小时，24°÷15°=1.6小时=1小时36分。',
    difficulty: 'medium',
  },
  {
    id: 'q157',
    knowledgeId: 'carbon-cycle',
    question: '地球上最大的碳库是？',
    options: ['大气圈', '生物圈', '岩石圈', '水圈'],
    answer: 2,
    explanation: '岩石圈(主要是碳酸盐岩和化石燃料)是地球上最大的碳库，储存了约99.9%的碳。',
    difficulty: 'hard',
  },
];
