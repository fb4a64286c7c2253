import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import StarPage from './StarPage';
import { ACHIEVEMENTS_KEY, PROGRESS_KEY, TASKS_KEY, recordModuleVisit, recordQuizCompleted, recordSimulationUse } from './hub/store';

const achievementCount = () => screen.getByTestId('hub-achievement-count').textContent;
const taskCount = () => screen.getByTestId('hub-task-count').textContent;
const stored = (key: string): unknown => JSON.parse(window.localStorage.getItem(key) ?? 'null');

async function openTab(name: string) {
  await userEvent.click(screen.getByRole('tab', { name }));
  await screen.findByRole('tabpanel', { name });
}

describe('StarPage', { timeout: 30_000 }, () => {
  it('starts empty on a first visit', async () => {
    render(<StarPage />);
    expect(achievementCount()).toBe('0');
    expect(taskCount()).toBe('0/10');
    await openTab('学习进度');
    expect(screen.getByText('0% 完成 (0/10)')).toBeInTheDocument();
    expect(screen.getByText('尚未访问任何模块')).toBeInTheDocument();
    expect(screen.getByText('0分钟')).toBeInTheDocument();
  });

  it('unlocks 任务完成者 after five tasks and 全能学者 after ten, and keeps them over a reload', async () => {
    const { unmount } = render(<StarPage />);
    for (let i = 0; i < 5; i += 1) await userEvent.click(screen.getAllByRole('button', { name: /^标记完成/ })[0]);
    expect(taskCount()).toBe('5/10');
    expect(stored(ACHIEVEMENTS_KEY)).toEqual(['task_completer']);
    for (let i = 0; i < 5; i += 1) await userEvent.click(screen.getAllByRole('button', { name: /^标记完成/ })[0]);
    expect(screen.queryAllByRole('button', { name: /^标记完成/ })).toHaveLength(0);
    expect(screen.getAllByText('✓ 已完成')).toHaveLength(10);
    expect(stored(ACHIEVEMENTS_KEY)).toEqual(['task_completer', 'all_tasks']);
    expect((stored(TASKS_KEY) as string[]).length).toBe(10);
    unmount();

    render(<StarPage />);
    expect(taskCount()).toBe('10/10');
    expect(achievementCount()).toBe('2');
    await openTab('学习进度');
    expect(screen.getByText('100% 完成 (10/10)')).toBeInTheDocument();
  });

  it('shows what the other pages recorded, with its achievements unlocked', async () => {
    for (const id of ['required1', 'required2', 'elective1', 'elective2', 'elective3', 'required1']) recordModuleVisit(id);
    for (const id of ['earth-rotation', 'tides', 'seasons']) recordSimulationUse(id);
    recordQuizCompleted(3, 5);
    recordQuizCompleted(5, 5);
    expect(stored(ACHIEVEMENTS_KEY)).toEqual(['first_module', 'five_modules', 'simulation_explorer', 'perfect_score']);

    render(<StarPage />);
    expect(achievementCount()).toBe('4');
    await openTab('成就');
    const unlocked = screen.getAllByText('已解锁').map((el) => el.closest('li')?.querySelector('h2')?.textContent);
    expect(unlocked).toEqual(['初次探索', '地理达人', '满分学霸', '仿真探索者']);
    await openTab('学习进度');
    expect(screen.getByText('elective3')).toBeInTheDocument();
    const progress = stored(PROGRESS_KEY) as { quizzesCompleted: number; quizzesCorrect: number };
    expect([progress.quizzesCompleted, progress.quizzesCorrect]).toEqual([2, 1]);
  });

  it('adds a minute per minute on the page and unlocks 时间投入者 at 60 minutes', async () => {
    window.localStorage.setItem(PROGRESS_KEY, JSON.stringify({ timeSpent: 58 * 60 + 30 }));
    vi.useFakeTimers();
    try {
      render(<StarPage />);
      act(() => {
        vi.advanceTimersByTime(59_000);
      });
      expect((stored(PROGRESS_KEY) as { timeSpent: number }).timeSpent).toBe(58 * 60 + 30);
      act(() => {
        vi.advanceTimersByTime(2 * 60_000);
      });
      expect((stored(PROGRESS_KEY) as { timeSpent: number }).timeSpent).toBe(60 * 60 + 30);
      expect(achievementCount()).toBe('1');
    } finally {
      vi.useRealTimers();
    }
    await openTab('学习进度');
    expect(screen.getByText('60分钟')).toBeInTheDocument();
  });
});
