import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext, type SimulationContextValue } from '../../SimulationContext';
import EarthRotationSimulation from './EarthRotationSimulation';
import { poleTurnTransform } from './model';

function renderIn(value: SimulationContextValue) {
  return render(
    <SimulationContext.Provider value={value}>
      <EarthRotationSimulation />
    </SimulationContext.Provider>,
  );
}

const course: SimulationContextValue = { mode: 'course', knowledgeId: 'earth-rotation' };
const exhibition: SimulationContextValue = {
  mode: 'exhibition',
  knowledgeId: 'earth-rotation',
  exhibitionStop: { title: '站点', focus: '焦点', scene: '现场', evidence: '证据' },
};

describe('EarthRotationSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('starts still in course mode with the lesson texts and the a = 0 city times', () => {
    renderIn(course);
    expect(screen.getByRole('heading', { name: '地球自转：方向、昼夜与地方时' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '播放' })).toBeInTheDocument();
    expect(screen.getByText('19:44 · 夜晚')).toBeInTheDocument();
    expect(screen.getByText('12:00 · 白昼')).toBeInTheDocument();
    expect(screen.getByText('07:04 · 白昼')).toBeInTheDocument();
    expect(screen.getByText('直射 0°')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.getByText('12:00 · 白昼')).toBeInTheDocument();
  });

  it('turns 6° per 40 ms tick at speed 5 once play is pressed, not before', () => {
    const { container } = renderIn(course);
    const slider = screen.getByLabelText('旋转速度：1x');
    fireEvent.change(slider, { target: { value: '5' } });
    expect(screen.getByLabelText('旋转速度：5x')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByText('直射 0°')).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: '播放' }));
    expect(screen.getByRole('button', { name: '暂停' })).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(40));
    expect(screen.getByText('6°')).toBeInTheDocument();
    expect(screen.getByText('直射 -6°')).toBeInTheDocument();
    // 6° is 24 minutes of local time
    expect(screen.getByText('12:24 · 白昼')).toBeInTheDocument();
    // The view from above the pole turns by the model's tested transform.
    expect(container.querySelector('[data-pole-turn]')?.getAttribute('transform')).toBe(poleTurnTransform(6));

    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByText('6°')).toBeInTheDocument();
  });

  it('toggles the city labels on the globe', () => {
    const { container } = renderIn(course);
    const labelsOnGlobe = () => Array.from(container.querySelectorAll('svg text')).map((t) => t.textContent);
    expect(labelsOnGlobe()).toEqual(expect.arrayContaining(['伦敦', '北京']));
    expect(labelsOnGlobe()).not.toContain('纽约'); // 07:04: on the morning side, behind the globe at a = 0
    fireEvent.click(screen.getByRole('button', { name: '隐藏标注' }));
    expect(labelsOnGlobe()).not.toContain('伦敦');
    expect(screen.getByRole('button', { name: '显示标注' })).toBeInTheDocument();
  });

  it('opens an exhibition turned to 45° and playing, without frame controls but with working scene buttons', () => {
    renderIn(exhibition);
    expect(screen.getByRole('heading', { name: '昼夜交替：地球自转的直观证据' })).toBeInTheDocument();
    expect(screen.getByText('22:44 · 夜晚')).toBeInTheDocument();
    expect(screen.getByText('15:00 · 白昼')).toBeInTheDocument();
    expect(screen.getByText('10:04 · 白昼')).toBeInTheDocument();
    expect(screen.queryByRole('slider')).toBeNull();
    expect(screen.queryByText('当前角度')).toBeNull();
    // speed 2: 2.4° per tick, 9.6 minutes
    act(() => vi.advanceTimersByTime(40));
    expect(screen.getByText('15:10 · 白昼')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByText('15:10 · 白昼')).toBeInTheDocument();
  });

  it('leaves no timer running after unmount', () => {
    const { unmount } = renderIn(exhibition);
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
