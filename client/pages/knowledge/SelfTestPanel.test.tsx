import { fireEvent, render, screen, within } from '@testing-library/react';
import { getQuestionsByKnowledgeId } from '../../data/quiz';
import { STUDY_PROGRESS_KEY, WRONG_QUESTIONS_KEY } from '../../data/studyStore';
import SelfTestPanel from './SelfTestPanel';
import { scoreAnswers } from './selfTestModel';

const stored = (key: string) => JSON.parse(window.localStorage.getItem(key) ?? 'null');
const questions = getQuestionsByKnowledgeId('earth-rotation');

/** The option button of question `index` (from 0) at position `option`. */
function option(index: number, position: number) {
  const group = screen.getByRole('group', { name: `第 ${index + 1} 题选项` });
  return within(group).getAllByRole('button')[position];
}

const wrongOf = (q: { answer: number }) => (q.answer + 1) % 4;

describe('scoreAnswers', () => {
  it('counts right answers, lists answered wrong ones and skips unanswered', () => {
    const result = scoreAnswers(questions, { 0: questions[0].answer, 1: wrongOf(questions[1]) });
    expect(result.correct).toBe(1);
    expect(result.wrong).toEqual([{ question: questions[1], chosen: wrongOf(questions[1]) }]);
  });
});

describe('SelfTestPanel', () => {
  it('shows nothing for a point without questions', () => {
    const { container } = render(<SelfTestPanel knowledgeId="river-bed-erosion-lab" />);
    expect(container).toBeEmptyDOMElement();
  });

  it('lists the questions with lettered options', () => {
    render(<SelfTestPanel knowledgeId="earth-rotation" />);
    expect(screen.getByRole('heading', { name: '课后自测 (4题)' })).toBeInTheDocument();
    expect(screen.getByText(questions[0].question)).toBeInTheDocument();
    expect(option(0, 1)).toHaveTextContent(`B. ${questions[0].options[1]}`);
    // The bank holds at most four per point, so a draw of five is the whole list in order.
    fireEvent.click(screen.getByRole('button', { name: '随机' }));
    expect(screen.getAllByRole('group', { name: /题选项$/ }).map((g) => g.previousSibling?.textContent)).toEqual(
      questions.map((q, i) => `${i + 1}${q.question}`),
    );
  });

  it('scores, reveals explanations and stores score and wrong answers', () => {
    render(<SelfTestPanel knowledgeId="earth-rotation" />);
    fireEvent.click(option(0, questions[0].answer));
    fireEvent.click(option(1, questions[1].answer));
    fireEvent.click(option(1, wrongOf(questions[1]))); // replaces the earlier choice
    expect(option(1, wrongOf(questions[1]))).toHaveAttribute('aria-pressed', 'true');
    fireEvent.click(screen.getByRole('button', { name: '提交查看' }));

    expect(screen.getByText('得分: 1/4')).toBeInTheDocument();
    expect(screen.getByText(questions[2].explanation)).toBeInTheDocument();
    expect(option(0, 0)).toBeDisabled();
    expect(within(option(1, questions[1].answer)).getByLabelText('正确答案')).toBeInTheDocument();
    expect(within(option(1, wrongOf(questions[1]))).getByLabelText('你的错误选择')).toBeInTheDocument();

    expect(stored(STUDY_PROGRESS_KEY)['earth-rotation']).toMatchObject({ quizScore: 1, quizTotal: 4 });
    const book = stored(WRONG_QUESTIONS_KEY);
    expect(book).toHaveLength(1);
    expect(book[0]).toMatchObject({ questionId: questions[1].id, userAnswer: wrongOf(questions[1]), wrongCount: 1 });
  });

  it('counts the same wrong answer twice in one record across a retest', () => {
    render(<SelfTestPanel knowledgeId="earth-rotation" />);
    for (let round = 0; round < 2; round += 1) {
      fireEvent.click(option(0, wrongOf(questions[0])));
      fireEvent.click(screen.getByRole('button', { name: '提交查看' }));
      fireEvent.click(screen.getByRole('button', { name: '重新测试' }));
    }
    const book = stored(WRONG_QUESTIONS_KEY);
    expect(book).toHaveLength(1);
    expect(book[0]).toMatchObject({ questionId: questions[0].id, wrongCount: 2 });
    expect(option(0, wrongOf(questions[0]))).toHaveAttribute('aria-pressed', 'false');
  });

  it('scores an empty submission as zero and records no wrong answer', () => {
    render(<SelfTestPanel knowledgeId="earth-rotation" />);
    fireEvent.click(screen.getByRole('button', { name: '提交查看' }));
    expect(screen.getByText('得分: 0/4')).toBeInTheDocument();
    expect(stored(STUDY_PROGRESS_KEY)['earth-rotation']).toMatchObject({ quizScore: 0, quizTotal: 4 });
    expect(stored(WRONG_QUESTIONS_KEY)).toBeNull();
  });

  it('practises the wrong-question book and resets answers on every switch', () => {
    render(<SelfTestPanel knowledgeId="earth-rotation" />);
    fireEvent.click(screen.getByRole('button', { name: '错题' }));
    expect(screen.getByRole('heading', { name: '课后自测 (0题)' })).toBeInTheDocument();
    expect(screen.queryByRole('group', { name: /题选项$/ })).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: '全部' }));
    fireEvent.click(option(2, wrongOf(questions[2])));
    fireEvent.click(screen.getByRole('button', { name: '提交查看' }));
    fireEvent.click(screen.getByRole('button', { name: '错题' }));
    expect(screen.getByRole('heading', { name: '课后自测 (1题)' })).toBeInTheDocument();
    expect(screen.getByText(questions[2].question)).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '提交查看' })).toBeInTheDocument();

    fireEvent.click(option(0, questions[2].answer));
    fireEvent.click(screen.getByRole('button', { name: '错题' }));
    expect(option(0, questions[2].answer)).toHaveAttribute('aria-pressed', 'false');
  });

  it('clears answers when another point is shown', () => {
    const { rerender } = render(<SelfTestPanel knowledgeId="earth-rotation" />);
    fireEvent.click(option(0, 0));
    fireEvent.click(screen.getByRole('button', { name: '提交查看' }));
    rerender(<SelfTestPanel knowledgeId="earth-revolution" />);
    const count = getQuestionsByKnowledgeId('earth-revolution').length;
    expect(screen.getByRole('heading', { name: `课后自测 (${count}题)` })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '提交查看' })).toBeInTheDocument();
    expect(option(0, 0)).toHaveAttribute('aria-pressed', 'false');
  });
});
