import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import AtmosphericCirculationSimulation from './AtmosphericCirculationSimulation';

function renderView(knowledgeId = 'atmospheric-circulation') {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId }}>
      <AtmosphericCirculationSimulation />
    </SimulationContext.Provider>,
  );
}

const readout = (title: string) => screen.getByText(title, { selector: '.info-card-title' }).nextElementSibling?.textContent;
const captionText = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('svg text')).find((t) => t.textContent?.includes('降水带随之移动'))?.textContent;
const sunY = (container: HTMLElement) => Number(container.querySelector('[data-testid="sun-marker"]')?.getAttribute('data-y'));
const equatorLabelY = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('svg text')).find((t) => t.textContent === '赤道')?.getAttribute('y');

describe('AtmosphericCirculationSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens in July with the carousel running and steps to October after 2.2 s', () => {
    const { container } = renderView();
    expect(readout('当前月份')).toBe('7月');
    expect(readout('季风强度')).toBe('67/100');
    expect(readout('降水带范围')).toBe('98/100');
    expect(captionText(container)).toBe('7月：气压带风带整体北移，降水带随之移动。');
    expect(screen.getByRole('button', { name: '停止轮播' })).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(2200));
    expect(readout('当前月份')).toBe('10月');
    expect(readout('季风强度')).toBe('32/100');
    expect(readout('降水带范围')).toBe('71/100');
    expect(captionText(container)).toContain('接近赤道对称');
  });

  it('stops the carousel on a month button and keeps that month; the slider drives the readouts', () => {
    const { container } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '1月' }));
    expect(screen.getByRole('button', { name: '1月' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('button', { name: '自动轮播' })).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(6600));
    expect(readout('当前月份')).toBe('1月');
    expect(captionText(container)).toContain('南移');

    fireEvent.change(screen.getByLabelText('海陆热力差异'), { target: { value: '100' } });
    expect(readout('季风强度')).toBe('95/100');
    expect(readout('降水带范围')).toBe('103/100');
    fireEvent.change(screen.getByLabelText('海陆热力差异'), { target: { value: '0' } });
    expect(readout('季风强度')).toBe('0/100');
    expect(readout('降水带范围')).toBe('85/100');

    fireEvent.click(screen.getByRole('button', { name: '自动轮播' }));
    act(() => vi.advanceTimersByTime(2200));
    expect(readout('当前月份')).toBe('4月');
  });

  it('moves the Sun and the belts but never the parallels', () => {
    const { container } = renderView();
    const julySun = sunY(container);
    const julyLow = container.querySelector('[data-belt="0"] rect')?.getAttribute('y');
    expect(equatorLabelY(container)).toBe('264');
    fireEvent.click(screen.getByRole('button', { name: '1月' }));
    expect(sunY(container)).toBeGreaterThan(260);
    expect(julySun).toBeLessThan(260);
    expect(container.querySelector('[data-belt="0"] rect')?.getAttribute('y')).not.toBe(julyLow);
    expect(equatorLabelY(container)).toBe('264');
  });

  it('hides and shows the wind-belt names', () => {
    renderView();
    expect(screen.getAllByText('盛行西风带')).toHaveLength(2);
    fireEvent.click(screen.getByRole('button', { name: '隐藏标签' }));
    expect(screen.queryByText('盛行西风带')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '显示标签' }));
    expect(screen.getAllByText('信风带')).toHaveLength(2);
  });

  it('serves the monsoon point with the same view and leaves no timer after unmount', () => {
    const { unmount } = renderView('monsoon');
    expect(screen.getByRole('heading', { name: '大气环流与气压带风带季节移动', level: 2 })).toBeInTheDocument();
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
