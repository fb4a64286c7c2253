import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import RiverFeaturesSimulation from './RiverFeaturesSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'river-features' }}>
      <RiverFeaturesSimulation />
    </SimulationContext.Provider>,
  );
}

describe('RiverFeaturesSimulation', () => {
  it('opens on discharge and switches the definition, never the sketch or the table', () => {
    const { container } = renderView();
    expect(screen.getByRole('heading', { name: '河流水文特征', level: 2 })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '流量 m³/s' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('heading', { name: '流量', level: 3 })).toBeInTheDocument();
    expect(screen.getByText('单位时间内通过河流某断面的水量')).toBeInTheDocument();
    const sketch = container.querySelector('svg')!.outerHTML;

    fireEvent.click(screen.getByRole('button', { name: '结冰期 月' }));
    expect(screen.getByRole('button', { name: '结冰期 月' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('河流封冻的时间长度')).toBeInTheDocument();
    expect(screen.queryByText('单位时间内通过河流某断面的水量')).toBeNull();
    expect(container.querySelector('svg')!.outerHTML).toBe(sketch);
    expect(screen.getAllByRole('row')).toHaveLength(5);
    expect(screen.getAllByRole('rowheader').map((c) => c.textContent)).toEqual(['长江', '黄河', '珠江', '松花江']);
  });
});
