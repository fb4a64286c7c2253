import type { QuizQuestion } from '../quiz';

/** 实验专项: the questions of this module's points; one point's questions stand together, in the order shown. */
export const experimentsQuestions: QuizQuestion[] = [
];
