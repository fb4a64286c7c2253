import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import HeatBalanceSimulation from './HeatBalanceSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'heat-balance' }}>
      <HeatBalanceSimulation />
    </SimulationContext.Provider>,
  );
}

const explanation = () => screen.queryByRole('heading', { level: 3, name: /辐射|反射|吸收|到达/ });

describe('HeatBalanceSimulation', () => {
  it('opens with no explanation and six process cards', () => {
    renderView();
    expect(screen.getByRole('heading', { name: '地面辐射平衡', level: 2 })).toBeInTheDocument();
    expect(screen.getAllByRole('button', { pressed: false })).toHaveLength(6);
    expect(explanation()).toBeNull();
  });

  it('explains the selected process, replaces it on another card and clears it on a second click', () => {
    renderView();
    fireEvent.click(screen.getByRole('button', { name: /^大气逆辐射/ }));
    expect(explanation()).toHaveTextContent('大气逆辐射');
    expect(screen.getByText('大气向地面返还的长波辐射，保温作用')).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: /^地面辐射/ }));
    expect(explanation()).toHaveTextContent('地面辐射');
    expect(screen.getByText(/^地面以长波辐射形式向外释放能量/)).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: /^地面辐射/ }));
    expect(explanation()).toBeNull();
  });

  it('redraws the incoming beam every 3 s: 1 s drawing, then a 2 s hold', () => {
    const { container } = renderView();
    const draw = container.querySelector('[data-beam="incoming"] animate');
    expect(draw).toHaveAttribute('dur', '3s');
    expect(draw).toHaveAttribute('repeatCount', 'indefinite');
    expect(draw?.getAttribute('keyTimes')?.split(';').map(Number)[1]).toBeCloseTo(1 / 3, 5);
  });
});
