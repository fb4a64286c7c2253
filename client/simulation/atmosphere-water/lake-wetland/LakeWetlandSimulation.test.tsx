import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import LakeWetlandSimulation from './LakeWetlandSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'lake-wetland' }}>
      <LakeWetlandSimulation />
    </SimulationContext.Provider>,
  );
}

// The lake's water surface, y down: a fuller lake stands higher.
const lakeY = (c: HTMLElement) => Number(c.querySelector('[data-lake]')!.getAttribute('data-lake'));
const inflowWidth = (c: HTMLElement) => Number(c.querySelector('[data-river="inflow"]')!.getAttribute('stroke-width'));
const pressed = () => screen.getAllByRole('button', { pressed: true }).map((b) => b.textContent);

describe('LakeWetlandSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens on the storm flood and cycles the scenarios every 5.2 s', () => {
    const { container } = renderView();
    expect(screen.getByRole('heading', { name: '湖泊与湿地', level: 2 })).toBeInTheDocument();
    expect(pressed()).toEqual(['暴雨洪水来水 92% · 湿地 72%']);
    const flood = lakeY(container);
    expect(inflowWidth(container)).toBeCloseTo(9.11, 2);
    expect(screen.getByText('水量 54%')).toBeInTheDocument();
    expect(screen.getByText('清洁度 73%')).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(5200));
    expect(lakeY(container)).toBeGreaterThan(flood);
    expect(inflowWidth(container)).toBeCloseTo(5.56, 2);
    expect(screen.getByText('清洁度 84%')).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(5200));
    expect(container.querySelector('[data-load]')).toHaveAttribute('fill', '#f87171');
    expect(screen.getByText('清洁度 43%')).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(5200));
    expect(screen.getByText('清洁度 81%')).toBeInTheDocument();
    expect(container.querySelector('[data-reeds]')).toHaveAttribute('opacity', '0.88');
    expect(container.querySelector('[data-birds]')).toHaveAttribute('opacity', '0.88');
    expect(container.querySelector('[data-load] animate[attributeName="opacity"]')).toHaveAttribute('values', '0.9;0.8;0.18;0.08');
  });

  it('keeps the timer’s beat when a scenario is chosen by hand', () => {
    renderView();
    act(() => vi.advanceTimersByTime(3000));
    fireEvent.click(screen.getByRole('button', { name: /污染输入/ }));
    expect(screen.getByText('清洁度 43%')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(2200));
    expect(screen.getByText('清洁度 81%')).toBeInTheDocument();
  });

  it('pauses on the current scenario and resumes from it', () => {
    const { unmount } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '暂停情境' }));
    act(() => vi.advanceTimersByTime(20_000));
    expect(screen.getByText('清洁度 73%')).toBeInTheDocument();
    expect(vi.getTimerCount()).toBe(0);
    fireEvent.click(screen.getByRole('button', { name: '播放情境' }));
    act(() => vi.advanceTimersByTime(5200));
    expect(screen.getByText('清洁度 84%')).toBeInTheDocument();
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
