import { quizBank } from './quizBank';

export type QuizDifficulty = 'easy' | 'medium' | 'hard';

/** One multiple-choice question of the built-in bank. */
export interface QuizQuestion {
  /** "q" followed by a number, unique in the bank. */
  id: string;
  knowledgeId: string;
  question: string;
  /** Exactly four option texts. */
  options: string[];
  /** Position of the right option, 0 to 3. */
  answer: number;
  explanation: string;
  /** Kept with the question; the client does not show it. */
  difficulty: QuizDifficulty;
}

export { quizBank };

/** The point's questions in bank order (a new list, possibly empty). */
export function getQuestionsByKnowledgeId(knowledgeId: string): QuizQuestion[] {
  return quizBank.filter((q) => q.knowledgeId === knowledgeId);
}

/**
 * Up to `count` of the point's questions: all of them in bank order when
 * there are no more than `count`, otherwise a fresh shuffled draw.
 */
export function getRandomQuestions(knowledgeId: string, count = 5): QuizQuestion[] {
  const questions = getQuestionsByKnowledgeId(knowledgeId);
  // A count that is not a number draws nothing; Infinity keeps every question.
  const limit = Number.isNaN(count) ? 0 : Math.max(0, Math.floor(count));
  if (questions.length <= limit) return questions;
  // A random sign per comparison: cheap, unseeded, and a new order on every call.
  return [...questions].sort(() => (Math.random() < 0.5 ? -1 : 1)).slice(0, limit);
}
