import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext, type SimulationContextValue } from '../../SimulationContext';
import TidesSimulation from './TidesSimulation';

function renderIn(value: SimulationContextValue = { mode: 'course', knowledgeId: 'tides' }) {
  return render(
    <SimulationContext.Provider value={value}>
      <TidesSimulation />
    </SimulationContext.Provider>,
  );
}

/** The value of a result card, found by its label. */
const result = (label: string) => screen.getByText(label, { selector: '.info-card-title' }).nextElementSibling?.textContent;
const pill = (label: string) => screen.getByText(label, { selector: 'label' }).nextElementSibling?.textContent;
const sceneText = (container: HTMLElement, start: string) =>
  Array.from(container.querySelectorAll('svg text')).find((t) => t.textContent?.startsWith(start))?.textContent;

describe('TidesSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens still at new moon with the default readouts', () => {
    const { container } = renderIn();
    expect(result('月相')).toBe('朔月');
    expect(result('潮汐类型')).toBe('大潮');
    expect(result('潮差估计')).toBe('5.4 m');
    expect(result('下一次高潮')).toBe('0.5 时');
    expect(sceneText(container, '当前潮位')).toBe('当前潮位：2.6 m');
    expect(sceneText(container, '月球 ')).toBe('月球 180°');
    expect(pill('朔望月日期')).toBe('0.0天');
    expect(pill('观测点纬度')).toBe('25°');
    // 25°, 55 % and 25 % are no site's values: the picker says so instead of naming one.
    expect(screen.getByLabelText('选择观察点')).toHaveDisplayValue('自定义');
    expect(screen.getByRole('button', { name: '播放日变化' })).toBeInTheDocument();
  });

  it('sets the neap and spring scenarios', () => {
    const { container } = renderIn();
    fireEvent.click(screen.getByRole('button', { name: '小潮情境' }));
    expect(result('月相')).toBe('上弦月');
    expect(result('潮汐类型')).toBe('小潮');
    expect(result('潮差估计')).toBe('2.3 m');
    expect(sceneText(container, '当前潮位')).toBe('当前潮位：-0.7 m');
    expect(pill('朔望月日期')).toBe('7.4天');
    fireEvent.click(screen.getByRole('button', { name: '大潮情境' }));
    expect(result('潮汐类型')).toBe('大潮');
  });

  it('applies a site and keeps the other values', () => {
    renderIn();
    fireEvent.change(screen.getByLabelText('月球引潮力'), { target: { value: '120' } });
    fireEvent.change(screen.getByLabelText('选择观察点'), { target: { value: 'bay' } });
    expect(screen.getByText('海湾收窄会显著放大潮差。')).toBeInTheDocument();
    expect(pill('观测点纬度')).toBe('30°');
    expect(pill('海湾放大效应')).toBe('82%');
    expect(pill('海底摩擦阻滞')).toBe('34%');
    expect(pill('月球引潮力')).toBe('120%');
    fireEvent.change(screen.getByLabelText('月球引潮力'), { target: { value: '100' } });
    expect(result('潮差估计')).toBe('5.5 m');
    // Moving one of the site's own sliders leaves the site: the picker no longer names it.
    fireEvent.change(screen.getByLabelText('观测点纬度'), { target: { value: '31' } });
    expect(screen.getByLabelText('选择观察点')).toHaveDisplayValue('自定义');
  });

  it('runs the day and month animations on one 180 ms timer, and reset stops both', () => {
    const { container } = renderIn();
    fireEvent.click(screen.getByRole('button', { name: '播放日变化' }));
    expect(screen.getByRole('button', { name: '暂停日变化' })).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(4 * 180));
    expect(pill('观测点地方时')).toBe('1.0时');
    expect(pill('朔望月日期')).toBe('0.0天');

    fireEvent.click(screen.getByRole('button', { name: '播放月日期' }));
    act(() => vi.advanceTimersByTime(5 * 180));
    expect(pill('观测点地方时')).toBe('2.3时');
    expect(pill('朔望月日期')).toBe('0.6天');
    expect(vi.getTimerCount()).toBe(1);

    fireEvent.click(screen.getAllByRole('button', { name: '重置' })[0]);
    expect(screen.getByRole('button', { name: '播放日变化' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '播放月日期' })).toBeInTheDocument();
    expect(pill('观测点地方时')).toBe('0.0时');
    expect(sceneText(container, '当前潮位')).toBe('当前潮位：2.6 m');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('toggles the guide labels', () => {
    const { container } = renderIn();
    expect(sceneText(container, '月球双隆起')).toBeDefined();
    fireEvent.click(screen.getByRole('button', { name: '隐藏辅助线' }));
    expect(sceneText(container, '月球双隆起')).toBeUndefined();
    expect(sceneText(container, '太阳潮方向')).toBeUndefined();
  });

  it('leaves no timer running after unmount', () => {
    const { unmount } = renderIn();
    fireEvent.click(screen.getByRole('button', { name: '播放月日期' }));
    expect(vi.getTimerCount()).toBe(1);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
