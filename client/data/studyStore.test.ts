import { getAllKnowledgePoints } from './catalogue';
import { getQuestionsByKnowledgeId, type QuizQuestion } from './quiz';
import {
  STUDY_PROGRESS_KEY,
  WRONG_QUESTIONS_KEY,
  addWrongQuestion,
  getStudyProgressSummary,
  getWrongQuestions,
  updateStudyProgress,
} from './studyStore';

const [q1, q2] = getQuestionsByKnowledgeId('earth-rotation') as [QuizQuestion, QuizQuestion];
const [q3] = getQuestionsByKnowledgeId('earth-revolution') as [QuizQuestion];

const stored = (key: string): unknown => JSON.parse(window.localStorage.getItem(key) ?? 'null');
const ISO_UTC_MS = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2024-03-01T08:00:00.000Z'));
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('wrong-question book', () => {
  it('is empty for a point without wrong answers', () => {
    expect(getWrongQuestions('earth-rotation')).toEqual([]);
  });

  it('copies the question on the first wrong answer', () => {
    addWrongQuestion(q1, 3);
    expect(stored(WRONG_QUESTIONS_KEY)).toEqual([
      {
        questionId: q1.id,
        knowledgeId: q1.knowledgeId,
        question: q1.question,
        options: q1.options,
        answer: q1.answer,
        explanation: q1.explanation,
        userAnswer: 3,
        wrongCount: 1,
        lastWrong: '2024-03-01T08:00:00.000Z',
      },
    ]);
  });

  it('merges a repeated wrong answer into one record', () => {
    addWrongQuestion(q1, 0);
    vi.setSystemTime(new Date('2024-03-02T09:30:15.250Z'));
    addWrongQuestion(q1, 2);
    const records = getWrongQuestions('earth-rotation');
    expect(records).toHaveLength(1);
    expect(records[0]).toMatchObject({ questionId: 'q1', wrongCount: 2, userAnswer: 2, lastWrong: '2024-03-02T09:30:15.250Z' });
    expect(records[0]!.lastWrong).toMatch(ISO_UTC_MS);
  });

  it('keeps records in order of first wrong answer and filters by point', () => {
    addWrongQuestion(q2, 0);
    addWrongQuestion(q3, 1);
    addWrongQuestion(q1, 0);
    addWrongQuestion(q2, 3);
    expect(getWrongQuestions('earth-rotation').map((r) => [r.questionId, r.wrongCount])).toEqual([
      [q2.id, 2],
      [q1.id, 1],
    ]);
    expect(getWrongQuestions('earth-revolution').map((r) => r.questionId)).toEqual([q3.id]);
    expect((stored(WRONG_QUESTIONS_KEY) as unknown[]).length).toBe(3);
  });

  it('keeps foreign elements of a readable book but never returns them', () => {
    window.localStorage.setItem(WRONG_QUESTIONS_KEY, JSON.stringify([null, 'x', { questionId: 'q1' }]));
    expect(getWrongQuestions('earth-rotation')).toEqual([]);
    addWrongQuestion(q1, 0);
    const book = stored(WRONG_QUESTIONS_KEY) as unknown[];
    expect(book.slice(0, 3)).toEqual([null, 'x', { questionId: 'q1' }]);
    expect(getWrongQuestions('earth-rotation')).toHaveLength(1);
  });
});

describe('study progress', () => {
  it('creates an entry not yet visited when only a score is given', () => {
    updateStudyProgress('earth-rotation', { quizScore: 3, quizTotal: 4 });
    expect(stored(STUDY_PROGRESS_KEY)).toEqual({
      'earth-rotation': { visited: false, quizScore: 3, quizTotal: 4, lastVisit: '2024-03-01T08:00:00.000Z' },
    });
  });

  it('keeps fields absent from the changes and restamps lastVisit', () => {
    updateStudyProgress('earth-rotation', { quizScore: 2, quizTotal: 4 });
    updateStudyProgress('seasons', { visited: true });
    vi.setSystemTime(new Date('2024-03-05T12:00:00.000Z'));
    updateStudyProgress('earth-rotation', { visited: true });
    expect(stored(STUDY_PROGRESS_KEY)).toEqual({
      'earth-rotation': { visited: true, quizScore: 2, quizTotal: 4, lastVisit: '2024-03-05T12:00:00.000Z' },
      seasons: { visited: true, lastVisit: '2024-03-01T08:00:00.000Z' },
    });
  });

  it('overwrites a score with the latest one', () => {
    updateStudyProgress('tides', { visited: true, quizScore: 0, quizTotal: 1 });
    updateStudyProgress('tides', { quizScore: 1, quizTotal: 1 });
    expect(stored(STUDY_PROGRESS_KEY)).toMatchObject({ tides: { visited: true, quizScore: 1, quizTotal: 1 } });
  });
});

describe('progress summary', () => {
  const total = getAllKnowledgePoints().length;
  const visit = (ids: string[]) =>
    window.localStorage.setItem(
      STUDY_PROGRESS_KEY,
      JSON.stringify(Object.fromEntries(ids.map((id) => [id, { visited: true, lastVisit: '2024-01-01T00:00:00.000Z' }]))),
    );

  it.each([
    { name: 'nothing stored', visited: [] as string[], count: 0, percentage: 0 },
    { name: 'one point (0.94 %)', visited: ['earth-rotation'], count: 1, percentage: 1 },
    { name: 'a point without questions', visited: ['river-bed-erosion-lab'], count: 1, percentage: 1 },
    { name: 'ids the catalogue does not know', visited: ['earth-rotation', 'gone-point', '__proto__'], count: 1, percentage: 1 },
    { name: 'half of the catalogue', visited: getAllKnowledgePoints().slice(0, 53).map((p) => p.id), count: 53, percentage: 50 },
    { name: 'two thirds (66.04 %)', visited: getAllKnowledgePoints().slice(0, 70).map((p) => p.id), count: 70, percentage: 66 },
    { name: 'the whole catalogue', visited: getAllKnowledgePoints().map((p) => p.id), count: total, percentage: 100 },
  ])('$name', ({ visited, count, percentage }) => {
    if (visited.length) visit(visited);
    expect(getStudyProgressSummary()).toEqual({ visitedCount: count, totalKnowledge: total, percentage });
  });

  it('does not count entries that were only tested', () => {
    updateStudyProgress('earth-rotation', { quizScore: 4, quizTotal: 4 });
    updateStudyProgress('seasons', { visited: true });
    expect(getStudyProgressSummary().visitedCount).toBe(1);
  });

  it('rounds 100 * 8 / 106 = 7.55 up to 8', () => {
    visit(getAllKnowledgePoints().slice(0, 8).map((p) => p.id));
    expect(getStudyProgressSummary().percentage).toBe(8);
  });
});

describe('unreadable stored values', () => {
  it.each([
    ['not JSON', '{oops'],
    ['null', 'null'],
    ['a number', '42'],
    ['a string', '"text"'],
    ['an object for the book, an array for the map', 'SWAP'],
  ])('%s reads as empty and is overwritten by the next write', (_name, raw) => {
    window.localStorage.setItem(WRONG_QUESTIONS_KEY, raw === 'SWAP' ? '{"q1":1}' : raw);
    window.localStorage.setItem(STUDY_PROGRESS_KEY, raw === 'SWAP' ? '[{"visited":true}]' : raw);

    expect(getWrongQuestions('earth-rotation')).toEqual([]);
    expect(getStudyProgressSummary()).toEqual({ visitedCount: 0, totalKnowledge: getAllKnowledgePoints().length, percentage: 0 });

    addWrongQuestion(q1, 0);
    updateStudyProgress('earth-rotation', { visited: true });
    expect(stored(WRONG_QUESTIONS_KEY)).toEqual([expect.objectContaining({ questionId: 'q1', wrongCount: 1 })]);
    expect(stored(STUDY_PROGRESS_KEY)).toEqual({ 'earth-rotation': expect.objectContaining({ visited: true }) });
  });

  it('replaces an entry that is not an object', () => {
    window.localStorage.setItem(STUDY_PROGRESS_KEY, JSON.stringify({ 'earth-rotation': 'yes', seasons: { visited: true } }));
    expect(getStudyProgressSummary().visitedCount).toBe(1);
    updateStudyProgress('earth-rotation', { quizScore: 1 });
    expect(stored(STUDY_PROGRESS_KEY)).toMatchObject({
      'earth-rotation': { visited: false, quizScore: 1 },
      seasons: { visited: true },
    });
  });
});

describe('storage the browser refuses', () => {
  it('swallows a refused write and leaves the stored value as it was', () => {
    updateStudyProgress('seasons', { visited: true });
    addWrongQuestion(q1, 0);
    const before = [window.localStorage.getItem(WRONG_QUESTIONS_KEY), window.localStorage.getItem(STUDY_PROGRESS_KEY)];
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('quota', 'QuotaExceededError');
    });

    expect(() => addWrongQuestion(q1, 2)).not.toThrow();
    expect(() => addWrongQuestion(q2, 1)).not.toThrow();
    expect(() => updateStudyProgress('earth-rotation', { visited: true })).not.toThrow();

    expect([window.localStorage.getItem(WRONG_QUESTIONS_KEY), window.localStorage.getItem(STUDY_PROGRESS_KEY)]).toEqual(before);
    expect(getWrongQuestions('earth-rotation').map((r) => r.wrongCount)).toEqual([1]);
    expect(getStudyProgressSummary().visitedCount).toBe(1);
  });

  it('reads disabled storage as empty', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(getWrongQuestions('earth-rotation')).toEqual([]);
    expect(getStudyProgressSummary()).toEqual({ visitedCount: 0, totalKnowledge: getAllKnowledgePoints().length, percentage: 0 });
    expect(() => addWrongQuestion(q1, 0)).not.toThrow();
    expect(() => updateStudyProgress('earth-rotation', { visited: true })).not.toThrow();
  });
});
