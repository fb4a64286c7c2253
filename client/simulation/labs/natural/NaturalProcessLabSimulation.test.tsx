import { fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { SimulationContext } from '../../SimulationContext';
import NaturalProcessLabSimulation from './NaturalProcessLabSimulation';

function renderAt(id: string) {
  return render(
    <MemoryRouter initialEntries={[`/knowledge/${id}`]} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <SimulationContext.Provider value={{ mode: 'experiment', knowledgeId: 'cloud-condensation-lab' }}>
        <Routes>
          <Route path="/knowledge/:knowledgeId" element={<NaturalProcessLabSimulation />} />
        </Routes>
      </SimulationContext.Provider>
    </MemoryRouter>,
  );
}

const labShown = () => document.querySelector('[data-lab]')?.getAttribute('data-lab');

describe('natural process labs', () => {
  it.each([
    ['orographic-rain-lab', 'orographic-rain-lab'],
    ['delta-growth-lab', 'delta-growth-lab'],
    ['groundwater-cone-lab', 'groundwater-cone-lab'],
    ['no-such-lab', 'groundwater-cone-lab'],
  ])('shows %s as %s, by the route and not the context', (id, shown) => {
    renderAt(id);
    expect(labShown()).toBe(shown);
  }, 20_000);

  it('breaks the rock into fragments once the cracks grow past the threshold', () => {
    renderAt('freeze-thaw-weathering-lab');
    expect(screen.getByText('裂隙扩展指数：47')).toBeInTheDocument();
    expect(document.querySelectorAll('[data-fragment]')).toHaveLength(0);
    fireEvent.change(screen.getByRole('slider', { name: '冻融循环次数' }), { target: { value: '90' } });
    fireEvent.change(screen.getByRole('slider', { name: '裂隙含水量' }), { target: { value: '90' } });
    fireEvent.change(screen.getByRole('slider', { name: '岩石硬度' }), { target: { value: '10' } });
    expect(screen.getByText('裂隙扩展指数：81')).toBeInTheDocument();
    expect(document.querySelectorAll('[data-fragment]')).toHaveLength(2);
  }, 20_000);
});
