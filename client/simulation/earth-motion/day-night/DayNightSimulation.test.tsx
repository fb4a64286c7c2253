import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import DayNightSimulation from './DayNightSimulation';

function renderView(knowledgeId = 'day-night') {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId }}>
      <DayNightSimulation />
    </SimulationContext.Provider>,
  );
}

const cards = () => within(screen.getByRole('group', { name: '城市地方时' }));
const picker = () => within(screen.getByRole('group', { name: '城市选择' }));
const infoBoxText = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('svg[role="img"] > g:last-of-type text')).map((t) => t.textContent);

describe('DayNightSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('plays from the start; pause and 重置 show the θ = 0 picture without restarting', () => {
    const { container } = renderView();
    expect(cards().getByRole('button', { name: /北京 19:46 UTC\+8 · 夜半球/ })).toBeInTheDocument();
    expect(cards().getByRole('button', { name: /纽约 07:04 UTC-5 · 昼半球/ })).toBeInTheDocument();
    // At speed 3, 25 ticks of 50 ms turn the globe 90°: London at 18:00 sharp, sunset, is night.
    fireEvent.change(screen.getByLabelText('自转速度'), { target: { value: '3' } });
    act(() => vi.advanceTimersByTime(25 * 50));
    expect(cards().getByRole('button', { name: /伦敦 18:00 UTC\+0 · 夜半球/ })).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: '暂停动画' }));
    fireEvent.click(screen.getByRole('button', { name: '重置' }));
    act(() => vi.advanceTimersByTime(1000));
    expect(cards().getByRole('button', { name: /伦敦 12:00/ })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '播放动画' })).toBeInTheDocument();
    expect(infoBoxText(container)).toEqual(expect.arrayContaining(['北京', '夜晚 · 19:46', '经度 116.4° · 理论地方时']));
  });

  it('selects the same city from its card, its picker button and its dot', () => {
    const { container } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '暂停动画' }));
    // 东京 (21:19) is behind the globe at θ = 0 but can still be picked by card.
    fireEvent.click(cards().getByRole('button', { name: /东京/ }));
    expect(picker().getByRole('button', { name: '东京' })).toHaveAttribute('aria-pressed', 'true');
    expect(infoBoxText(container)).toEqual(expect.arrayContaining(['东京', '夜晚 · 21:19']));

    fireEvent.click(container.querySelector('[data-city="纽约"]') as Element);
    expect(cards().getByRole('button', { name: /纽约/ })).toHaveAttribute('aria-pressed', 'true');
    expect(infoBoxText(container)).toEqual(expect.arrayContaining(['纽约', '白天 · 07:04']));

    fireEvent.click(picker().getByRole('button', { name: '伦敦' }));
    expect(infoBoxText(container)).toContain('白天 · 12:00');
    expect(container.querySelector('[data-city="伦敦"] circle')).toHaveAttribute('r', '8');
  });

  it('turns faster with the speed slider', () => {
    renderView();
    fireEvent.change(screen.getByLabelText('自转速度'), { target: { value: '2.5' } });
    expect(screen.getByText('2.5x')).toBeInTheDocument();
    // 3° per tick: 30 ticks = 90°
    act(() => vi.advanceTimersByTime(30 * 50));
    expect(cards().getByRole('button', { name: /纽约 13:04/ })).toBeInTheDocument();
  });

  it('leaves no timer running after unmount', () => {
    const { unmount } = renderView();
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
