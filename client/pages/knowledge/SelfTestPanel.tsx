import { useMemo, useState } from 'react';
import { motion } from 'framer-motion';
import { CheckCircle, HelpCircle, XCircle } from 'lucide-react';
import { getQuestionsByKnowledgeId } from '../../data/quiz';
import { addWrongQuestion, updateStudyProgress } from '../../data/studyStore';
import { recordQuizCompleted } from '../../planet/hub/store';
import { optionLetter, questionsFor, scoreAnswers, type QuizAnswers, type QuizMode } from './selfTestModel';

interface SelfTestPanelProps {
  knowledgeId: string;
}

const modeButtons: ReadonlyArray<{ mode: QuizMode; label: string; active: string }> = [
  // Dark ink on the bright fills, white only where it reads.
  { mode: 'normal', label: '全部', active: 'bg-amber-500 text-slate-950 shadow-sm' },
  { mode: 'random', label: '随机', active: 'bg-cyan-500 text-slate-950 shadow-sm' },
  { mode: 'wrong', label: '错题', active: 'bg-red-600 text-white shadow-sm' },
];

/** The after-class self-test of a course lesson; hidden for points without questions. */
export default function SelfTestPanel({ knowledgeId }: SelfTestPanelProps) {
  const [quizMode, setQuizMode] = useState<QuizMode>('normal');
  const [answers, setAnswers] = useState<QuizAnswers>({});
  const [submitted, setSubmitted] = useState(false);
  // The drawn list is state, not a memo: a random draw must stay put while it is being
  // answered, and every switch (choosing "随机" again included) draws anew.
  const [questions, setQuestions] = useState(() => questionsFor(knowledgeId, 'normal'));
  const [shownId, setShownId] = useState(knowledgeId);

  if (shownId !== knowledgeId) {
    // Another point: its test starts unanswered.
    setShownId(knowledgeId);
    setQuestions(questionsFor(knowledgeId, quizMode));
    setAnswers({});
    setSubmitted(false);
  }

  const hasQuestions = useMemo(() => getQuestionsByKnowledgeId(knowledgeId).length > 0, [knowledgeId]);

  if (!hasQuestions) return null;

  const result = scoreAnswers(questions, answers);

  const switchMode = (mode: QuizMode) => {
    setQuizMode(mode);
    setQuestions(questionsFor(knowledgeId, mode));
    setAnswers({});
    setSubmitted(false);
  };

  const choose = (index: number, option: number) => {
    if (submitted) return;
    setAnswers((prev) => ({ ...prev, [index]: option }));
  };

  const submit = () => {
    setSubmitted(true);
    if (questions.length === 0) return;
    updateStudyProgress(knowledgeId, { quizScore: result.correct, quizTotal: questions.length });
    recordQuizCompleted(result.correct, questions.length);
    const bank = getQuestionsByKnowledgeId(knowledgeId);
    for (const { question, chosen } of result.wrong) {
      const original = bank.find((q) => q.id === question.id);
      if (original) addWrongQuestion(original, chosen);
    }
  };

  const retry = () => {
    setAnswers({});
    setSubmitted(false);
  };

  return (
    <motion.section
      aria-labelledby="self-test-heading"
      className="rounded-3xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-5 shadow-sm sm:p-6"
      initial={{ opacity: 0, y: 12 }}
      animate={{ opacity: 1, y: 0 }}
      transition={{ duration: 0.4, delay: 0.25 }}
    >
      <div className="flex flex-wrap items-center gap-3">
        <h2 id="self-test-heading" className="flex items-center gap-2 text-lg font-bold text-[var(--text-primary)]">
          <HelpCircle className="h-5 w-5 text-amber-500" aria-hidden="true" />
          课后自测 ({questions.length}题)
        </h2>
        <div className="ml-auto flex flex-wrap items-center gap-3">
          <div role="group" aria-label="题目范围" className="inline-flex rounded-full bg-[var(--bg-tertiary)] p-1">
            {modeButtons.map(({ mode, label, active }) => (
              <button
                key={mode}
                type="button"
                aria-pressed={quizMode === mode}
                onClick={() => switchMode(mode)}
                className={`rounded-full px-3 py-1 text-xs font-semibold transition-colors ${
                  quizMode === mode ? active : 'text-[var(--text-secondary)] hover:text-[var(--text-primary)]'
                }`}
              >
                {label}
              </button>
            ))}
          </div>
          {submitted ? (
            <span className="text-sm font-bold tabular-nums text-amber-700 dark:text-amber-400" role="status">
              得分: {result.correct}/{questions.length}
            </span>
          ) : null}
          <button
            type="button"
            onClick={submitted ? retry : submit}
            className="rounded-lg px-2 py-1 text-sm font-semibold text-cyan-700 underline-offset-4 hover:underline dark:text-cyan-300"
          >
            {submitted ? '重新测试' : '提交查看'}
          </button>
        </div>
      </div>

      {questions.length > 0 ? (
        <ol className="mt-5 space-y-4">
          {questions.map((question, index) => {
            const chosen = answers[index];
            return (
              <li key={`${question.id}-${index}`} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)]/60 p-4">
                <div className="flex gap-3">
                  <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-lg bg-amber-500 text-sm font-bold text-slate-950">
                    {index + 1}
                  </span>
                  <p className="pt-0.5 font-medium leading-relaxed text-[var(--text-primary)]">{question.question}</p>
                </div>
                <div className="mt-3 grid gap-2 sm:grid-cols-2" role="group" aria-label={`第 ${index + 1} 题选项`}>
                  {question.options.map((option, position) => {
                    const isChosen = chosen === position;
                    const isRight = position === question.answer;
                    let tone = 'border-[var(--border-color)] bg-[var(--bg-secondary)] text-[var(--text-primary)] hover:border-amber-400';
                    let icon = null;
                    if (submitted) {
                      if (isRight) {
                        tone = 'border-green-500 bg-green-50 text-green-800 dark:bg-green-500/15 dark:text-green-200';
                        icon = <CheckCircle className="h-4 w-4 shrink-0 text-green-600 dark:text-green-400" aria-label="正确答案" />;
                      } else if (isChosen) {
                        tone = 'border-red-500 bg-red-50 text-red-800 dark:bg-red-500/15 dark:text-red-200';
                        icon = <XCircle className="h-4 w-4 shrink-0 text-red-600 dark:text-red-400" aria-label="你的错误选择" />;
                      } else {
                        tone = 'border-[var(--border-color)] bg-[var(--bg-secondary)] text-[var(--text-tertiary)] opacity-70';
                      }
                    } else if (isChosen) {
                      tone = 'border-amber-500 bg-amber-50 text-amber-900 dark:bg-amber-500/15 dark:text-amber-100';
                    }
                    return (
                      <button
                        key={position}
                        type="button"
                        disabled={submitted}
                        aria-pressed={isChosen}
                        onClick={() => choose(index, position)}
                        className={`flex items-center justify-between gap-2 rounded-xl border px-3 py-2 text-left text-sm transition-colors disabled:cursor-default ${tone}`}
                      >
                        <span>
                          {optionLetter(position)}. {option}
                        </span>
                        {icon}
                      </button>
                    );
                  })}
                </div>
                {submitted ? (
                  <p className="mt-3 rounded-xl bg-[var(--bg-tertiary)] px-3 py-2 text-sm leading-relaxed text-[var(--text-secondary)]">
                    {question.explanation}
                  </p>
                ) : null}
              </li>
            );
          })}
        </ol>
      ) : null}
    </motion.section>
  );
}
