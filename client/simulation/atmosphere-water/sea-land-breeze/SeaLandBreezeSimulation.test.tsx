import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import SeaLandBreezeSimulation from './SeaLandBreezeSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'sea-land-breeze' }}>
      <SeaLandBreezeSimulation />
    </SimulationContext.Provider>,
  );
}

const title = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('svg text')).find((t) => t.textContent?.startsWith('地方时'))?.textContent;
const tendency = () => screen.getByText('风速倾向', { selector: '.info-card-title' }).nextElementSibling?.textContent;
const cloudXs = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('[data-cloud-x]')).map((g) => Number(g.getAttribute('data-cloud-x')));

describe('SeaLandBreezeSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens at 14:00 with the sea breeze and advances an hour a second', () => {
    const { container } = renderView();
    expect(title(container)).toBe('地方时 14:00 · 海风环流');
    expect(tendency()).toBe('67/100');
    expect(container.querySelector('[data-breeze]')).toHaveAttribute('data-breeze', 'sea');
    expect(cloudXs(container)).toHaveLength(2);
    for (const x of cloudXs(container)) expect(x).toBeGreaterThan(450);

    act(() => vi.advanceTimersByTime(1000));
    expect(title(container)).toBe('地方时 15:00 · 海风环流');
  });

  it('turns to the land breeze at night, with the clouds over the sea', () => {
    const { container } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    fireEvent.change(screen.getByLabelText('地方时'), { target: { value: '3' } });
    expect(title(container)).toBe('地方时 3:00 · 陆风环流');
    expect(container.querySelector('[data-breeze]')).toHaveAttribute('data-breeze', 'land');
    const wind = container.querySelector('[data-surface-wind]')!;
    expect(Number(wind.getAttribute('x2'))).toBeLessThan(Number(wind.getAttribute('x1')));
    for (const x of cloudXs(container)) expect(x).toBeLessThan(450);
    expect(screen.getByText('气温 19.8°C')).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(3000));
    expect(title(container)).toBe('地方时 3:00 · 陆风环流');
    fireEvent.click(screen.getByRole('button', { name: '播放' }));
    act(() => vi.advanceTimersByTime(1000));
    expect(title(container)).toBe('地方时 4:00 · 陆风环流');
  });

  it('stops automatic humidity when the humidity slider moves, and resumes it on the next step once switched back on', () => {
    const { container } = renderView();
    fireEvent.change(screen.getByLabelText('湿度'), { target: { value: '100' } });
    expect(screen.getByRole('button', { name: '自动湿度 关' })).toBeInTheDocument();
    expect(container.querySelectorAll('[data-rain]').length).toBeGreaterThan(0);
    act(() => vi.advanceTimersByTime(2000));
    expect(screen.getByLabelText('湿度')).toHaveValue('100');

    fireEvent.click(screen.getByRole('button', { name: '自动湿度 关' }));
    act(() => vi.advanceTimersByTime(1000));
    const value = Number((screen.getByLabelText('湿度') as HTMLInputElement).value);
    expect(value).toBeGreaterThanOrEqual(45);
    expect(value).toBeLessThanOrEqual(73);
  });

  it('moves the particles every 80 ms and leaves no timer after unmount', () => {
    const { container, unmount } = renderView();
    const first = container.querySelector('[data-testid="particles"] circle')?.getAttribute('cx');
    act(() => vi.advanceTimersByTime(80));
    expect(container.querySelector('[data-testid="particles"] circle')?.getAttribute('cx')).not.toBe(first);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
