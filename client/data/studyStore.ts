import { getAllKnowledgePoints } from './catalogue';
import type { QuizQuestion } from './quiz';
import { isPlainObject, readJson, writeJson } from '../lib/storage';
import { roundHalfUp } from '../lib/format';

export const WRONG_QUESTIONS_KEY = 'orvane-wrong-questions';
export const STUDY_PROGRESS_KEY = 'orvane-study-progress';

/** One entry of the wrong-question book; the question fields are copied at the first wrong answer. */
export interface WrongQuestionRecord {
  questionId: string;
  knowledgeId: string;
  question: string;
  options: string[];
  answer: number;
  explanation: string;
  /** Position of the most recent wrong option chosen. */
  userAnswer: number;
  wrongCount: number;
  /** ISO 8601 UTC time of the most recent wrong answer. */
  lastWrong: string;
}

export interface StudyProgressEntry {
  visited: boolean;
  quizScore?: number;
  quizTotal?: number;
  /** ISO 8601 UTC time of the last update of the entry. */
  lastVisit: string;
}

export type StudyProgressMap = Record<string, StudyProgressEntry>;

export type StudyProgressChanges = Partial<Pick<StudyProgressEntry, 'visited' | 'quizScore' | 'quizTotal'>>;

export interface StudyProgressSummary {
  visitedCount: number;
  totalKnowledge: number;
  /** Whole percent, 0 to 100. */
  percentage: number;
}

function isWrongQuestionRecord(value: unknown): value is WrongQuestionRecord {
  return (
    isPlainObject(value) &&
    typeof value.questionId === 'string' &&
    typeof value.knowledgeId === 'string' &&
    typeof value.question === 'string' &&
    Array.isArray(value.options) &&
    value.options.every((o) => typeof o === 'string') &&
    typeof value.answer === 'number' &&
    typeof value.explanation === 'string' &&
    typeof value.wrongCount === 'number'
  );
}

// Elements of a readable book that are not records are kept as they are on
// rewrite (nothing is deleted) but never returned.
function readBook(): unknown[] {
  return readJson<unknown[]>(WRONG_QUESTIONS_KEY, [], Array.isArray);
}

function readProgress(): Record<string, unknown> {
  return readJson<Record<string, unknown>>(STUDY_PROGRESS_KEY, {}, isPlainObject);
}

function hasOwn(map: object, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(map, key);
}

/** The book's records of one point, in book order. */
export function getWrongQuestions(knowledgeId: string): WrongQuestionRecord[] {
  return readBook().filter(
    (r): r is WrongQuestionRecord => isWrongQuestionRecord(r) && r.knowledgeId === knowledgeId,
  );
}

/**
 * Records one wrong answer: bumps the question's existing record or appends a
 * new one. A refused write is ignored; the page carries on.
 */
export function addWrongQuestion(question: QuizQuestion, userAnswer: number): void {
  const book = readBook();
  const now = new Date().toISOString();
  const index = book.findIndex((r) => isWrongQuestionRecord(r) && r.questionId === question.id);
  if (index >= 0) {
    const existing = book[index] as WrongQuestionRecord;
    book[index] = { ...existing, wrongCount: existing.wrongCount + 1, userAnswer, lastWrong: now };
  } else {
    const record: WrongQuestionRecord = {
      questionId: question.id,
      knowledgeId: question.knowledgeId,
      question: question.question,
      options: [...question.options],
      answer: question.answer,
      explanation: question.explanation,
      userAnswer,
      wrongCount: 1,
      lastWrong: now,
    };
    book.push(record);
  }
  writeJson(WRONG_QUESTIONS_KEY, book);
}

/**
 * Merges `visited`, `quizScore` and `quizTotal` from `changes` into the
 * point's entry (fields not given stay as they are) and stamps `lastVisit`.
 * A refused write is ignored; the page carries on.
 */
export function updateStudyProgress(knowledgeId: string, changes: StudyProgressChanges): void {
  const map = readProgress();
  const previous = hasOwn(map, knowledgeId) ? map[knowledgeId] : undefined;
  const entry: Record<string, unknown> = isPlainObject(previous) ? { ...previous } : { visited: false };
  for (const field of ['visited', 'quizScore', 'quizTotal'] as const) {
    if (changes[field] !== undefined) entry[field] = changes[field];
  }
  entry.lastVisit = new Date().toISOString();
  map[knowledgeId] = entry;
  writeJson(STUDY_PROGRESS_KEY, map);
}

/**
 * Visited points of the whole catalogue against all of its points, so the
 * count never passes the total; stored ids the catalogue does not know are
 * not counted.
 */
export function getStudyProgressSummary(): StudyProgressSummary {
  const map = readProgress();
  const points = getAllKnowledgePoints();
  const visitedCount = points.filter((p) => {
    const entry = hasOwn(map, p.id) ? map[p.id] : undefined;
    return isPlainObject(entry) && entry.visited === true;
  }).length;
  const totalKnowledge = points.length;
  const percentage = totalKnowledge === 0 ? 0 : roundHalfUp((100 * visitedCount) / totalKnowledge);
  return { visitedCount, totalKnowledge, percentage };
}
