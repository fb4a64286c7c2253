import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { lessonNotes } from '../../data/lessonNotes';
import { RECENT_SIMS_KEY } from '../../data/recentSims';
import { STUDY_PROGRESS_KEY } from '../../data/studyStore';
import { experimentNotes } from '../../data/experimentNotes';
import KnowledgePage from './KnowledgePage';

// A stateful stand-in view for a few ids, so that instances, keys and the
// context can be observed; every other id falls back to the placeholder view.
vi.mock('../../data/simulationRegistry', async () => {
  const React = await import('react');
  const { useSimulationContext } = await import('../../simulation/SimulationContext');
  function CounterView() {
    const context = useSimulationContext();
    const [count, setCount] = React.useState(0);
    return React.createElement(
      'button',
      { type: 'button', 'data-testid': 'counter', 'data-context': JSON.stringify(context), onClick: () => setCount((n) => n + 1) },
      `计数 ${count}`,
    );
  }
  const loader = () => Promise.resolve({ default: CounterView });
  const table: Record<string, typeof loader> = {
    'earth-rotation': loader,
    'sun-earth-moon': loader,
    'freeze-thaw-weathering-lab': loader,
    'groundwater-cone-lab': loader,
  };
  return { simulationRegistry: table, getSimulationLoader: (id: string) => table[id], preloadedView: () => undefined };
});

function LocationProbe() {
  const location = useLocation();
  return <output data-testid="location">{location.pathname + location.search}</output>;
}

function renderAt(path: string) {
  return render(
    <MemoryRouter initialEntries={[path]} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <Routes>
        <Route path="/knowledge/:knowledgeId" element={<KnowledgePage />} />
        <Route path="*" element={null} />
      </Routes>
      <LocationProbe />
    </MemoryRouter>,
  );
}

const stored = (key: string) => JSON.parse(window.localStorage.getItem(key) ?? 'null');
const layout = () => document.querySelector('[data-layout]')?.getAttribute('data-layout');
const press = (key: string) => fireEvent.keyDown(window, { key });

describe('KnowledgePage', () => {
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it('shows the course lesson with its notes, the view and the self-test, and records the visit', async () => {
    renderAt('/knowledge/earth-rotation');
    expect(layout()).toBe('course');
    expect(screen.getByRole('heading', { level: 1, name: '地球的自转' })).toBeInTheDocument();
    expect(screen.getByText('课程讲解')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '自然地理基础' })).toHaveAttribute('href', '/category/required1');
    expect(screen.getByText('观察现象')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '全屏演示' })).toBeInTheDocument();
    expect(screen.getByText('地球绕地轴自西向东旋转。')).toBeInTheDocument();
    const chain = within(screen.getByText('关键过程').closest('div')!).getAllByRole('listitem');
    expect(chain.map((step) => step.textContent?.replace('→', '').trim())).toEqual(lessonNotes['earth-rotation'].process);
    expect(screen.getByText(lessonNotes['earth-rotation'].example, { selector: 'dd' })).toBeInTheDocument();
    expect(screen.getByText('环节 5')).toBeInTheDocument();
    expect(screen.getByText('总结规律并联系真实案例')).toBeInTheDocument();
    expect(screen.queryByText('教学内容')).toBeNull();
    expect(screen.getByRole('heading', { name: '课后自测 (4题)' })).toBeInTheDocument();

    expect(screen.getByText('加载课堂演示...')).toBeInTheDocument();
    const view = await screen.findByTestId('counter');
    expect(JSON.parse(view.getAttribute('data-context') ?? '')).toEqual({ mode: 'course', knowledgeId: 'earth-rotation' });

    expect(stored(RECENT_SIMS_KEY)).toEqual(['earth-rotation']);
    expect(stored(STUDY_PROGRESS_KEY)['earth-rotation'].visited).toBe(true);
  });

  it('adds the teaching section for a point with a topic overview and shows the placeholder view without a registry row', () => {
    renderAt('/knowledge/soil-profile');
    expect(screen.getByText('教学内容')).toBeInTheDocument();
    expect(screen.getByText('案例链接')).toBeInTheDocument();
    expect(screen.getByText('南方红壤：高温多雨导致强烈的淋溶作用，呈酸性')).toBeInTheDocument();
    expect(screen.getByText('课堂演示准备中')).toBeInTheDocument();
  });

  it('shows the experiment bench with the note and two independent instances when comparing', async () => {
    renderAt('/knowledge/groundwater-cone-lab');
    expect(layout()).toBe('experiment');
    expect(screen.getByRole('heading', { level: 1, name: '实验：地下水降落漏斗实验' })).toBeInTheDocument();
    expect(screen.getByText('编号：LAB-ground')).toBeInTheDocument();
    const note = experimentNotes['groundwater-cone-lab'];
    for (const text of [note.background, note.method, note.conclusion]) expect(screen.getByText(text)).toBeInTheDocument();
    expect(screen.getByText('注意：当数值超过临界阈值时，系统会发出警报提示')).toBeInTheDocument();
    expect(screen.getByText('STEP 5')).toBeInTheDocument();
    expect(screen.queryByText(/课后自测/)).toBeNull();
    const view = await screen.findByTestId('counter');
    expect(JSON.parse(view.getAttribute('data-context') ?? '').experimentNote.method).toContain('抽水强度');

    fireEvent.click(screen.getByRole('button', { name: '对比实验' }));
    expect(screen.getByRole('button', { name: '关闭对比' })).toHaveAttribute('aria-pressed', 'true');
    const groupA = screen.getByRole('region', { name: 'A 组：基准方案' });
    const groupB = screen.getByRole('region', { name: 'B 组：调整变量' });
    fireEvent.click(await within(groupA).findByTestId('counter'));
    expect(within(groupA).getByTestId('counter')).toHaveTextContent('计数 1');
    expect(within(groupB).getByTestId('counter')).toHaveTextContent('计数 0');
  });

  it('exports the experiment report as a Markdown download', async () => {
    const createObjectURL = vi.fn((blob: Blob) => {
      void blob;
      return 'blob:report';
    });
    const revokeObjectURL = vi.fn();
    Object.assign(URL, { createObjectURL, revokeObjectURL });
    const clicks: HTMLAnchorElement[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicks.push(this);
    });
    vi.useFakeTimers();
    try {
      renderAt('/knowledge/groundwater-cone-lab');
      fireEvent.click(screen.getByRole('button', { name: '导出报告' }));
      act(() => vi.runAllTimers());
    } finally {
      vi.useRealTimers();
    }
    expect(clicks).toHaveLength(1);
    expect(clicks[0].download).toBe('地下水降落漏斗实验-实验报告.md');
    expect(clicks[0].isConnected).toBe(false);
    expect(revokeObjectURL).toHaveBeenCalledWith('blob:report');
    const blob = createObjectURL.mock.calls[0][0];
    expect(blob.type).toBe('text/markdown;charset=utf-8');
    const text = await new Promise<string>((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result));
      reader.readAsText(blob);
    });
    const lines = text.split('\n');
    expect(lines.slice(0, 9)).toEqual([
      '# 地下水降落漏斗实验 实验报告',
      '## 实验背景',
      experimentNotes['groundwater-cone-lab'].background,
      '## 实验方法',
      experimentNotes['groundwater-cone-lab'].method,
      '## 观测指标',
      '变量、阈值、结果',
      '## 实验结论',
      experimentNotes['groundwater-cone-lab'].conclusion,
    ]);
    expect(lines[9]).toMatch(/^导出时间：\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/);
  });

  it('shows an exhibition stop with route progress, and falls back when the route lacks the point', () => {
    const { unmount } = renderAt('/knowledge/river-bed-erosion-lab?exhibition=river-life');
    expect(layout()).toBe('exhibition');
    expect(screen.getByText('第 2 / 5 站')).toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 1, name: '河床冲刷' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '一条河流的一生' })).toHaveAttribute('href', '/exhibitions/river-life');
    const stops = screen.getAllByRole('link', { name: /^第 \d 站：/ });
    expect(stops.map((s) => s.getAttribute('data-stop-state'))).toEqual(['earlier', 'current', 'later', 'later', 'later']);
    expect(stops[0]).toHaveAttribute('href', '/knowledge/infiltration-runoff-lab?exhibition=river-life');
    expect(screen.getByRole('link', { name: '上一站：坡面产流' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '下一站：山前堆积' })).toBeInTheDocument();
    expect(screen.getByText(/当前位于「一条河流的一生」路线第 2 站。$/)).toBeInTheDocument();
    expect(screen.getByText('展项制作中')).toBeInTheDocument();
    unmount();

    renderAt('/knowledge/river-bed-erosion-lab?exhibition=urban-storm');
    expect(layout()).toBe('experiment');
  });

  it('ends a route with the way back to its overview', () => {
    renderAt('/knowledge/disaster-risk?exhibition=warming-chain');
    expect(screen.getByText('第 5 / 5 站')).toBeInTheDocument();
    expect(screen.getByText('路线终点')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '返回展厅概览' })).toHaveAttribute('href', '/exhibitions/warming-chain');

    fireEvent.click(screen.getByRole('link', { name: '第 1 站：温室效应' }));
    expect(screen.getByTestId('location')).toHaveTextContent('/knowledge/greenhouse-bottle-lab?exhibition=warming-chain');
    expect(screen.getByText('已是第一站')).toBeInTheDocument();
    expect(screen.getByText('路线起点')).toBeInTheDocument();
  });

  it('shows the not-found block for an unknown id and records nothing', () => {
    renderAt('/knowledge/no-such-point');
    expect(screen.getByRole('heading', { name: '未找到该知识点' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: '返回首页' })).toHaveAttribute('href', '/');
    expect(window.localStorage.getItem(RECENT_SIMS_KEY)).toBeNull();
    expect(window.localStorage.getItem(STUDY_PROGRESS_KEY)).toBeNull();
  });

  it('presents with its own view instance, steps through the catalogue with the arrow keys and leaves with Escape', async () => {
    const requestFullscreen = vi.fn(() => Promise.reject(new Error('denied')));
    Object.assign(document.documentElement, { requestFullscreen });
    try {
      renderAt('/knowledge/earth-rotation');
      fireEvent.click(await screen.findByTestId('counter'));
      fireEvent.click(screen.getByRole('button', { name: '全屏演示' }));
      expect(requestFullscreen).toHaveBeenCalled();

      const overlay = screen.getByRole('dialog');
      expect(within(overlay).getByText('Presentation Mode')).toBeInTheDocument();
      expect(within(overlay).getByRole('heading', { name: '地球的自转' })).toBeInTheDocument();
      expect(within(overlay).getByRole('button', { name: '上一题' })).toBeDisabled();
      expect(await within(overlay).findByTestId('counter')).toHaveTextContent('计数 0');

      press('ArrowLeft');
      expect(screen.getByTestId('location')).toHaveTextContent('/knowledge/earth-rotation');
      press('ArrowRight');
      expect(screen.getByTestId('location')).toHaveTextContent(/^\/knowledge\/sun-earth-moon$/);
      expect(within(screen.getByRole('dialog')).getByRole('heading', { name: '日地月系统运动' })).toBeInTheDocument();
      expect(await within(screen.getByRole('dialog')).findByTestId('counter')).toHaveTextContent('计数 0');
      fireEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: '上一题' }));
      expect(screen.getByTestId('location')).toHaveTextContent('/knowledge/earth-rotation');

      press('Escape');
      expect(screen.queryByRole('dialog')).toBeNull();
      press('ArrowRight');
      expect(screen.getByTestId('location')).toHaveTextContent('/knowledge/earth-rotation');
    } finally {
      delete (document.documentElement as { requestFullscreen?: unknown }).requestFullscreen;
    }
  });

  it('keeps presenting and comparing across points, drops the route query, and closes when full screen ends', async () => {
    renderAt('/knowledge/freeze-thaw-weathering-lab');
    fireEvent.click(screen.getByRole('button', { name: '对比实验' }));
    fireEvent.click(screen.getByRole('button', { name: '演示' }));
    const overlay = screen.getByRole('dialog');
    expect(within(overlay).getByText('Lab Presentation')).toBeInTheDocument();

    press('ArrowRight');
    expect(screen.getByTestId('location')).toHaveTextContent('/knowledge/groundwater-cone-lab');
    expect(within(screen.getByRole('dialog')).getByRole('button', { name: '下一题' })).toBeDisabled();
    expect(screen.getByRole('button', { name: '关闭对比' })).toBeInTheDocument();

    fireEvent(document, new Event('fullscreenchange'));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(await screen.findAllByTestId('counter')).toHaveLength(2);
  });

  it('leaves full screen on "退出" and when the page goes away while presenting', () => {
    const exitFullscreen = vi.fn(() => Promise.resolve());
    let element: Element | null = null;
    Object.defineProperty(document, 'fullscreenElement', { configurable: true, get: () => element });
    Object.assign(document, { exitFullscreen });
    Object.assign(document.documentElement, {
      requestFullscreen: vi.fn(() => {
        element = document.documentElement;
        return Promise.resolve();
      }),
    });
    try {
      const { unmount } = renderAt('/knowledge/earth-rotation');
      fireEvent.click(screen.getByRole('button', { name: '全屏演示' }));
      fireEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: '退出' }));
      expect(screen.queryByRole('dialog')).toBeNull();
      expect(exitFullscreen).toHaveBeenCalledTimes(1);

      fireEvent.click(screen.getByRole('button', { name: '全屏演示' }));
      unmount();
      expect(exitFullscreen).toHaveBeenCalledTimes(2);
    } finally {
      delete (document as { fullscreenElement?: unknown }).fullscreenElement;
      delete (document as { exitFullscreen?: unknown }).exitFullscreen;
      delete (document.documentElement as { requestFullscreen?: unknown }).requestFullscreen;
    }
  });

  it('steps from an exhibition stop to the catalogue neighbour without the route query', () => {
    renderAt('/knowledge/river-bed-erosion-lab?exhibition=river-life');
    fireEvent.click(screen.getByRole('button', { name: '全屏导览' }));
    press('ArrowRight');
    expect(screen.getByTestId('location')).toHaveTextContent(/^\/knowledge\/alluvial-fan-lab$/);
    expect(layout()).toBe('experiment');
  });
});
