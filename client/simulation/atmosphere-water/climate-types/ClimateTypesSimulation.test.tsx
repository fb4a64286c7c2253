import { fireEvent, render, screen, within } from '@testing-library/react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import ClimateTypesSimulation from './ClimateTypesSimulation';

beforeAll(() => {
  // The chart sizes itself with a ResizeObserver, which jsdom lacks.
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
});

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'climate-types' }}>
      <ClimateTypesSimulation />
    </SimulationContext.Provider>,
  );
}

const segment = () => screen.getByTestId('temperature-segment');

describe('ClimateTypesSimulation', () => {
  it('opens on the rainforest with the theory card and the rain symbol', () => {
    const { container } = renderView();
    expect(screen.getByRole('heading', { name: '气候类型分布', level: 2 })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '热带雨林' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('heading', { name: /热带雨林气候/ })).toBeInTheDocument();
    expect(segment()).toHaveStyle({ left: '84%', width: '6%' });
    expect(screen.getByTestId('precipitation-bar')).toHaveStyle({ width: '96%' });
    expect(container.querySelector('[data-weather-symbol="rain"]')).not.toBeNull();
    expect(container.querySelector('rect[data-selected]')).toHaveAttribute('width', '40');
  });

  it('shows the ice cap from −60 °C to −10 °C with both end labels in the colour of −60 °C', () => {
    const { container } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '冰原' }));
    expect(segment()).toHaveStyle({ left: '0%', width: '50%' });
    const ends = screen.getByText('-10°C').parentElement!;
    expect(ends).toHaveStyle({ color: 'hsl(220, 70%, 50%)' });
    expect(container.querySelector('[data-weather-symbol="snow"]')).not.toBeNull();
  });

  it('switches to the real data of a city clicked on the map, and keeps the tab when the list or a type changes', () => {
    renderView();
    fireEvent.click(screen.getByRole('button', { name: '兰州气候数据' }));
    const card = screen.getByRole('region', { name: '真实数据' });
    expect(within(card).getByText('10.3')).toBeInTheDocument();
    expect(within(card).getByText('266')).toBeInTheDocument();
    expect(within(card).getByText('36.1')).toBeInTheDocument();
    expect(within(card).getAllByText('温带大陆性').length).toBeGreaterThan(0);

    fireEvent.change(within(card).getByLabelText('选择城市'), { target: { value: '海口' } });
    expect(screen.getByRole('region', { name: '真实数据' })).toBeInTheDocument();
    expect(within(card).getByText('1495')).toBeInTheDocument();
    expect(within(card).getByText('以温定带：最冷月 17.5°C → 热带')).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: '地中海' }));
    expect(screen.getByRole('region', { name: '真实数据' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '海口气候数据' })).toHaveAttribute('aria-pressed', 'true');

    fireEvent.click(screen.getByRole('button', { name: '理论模型' }));
    expect(screen.getByRole('heading', { name: /地中海气候/ })).toBeInTheDocument();
    // Three chart renders: slow on a busy machine.
  }, 20_000);

  it('picks a city from the keyboard on its map dot', () => {
    renderView();
    fireEvent.keyDown(screen.getByRole('button', { name: '上海气候数据' }), { key: 'Enter' });
    expect(within(screen.getByRole('region', { name: '真实数据' })).getByText('1124')).toBeInTheDocument();
  }, 20_000);
});
