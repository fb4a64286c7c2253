import type { QuizQuestion } from './quiz';
import { required1Questions } from './quiz-bank/required1';
import { required2Questions } from './quiz-bank/required2';
import { elective1Questions } from './quiz-bank/elective1';
import { elective2Questions } from './quiz-bank/elective2';
import { elective3Questions } from './quiz-bank/elective3';
import { experimentsQuestions } from './quiz-bank/experiments';

/**
 * The built-in question bank, kept in one file per course module (quiz-bank/);
 * the questions of one point stand together, in the order shown. Question ids
 * are stored in learners' records: an id never changes or moves to another question.
 */
export const quizBank: QuizQuestion[] = [
  ...required1Questions,
  ...required2Questions,
  ...elective1Questions,
  ...elective2Questions,
  ...elective3Questions,
  ...experimentsQuestions,
];
