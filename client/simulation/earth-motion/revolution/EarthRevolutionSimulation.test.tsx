import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import EarthRevolutionSimulation from './EarthRevolutionSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'earth-revolution' }}>
      <EarthRevolutionSimulation />
    </SimulationContext.Provider>,
  );
}

/** The text of the 当前位置 control panel. */
const positionText = () => (screen.getByRole('heading', { name: '当前位置' }).parentElement as HTMLElement).textContent;

describe('EarthRevolutionSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('plays from the start and reaches 夏至前后 after 100 ticks at speed 1', () => {
    renderView();
    expect(positionText()).toContain('春分前后 · 全球昼夜近等长');
    // 45° at 0.45° per 40 ms tick
    act(() => vi.advanceTimersByTime(99 * 40));
    expect(positionText()).toContain('春分前后 ·');
    act(() => vi.advanceTimersByTime(40));
    expect(positionText()).toContain('夏至前后 · 北半球昼长夜短');
  });

  it('runs faster with the speed slider and stops on pause', () => {
    renderView();
    fireEvent.change(screen.getByLabelText('公转速度'), { target: { value: '5' } });
    expect(screen.getByText('5x')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(20 * 40)); // 45°
    expect(positionText()).toContain('夏至前后 ·');
    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    act(() => vi.advanceTimersByTime(60 * 40));
    expect(positionText()).toContain('夏至前后 ·');
    expect(screen.getByRole('button', { name: '播放' })).toBeInTheDocument();
  });

  it('hides the orbit but keeps the markers, the Sun and the Earth', () => {
    const { container } = renderView();
    const svg = container.querySelector('svg[role="img"]') as SVGSVGElement;
    expect(svg.querySelectorAll('ellipse[rx="185"]')).toHaveLength(2);
    fireEvent.click(screen.getByRole('button', { name: '显示' }));
    expect(screen.getByRole('button', { name: '隐藏' })).toHaveAttribute('aria-pressed', 'false');
    expect(svg.querySelectorAll('ellipse[rx="185"]')).toHaveLength(0);
    expect(svg.querySelectorAll('path[marker-end]')).toHaveLength(0);
    const texts = Array.from(svg.querySelectorAll('text')).map((t) => t.textContent);
    expect(texts).toEqual(expect.arrayContaining(['春分', '夏至', '秋分', '冬至', '太阳', '地球']));
    expect(svg.querySelector('line[stroke-dasharray="7 8"]')).not.toBeNull();
  });

  it('leaves no timer running after unmount', () => {
    const { unmount } = renderView();
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
