import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext, type SimulationContextValue } from '../../SimulationContext';
import SunEarthMoonSimulation from './SunEarthMoonSimulation';

function renderIn(value: SimulationContextValue = { mode: 'course', knowledgeId: 'sun-earth-moon' }) {
  return render(
    <SimulationContext.Provider value={value}>
      <SunEarthMoonSimulation />
    </SimulationContext.Provider>,
  );
}

const motion = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('svg text')).find((t) => t.textContent?.startsWith('公转第'))?.textContent;

describe('SunEarthMoonSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('starts playing at day 0 and moves 0.75 day per 45 ms tick', () => {
    const { container } = renderIn();
    expect(screen.getByRole('heading', { name: '日地月系统运动', level: 2 })).toBeInTheDocument();
    expect(motion(container)).toBe('公转第 0 天 · 春分附近');
    expect(screen.getAllByText('朔月').length).toBeGreaterThan(0);
    act(() => vi.advanceTimersByTime(45));
    expect(motion(container)).toBe('公转第 1 天 · 春分附近');
    // 8 ticks more: day 6.75.
    act(() => vi.advanceTimersByTime(8 * 45));
    expect(motion(container)).toBe('公转第 7 天 · 春分附近');
    expect(screen.getAllByText('上弦月').length).toBeGreaterThan(0);
  });

  it('pauses, speeds up and resets', () => {
    const { container } = renderIn();
    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    act(() => vi.advanceTimersByTime(450));
    expect(motion(container)).toBe('公转第 0 天 · 春分附近');

    fireEvent.change(screen.getByLabelText('时间推进速度'), { target: { value: '4' } });
    expect(screen.getByText('4x')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: '播放' }));
    act(() => vi.advanceTimersByTime(450));
    // 10 ticks of 3 days.
    expect(motion(container)).toBe('公转第 30 天 · 春分附近');

    fireEvent.click(screen.getByRole('button', { name: '重置' }));
    expect(motion(container)).toBe('公转第 0 天 · 春分附近');
  });

  it('hides only the guide lines and the Moon orbit', () => {
    const { container } = renderIn();
    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    const dashed = () => container.querySelectorAll('svg [stroke-dasharray]').length;
    const before = dashed();
    fireEvent.click(screen.getByRole('button', { name: '隐藏辅助线' }));
    expect(dashed()).toBe(before - 3);
    expect(screen.getByRole('button', { name: '显示辅助线' })).toBeInTheDocument();
    expect(Array.from(container.querySelectorAll('svg text')).map((t) => t.textContent)).toEqual(
      expect.arrayContaining(['太阳', '地球', '月球']),
    );
  });

  it('leaves no timer running after unmount', () => {
    const { unmount } = renderIn();
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
