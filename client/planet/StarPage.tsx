import { useEffect, useRef, useState } from 'react';
import { AnimatePresence, motion, useReducedMotion } from 'framer-motion';
import { useInterval } from '../lib/hooks';
import {
  ACHIEVEMENTS,
  TASKS,
  TASK_COUNT,
  TIME_TICK_SECONDS,
  addTime,
  completeTask,
  minutesSpent,
  taskPercent,
  withAchievements,
  type HubRecord,
} from './hub/model';
import { loadHubRecord, saveHubRecord } from './hub/store';

type Tab = 'tasks' | 'achievements' | 'progress';

const TABS: ReadonlyArray<{ id: Tab; label: string }> = [
  { id: 'tasks', label: '探索任务' },
  { id: 'achievements', label: '成就' },
  { id: 'progress', label: '学习进度' },
];

/** The exploration centre: tasks to mark done, achievements unlocked from the hub's record, statistics. */
export default function StarPage() {
  const [record, setRecord] = useState<HubRecord>(() => {
    const loaded = loadHubRecord();
    const checked = withAchievements(loaded);
    if (checked !== loaded) saveHubRecord(checked, loaded);
    return checked;
  });
  const [tab, setTab] = useState<Tab>('tasks');
  const reduced = useReducedMotion();

  // Each of the three values is written back whenever it changes.
  const saved = useRef(record);
  useEffect(() => {
    if (saved.current === record) return;
    saveHubRecord(record, saved.current);
    saved.current = record;
  }, [record]);

  // Time on this page only; a visit shorter than a tick adds nothing.
  useInterval(() => setRecord((r) => addTime(r, TIME_TICK_SECONDS)), TIME_TICK_SECONDS * 1000);

  const done = record.tasks.length;
  const { progress } = record;

  return (
    <div className="min-h-screen bg-gradient-to-br from-slate-950 via-blue-950 to-indigo-950 pb-20 text-white">
      <div className="mx-auto max-w-6xl px-4 pt-10 sm:px-6 lg:px-8">
        <header className="flex flex-wrap items-end justify-between gap-6">
          <div>
            <h1 className="text-3xl font-black sm:text-4xl">探索中心</h1>
            <p className="mt-2 text-blue-200">完成任务，解锁成就，成为地理大师</p>
          </div>
          <div className="flex gap-6 text-center">
            <div>
              <div className="text-3xl font-black text-amber-300" data-testid="hub-achievement-count">
                {record.achievements.length}
              </div>
              <div className="text-sm text-blue-200">成就</div>
            </div>
            <div>
              <div className="text-3xl font-black text-emerald-300" data-testid="hub-task-count">
                {done}/{TASK_COUNT}
              </div>
              <div className="text-sm text-blue-200">任务</div>
            </div>
          </div>
        </header>

        <div role="tablist" aria-label="探索中心" className="mt-8 flex flex-wrap gap-2">
          {TABS.map((t) => (
            <button
              key={t.id}
              type="button"
              role="tab"
              id={`hub-tab-${t.id}`}
              aria-selected={tab === t.id}
              aria-controls="hub-panel"
              onClick={() => setTab(t.id)}
              className={`rounded-full px-5 py-2 text-sm font-semibold transition ${
                tab === t.id ? 'bg-cyan-400 text-slate-950 shadow-lg shadow-cyan-500/30' : 'bg-white/10 text-blue-100 hover:bg-white/20'
              }`}
            >
              {t.label}
            </button>
          ))}
        </div>

        <AnimatePresence mode="wait" initial={false}>
          <motion.div
            key={tab}
            id="hub-panel"
            role="tabpanel"
            aria-labelledby={`hub-tab-${tab}`}
            className="mt-6"
            initial={reduced ? false : { opacity: 0, y: 16 }}
            animate={{ opacity: 1, y: 0 }}
            exit={reduced ? { opacity: 0, transition: { duration: 0 } } : { opacity: 0, y: -16 }}
            transition={{ duration: 0.25 }}
          >
            {tab === 'tasks' ? (
              <TaskList record={record} onComplete={(id) => setRecord((r) => completeTask(r, id))} />
            ) : tab === 'achievements' ? (
              <AchievementGrid unlocked={record.achievements} />
            ) : (
              <ProgressPanels record={record} minutes={minutesSpent(progress)} />
            )}
          </motion.div>
        </AnimatePresence>
      </div>
    </div>
  );
}

function TaskList({ record, onComplete }: { record: HubRecord; onComplete: (id: string) => void }) {
  return (
    <ul className="grid gap-4 md:grid-cols-2">
      {TASKS.map((task) => {
        const finished = record.tasks.includes(task.id);
        return (
          <li
            key={task.id}
            className={`rounded-2xl border p-5 ${finished ? 'border-emerald-400/50 bg-emerald-500/15' : 'border-white/10 bg-white/5'}`}
          >
            <div className="flex items-center justify-between gap-3">
              <h2 className="text-lg font-bold">{task.title}</h2>
              {finished ? <span className="text-sm font-semibold text-emerald-300">✓ 已完成</span> : null}
            </div>
            <p className="mt-2 text-sm leading-relaxed text-blue-100">{task.description}</p>
            <div className="mt-4 flex flex-wrap items-center justify-between gap-3">
              <span className="rounded-full bg-amber-400/15 px-3 py-1 text-xs text-amber-200">奖励: {task.reward}</span>
              {finished ? null : (
                <button
                  type="button"
                  onClick={() => onComplete(task.id)}
                  aria-label={`标记完成：${task.title}`}
                  className="rounded-full bg-cyan-500 px-4 py-1.5 text-sm font-semibold text-slate-950 transition hover:bg-cyan-400"
                >
                  标记完成
                </button>
              )}
            </div>
          </li>
        );
      })}
    </ul>
  );
}

function AchievementGrid({ unlocked }: { unlocked: readonly string[] }) {
  return (
    <ul className="grid grid-cols-2 gap-4 lg:grid-cols-4">
      {ACHIEVEMENTS.map((a) => {
        const on = unlocked.includes(a.id);
        return (
          <li
            key={a.id}
            data-unlocked={on}
            className={`rounded-2xl border border-white/10 bg-white/5 p-5 text-center ${on ? 'border-amber-300/50 bg-amber-400/10' : 'opacity-50'}`}
          >
            <div className="text-4xl" aria-hidden="true">
              {a.icon}
            </div>
            <h2 className="mt-2 font-bold">{a.title}</h2>
            <p className="mt-1 text-xs text-blue-200">{a.description}</p>
            {on ? <p className="mt-2 text-xs font-semibold text-amber-300">已解锁</p> : null}
          </li>
        );
      })}
    </ul>
  );
}

function ProgressPanels({ record, minutes }: { record: HubRecord; minutes: number }) {
  const { progress } = record;
  const done = record.tasks.length;
  const percent = taskPercent(done);
  const cells: Array<[number | string, string]> = [
    [progress.modulesVisited.length, '访问模块'],
    [progress.quizzesCompleted, '完成测验'],
    [progress.simulationsUsed.length, '使用仿真'],
    [`${minutes}分钟`, '学习时长'],
  ];
  return (
    <div className="space-y-5">
      <section className="rounded-2xl border border-white/10 bg-white/5 p-5">
        <h2 className="font-bold">学习统计</h2>
        <dl className="mt-4 grid grid-cols-2 gap-4 sm:grid-cols-4">
          {cells.map(([value, label]) => (
            <div key={label} className="rounded-xl bg-white/5 p-4 text-center">
              <dd className="text-2xl font-black text-cyan-300">{value}</dd>
              <dt className="mt-1 text-xs text-blue-200">{label}</dt>
            </div>
          ))}
        </dl>
      </section>
      <section className="rounded-2xl border border-white/10 bg-white/5 p-5">
        <h2 className="font-bold">任务完成进度</h2>
        <div
          className="mt-4 h-3 overflow-hidden rounded-full bg-white/10"
          role="progressbar"
          aria-label="任务完成进度"
          aria-valuenow={percent}
          aria-valuemin={0}
          aria-valuemax={100}
        >
          <div className="h-full rounded-full bg-gradient-to-r from-cyan-400 to-emerald-400" style={{ width: `${percent}%` }} />
        </div>
        <p className="mt-2 text-sm text-blue-100">
          {percent}% 完成 ({done}/{TASK_COUNT})
        </p>
      </section>
      <section className="rounded-2xl border border-white/10 bg-white/5 p-5">
        <h2 className="font-bold">已访问模块</h2>
        {progress.modulesVisited.length === 0 ? (
          <p className="mt-3 text-sm text-blue-200">尚未访问任何模块</p>
        ) : (
          <ul className="mt-3 flex flex-wrap gap-2">
            {progress.modulesVisited.map((id) => (
              <li key={id} className="rounded-full bg-cyan-400/15 px-3 py-1 text-xs text-cyan-200">
                {id}
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}
