import { act, fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import UrbanHeatIslandSimulation from './UrbanHeatIslandSimulation';

// jsdom lays nothing out: give the chart a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const slider = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const sliders = () => ['建筑密度', '绿地比例', '通风条件'].map((l) => slider(l).value);
const caption = (container: HTMLElement) => container.querySelector('svg[role="img"] text')?.textContent;

describe('UrbanHeatIslandSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens on the defaults: index 55, three trees, manual caption', () => {
    const { container } = render(<UrbanHeatIslandSimulation />);
    expect(sliders()).toEqual(['68', '28', '35']);
    expect(screen.getByTestId('heat-index')).toHaveTextContent('55');
    expect(screen.getByTestId('trees').children).toHaveLength(3);
    expect(caption(container)).toBe('城市热岛效应 · 手动调节');
  });

  it('follows the sliders: no green space below 5 %, a full index at density 100', () => {
    render(<UrbanHeatIslandSimulation />);
    fireEvent.change(slider('绿地比例'), { target: { value: '4' } });
    expect(screen.getByTestId('trees').children).toHaveLength(0);
    fireEvent.change(slider('绿地比例'), { target: { value: '5' } });
    expect(screen.getByTestId('trees').children).toHaveLength(1);
    fireEvent.change(slider('绿地比例'), { target: { value: '0' } });
    fireEvent.change(slider('通风条件'), { target: { value: '0' } });
    fireEvent.change(slider('建筑密度'), { target: { value: '100' } });
    expect(screen.getByTestId('heat-index')).toHaveTextContent('100');
    expect(screen.getByTestId('delta-t')).toHaveTextContent('6.0');
  });

  it('shows no dome, no core and no core label at index 0', () => {
    render(<UrbanHeatIslandSimulation />);
    fireEvent.change(slider('建筑密度'), { target: { value: '0' } });
    fireEvent.change(slider('绿地比例'), { target: { value: '100' } });
    fireEvent.change(slider('通风条件'), { target: { value: '100' } });
    expect(screen.getByTestId('heat-index')).toHaveTextContent('0');
    expect(screen.getByTestId('delta-t')).toHaveTextContent('0.0');
    expect(screen.queryByTestId('dome')).toBeNull();
    expect(screen.queryByTestId('core')).toBeNull();
    expect(screen.queryByText('热岛核心区')).toBeNull();
  });

  it('plays the scenarios every 1.8 s, stops and resumes where it left off, and leaves no timer behind', () => {
    const { container, unmount } = render(<UrbanHeatIslandSimulation />);
    fireEvent.click(screen.getByRole('button', { name: '自动播放情境' }));
    expect(caption(container)).toBe('城市热岛效应 · 高密度城区');
    expect(sliders()).toEqual(['68', '28', '35']);
    act(() => vi.advanceTimersByTime(1800));
    expect(sliders()).toEqual(['62', '58', '38']);
    expect(caption(container)).toBe('城市热岛效应 · 绿地改造');

    fireEvent.click(screen.getByRole('button', { name: '停止情境播放' }));
    act(() => vi.advanceTimersByTime(5000));
    expect(sliders()).toEqual(['62', '58', '38']);
    expect(caption(container)).toBe('城市热岛效应 · 手动调节');

    fireEvent.click(screen.getByRole('button', { name: '自动播放情境' }));
    act(() => vi.advanceTimersByTime(3 * 1800));
    expect(caption(container)).toBe('城市热岛效应 · 高密度城区');
    expect(sliders()).toEqual(['86', '18', '22']);
    expect(screen.getByTestId('heat-index')).toHaveTextContent('76');
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
