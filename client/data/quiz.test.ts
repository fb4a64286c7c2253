import { getAllKnowledgePoints } from './catalogue';
import { getQuestionsByKnowledgeId, getRandomQuestions, quizBank } from './quiz';

const ids = (list: { id: string }[]) => list.map((q) => q.id);

describe('question bank', () => {
  it("keeps each point's questions together, in the order of their numbers", () => {
    // The self-test asks a point's questions in bank order.
    const number = (id: string) => Number(id.slice(1));
    const seen = new Set<string>();
    quizBank.forEach((q, i) => {
      const previous = quizBank[i - 1];
      if (previous?.knowledgeId === q.knowledgeId) {
        expect(number(q.id), q.id).toBeGreaterThan(number(previous.id));
      } else {
        expect(seen.has(q.knowledgeId), `${q.id} starts a second group of ${q.knowledgeId}`).toBe(false);
        seen.add(q.knowledgeId);
      }
    });
  });

  it('has unique ids of the form q + number', () => {
    expect(new Set(ids(quizBank)).size).toBe(quizBank.length);
    for (const q of quizBank) expect(q.id).toMatch(/^q[1-9]\d*$/);
  });

  it('names only catalogue points, and none of the experiments', () => {
    const catalogue = new Map(getAllKnowledgePoints().map((p) => [p.id, p]));
    for (const q of quizBank) {
      expect(catalogue.has(q.knowledgeId), q.id).toBe(true);
      expect(catalogue.get(q.knowledgeId)!.category, q.id).not.toBe('experiments');
    }
  });

  it('gives every question four distinct non-empty options, a valid answer and an explanation', () => {
    for (const q of quizBank) {
      expect(q.question.trim(), q.id).not.toBe('');
      expect(q.options, q.id).toHaveLength(4);
      for (const o of q.options) expect(o.trim(), q.id).not.toBe('');
      expect(new Set(q.options).size, q.id).toBe(4);
      expect([0, 1, 2, 3], q.id).toContain(q.answer);
      expect(q.explanation.trim(), q.id).not.toBe('');
    }
  });

  it('does not give the answer away by its length', () => {
    // A student who always picks the longest (or the shortest) option must not do much better than chance.
    const length = (text: string) => [...text].length;
    const share = (pick: (own: number, others: number[]) => boolean) =>
      quizBank.filter((q) => {
        const lengths = q.options.map(length);
        return pick(lengths[q.answer], lengths.filter((_, i) => i !== q.answer));
      }).length / quizBank.length;
    expect(share((own, others) => others.every((n) => n < own))).toBeLessThanOrEqual(1 / 3);
    expect(share((own, others) => others.every((n) => n > own))).toBeLessThanOrEqual(1 / 3);
  });

  it('does not name the right option in the stem', () => {
    for (const q of quizBank) {
      // "岩石圈" is cued as much by "岩石" as by itself.
      const key = q.options[q.answer].replace(/圈$/, '');
      if (key.length >= 2) expect(q.question, q.id).not.toContain(key);
    }
  });

  it('spreads the right option over all four positions', () => {
    const positions = [0, 0, 0, 0];
    for (const q of quizBank) positions[q.answer] += 1;
    for (const n of positions) expect(n).toBeGreaterThanOrEqual(20);
  });

  it.each([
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
      // The stem asks for the total store whatever its exchange rate, so the ocean (the largest active store) is not an answer too;
      // it names no sphere, so it does not give the key away.
      question: '只比较储碳总量(不论碳与大气交换得快慢)，地球上最大的碳库是？',
      options: ['大气圈', '生物圈', '岩石圈', '水圈'],
      answer: 2,
      explanation:
        '岩石圈储存的碳主要是碳酸盐岩(如石灰岩)中的碳和分散在沉积岩中的有机碳，化石燃料只占其中很小一部分；其储量远超其他圈层，约占地球碳总量的99.9%。海洋(水圈)是最大的活跃碳库，与大气交换频繁。',
      difficulty: 'hard',
    },
  ])('carries $id as written', (record) => {
    expect(quizBank.find((q) => q.id === record.id)).toEqual(record);
  });
});

describe('getQuestionsByKnowledgeId', () => {
  it.each([
    ['earth-rotation', ['q1', 'q2', 'q101', 'q102']],
    ['carbon-cycle', ['q157']],
    ['river-bed-erosion-lab', []],
    ['no-such-point', []],
  ])('%s yields %j', (knowledgeId, expected) => {
    expect(ids(getQuestionsByKnowledgeId(knowledgeId))).toEqual(expected);
  });

  it('returns a new list each time', () => {
    const first = getQuestionsByKnowledgeId('earth-rotation');
    first.pop();
    expect(getQuestionsByKnowledgeId('earth-rotation')).toHaveLength(4);
  });
});

describe('getRandomQuestions', () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    { point: 'earth-rotation', count: 5, expected: ['q1', 'q2', 'q101', 'q102'] },
    { point: 'earth-rotation', count: 4, expected: ['q1', 'q2', 'q101', 'q102'] },
    { point: 'earth-rotation', count: undefined, expected: ['q1', 'q2', 'q101', 'q102'] },
    // More than the point has: all of them, in bank order.
    { point: 'earth-revolution', count: 100, expected: ids(getQuestionsByKnowledgeId('earth-revolution')) },
    { point: 'earth-rotation', count: 0, expected: [] },
    { point: 'earth-rotation', count: -3, expected: [] },
    { point: 'earth-rotation', count: Number.POSITIVE_INFINITY, expected: ['q1', 'q2', 'q101', 'q102'] },
    { point: 'earth-rotation', count: Number.NaN, expected: [] },
    { point: 'no-such-point', count: 5, expected: [] },
  ])('$point with count $count yields $expected', ({ point, count, expected }) => {
    expect(ids(getRandomQuestions(point, count))).toEqual(expected);
  });

  it('does not shuffle when everything fits', () => {
    const random = vi.spyOn(Math, 'random');
    getRandomQuestions('earth-rotation', 4);
    getRandomQuestions('earth-rotation');
    expect(random).not.toHaveBeenCalled();
  });

  it('draws `count` distinct questions of the point when it has more', () => {
    const pool = ids(getQuestionsByKnowledgeId('earth-rotation'));
    for (const count of [1, 2, 3]) {
      for (let i = 0; i < 20; i += 1) {
        const drawn = ids(getRandomQuestions('earth-rotation', count));
        expect(drawn).toHaveLength(count);
        expect(new Set(drawn).size).toBe(count);
        for (const id of drawn) expect(pool).toContain(id);
      }
    }
  });

  it('draws anew on every call, reaching every question and more than one order', () => {
    const seen = new Set<string>();
    const orders = new Set<string>();
    for (let i = 0; i < 300; i += 1) {
      const drawn = ids(getRandomQuestions('earth-rotation', 2));
      drawn.forEach((id) => seen.add(id));
      orders.add(drawn.join(','));
    }
    expect([...seen].sort()).toEqual(['q1', 'q101', 'q102', 'q2']);
    expect(orders.size).toBeGreaterThan(2);
  });

  it('leaves the bank order alone', () => {
    for (let i = 0; i < 10; i += 1) getRandomQuestions('earth-rotation', 2);
    expect(ids(getQuestionsByKnowledgeId('earth-rotation'))).toEqual(['q1', 'q2', 'q101', 'q102']);
  });
});
