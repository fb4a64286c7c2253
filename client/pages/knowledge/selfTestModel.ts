import { getQuestionsByKnowledgeId, getRandomQuestions, type QuizQuestion } from '../../data/quiz';
import { getWrongQuestions, type WrongQuestionRecord } from '../../data/studyStore';

/** All questions, a random draw, or the learner's own wrong answers. */
export type QuizMode = 'normal' | 'random' | 'wrong';

/** Chosen option position by question position in the current list. */
export type QuizAnswers = Readonly<Record<number, number>>;

export const RANDOM_DRAW_SIZE = 5;

/** A wrong-question record back in the shape of a bank question. */
export function wrongRecordToQuestion(record: WrongQuestionRecord, bank: readonly QuizQuestion[] = []): QuizQuestion {
  return {
    id: record.questionId,
    knowledgeId: record.knowledgeId,
    question: record.question,
    options: record.options,
    answer: record.answer,
    explanation: record.explanation,
    difficulty: bank.find((q) => q.id === record.questionId)?.difficulty ?? 'easy',
  };
}

/** The question list of one selection for a point. */
export function questionsFor(knowledgeId: string, mode: QuizMode): QuizQuestion[] {
  if (mode === 'random') return getRandomQuestions(knowledgeId, RANDOM_DRAW_SIZE);
  if (mode === 'wrong') {
    const bank = getQuestionsByKnowledgeId(knowledgeId);
    return getWrongQuestions(knowledgeId).map((record) => wrongRecordToQuestion(record, bank));
  }
  return getQuestionsByKnowledgeId(knowledgeId);
}

export interface QuizResult {
  /** Questions answered with their right option; unanswered ones are not correct. */
  correct: number;
  /** Answered questions whose chosen option is wrong, with that option. */
  wrong: Array<{ question: QuizQuestion; chosen: number }>;
}

export function scoreAnswers(questions: readonly QuizQuestion[], answers: QuizAnswers): QuizResult {
  const result: QuizResult = { correct: 0, wrong: [] };
  questions.forEach((question, index) => {
    if (!Object.prototype.hasOwnProperty.call(answers, index)) return;
    const chosen = answers[index];
    if (chosen === question.answer) result.correct += 1;
    else result.wrong.push({ question, chosen });
  });
  return result;
}

/** "A", "B", ... for option positions 0, 1, ... */
export function optionLetter(position: number): string {
  return String.fromCharCode(65 + position);
}
