import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import AtmosphereStructureSimulation from './AtmosphereStructureSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'atmosphere-structure' }}>
      <AtmosphereStructureSimulation />
    </SimulationContext.Provider>,
  );
}

const band = (container: HTMLElement, id: string) => container.querySelector(`rect[data-layer="${id}"]`) as SVGRectElement;
const card = () => screen.queryByRole('heading', { level: 3, name: /层$/ });

describe('AtmosphereStructureSimulation', () => {
  it('opens with no layer selected: every band faint and no card', () => {
    const { container } = renderView();
    expect(screen.getByRole('heading', { name: '大气垂直分层', level: 2 })).toBeInTheDocument();
    for (const id of ['troposphere', 'stratosphere', 'mesosphere', 'thermosphere']) {
      expect(band(container, id).style.opacity).toBe('0.3');
    }
    expect(card()).toBeNull();
  });

  it('selects the stratosphere from its band and clears it with a second click', () => {
    const { container } = renderView();
    fireEvent.click(band(container, 'stratosphere'));
    expect(band(container, 'stratosphere').style.opacity).toBe('0.6');
    expect(card()).toHaveTextContent('平流层');
    const section = card()!.parentElement as HTMLElement;
    expect(section).toHaveTextContent('高度范围：12-50km');
    expect(section).toHaveTextContent('温度变化：随高度递增');
    expect(section.querySelectorAll('li')).toHaveLength(3);
    expect(screen.getByRole('button', { name: /^平流层/ })).toHaveAttribute('aria-pressed', 'true');

    fireEvent.click(band(container, 'stratosphere'));
    expect(card()).toBeNull();
    expect(band(container, 'stratosphere').style.opacity).toBe('0.3');
  });

  it('switches layers from the buttons; the mesosphere lists two features', () => {
    renderView();
    fireEvent.click(screen.getByRole('button', { name: /^对流层/ }));
    expect(card()).toHaveTextContent('对流层');
    fireEvent.click(screen.getByRole('button', { name: /^中间层/ }));
    const section = card()!.parentElement as HTMLElement;
    expect(card()).toHaveTextContent('中间层');
    expect(section.querySelectorAll('li')).toHaveLength(2);
    expect(section).toHaveTextContent('温度最低可达-90°C');
  });
});
