import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SimulationContext, type SimulationContextValue } from '../../SimulationContext';
import WaterCycleSimulation from './WaterCycleSimulation';

function renderIn(value: SimulationContextValue) {
  return render(
    <SimulationContext.Provider value={value}>
      <WaterCycleSimulation />
    </SimulationContext.Provider>,
  );
}

const course: SimulationContextValue = { mode: 'course', knowledgeId: 'water-cycle' };
const readouts = () =>
  ['蒸发强度', '水汽输送', '降水规模', '地表径流', '下渗补给'].map((label) => {
    const card = within(screen.getByTestId('simulation-metrics')).getByText(label).parentElement!;
    return card.textContent!.replace(label, '').match(/^\d+/)![0];
  });
const rainLines = (container: HTMLElement) => Array.from(container.querySelectorAll('[data-rain] line'));

describe('WaterCycleSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens the course paused on the sea-land cycle with its readouts and no sliders', () => {
    const { container } = renderIn(course);
    expect(screen.getByRole('heading', { name: '水循环：海陆间循环', level: 2 })).toBeInTheDocument();
    expect(readouts()).toEqual(['79', '71', '70', '51', '37']);
    expect(screen.queryAllByRole('slider')).toHaveLength(0);
    expect(screen.queryByRole('button', { name: /调参|隐藏/ })).toBeNull();
    expect(rainLines(container)).toHaveLength(0);
  });

  it('lights the land cycle’s arrows and moves the readouts when the type changes', () => {
    const { container } = renderIn(course);
    fireEvent.click(screen.getByRole('button', { name: '陆地内循环' }));
    expect(screen.getByRole('heading', { name: '水循环：陆地内循环', level: 2 })).toBeInTheDocument();
    expect(readouts()).toEqual(['48', '18', '48', '22', '53']);
    const lit = Array.from(container.querySelectorAll('[data-active]')).map((g) => g.getAttribute('data-flow'));
    expect(lit.sort()).toEqual(['下渗补给', '湖泊蒸发', '植物蒸腾', '短程径流', '陆地降水'].sort());
    fireEvent.click(screen.getByRole('button', { name: '海上内循环' }));
    expect(readouts()).toEqual(['86', '33', '81', '0', '0']);
  });

  it('rains while playing, moving a unit every 900 ms, and stops its timer on pause and unmount', () => {
    const { container, unmount } = renderIn(course);
    fireEvent.click(screen.getByRole('button', { name: '播放' }));
    expect(rainLines(container)).toHaveLength(4);
    expect(rainLines(container)[0]).toHaveAttribute('y1', '174');
    act(() => vi.advanceTimersByTime(900));
    expect(rainLines(container)[0]).toHaveAttribute('y1', '175');
    fireEvent.click(screen.getByRole('button', { name: '暂停' }));
    expect(rainLines(container)).toHaveLength(0);
    expect(vi.getTimerCount()).toBe(0);
    fireEvent.click(screen.getByRole('button', { name: '播放' }));
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('shows the sliders at the bench, hides and restores them, and follows them in the readouts', () => {
    renderIn({ mode: 'experiment', knowledgeId: 'water-cycle' });
    expect(screen.getByRole('heading', { name: '探究水循环影响因素', level: 2 })).toBeInTheDocument();
    const rain = screen.getByLabelText('降雨强度：70%');
    fireEvent.change(rain, { target: { value: '85' } });
    fireEvent.change(screen.getByLabelText('植被覆盖：50%'), { target: { value: '20' } });
    expect(readouts()).toEqual(['79', '76', '75', '62', '24']);
    fireEvent.click(screen.getByRole('button', { name: '隐藏' }));
    expect(screen.queryAllByRole('slider')).toHaveLength(0);
    fireEvent.click(screen.getByRole('button', { name: '调参' }));
    expect(screen.getAllByRole('slider')).toHaveLength(3);
    expect(screen.getByLabelText('降雨强度：85%')).toBeInTheDocument();
  });

  it('opens an exhibition on the urban-flooding scene with the rain running', () => {
    const { container } = renderIn({
      mode: 'exhibition',
      knowledgeId: 'water-cycle',
      exhibitionStop: { title: '站', focus: '焦点', scene: '现场', evidence: '证据' },
    });
    expect(screen.getByRole('heading', { name: '城市内涝：水循环失衡', level: 2 })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '暂停' })).toBeInTheDocument();
    // Precipitation 75 at rainfall 85: round(75 / 18) = 4 streaks.
    expect(rainLines(container)).toHaveLength(4);
  });
});
