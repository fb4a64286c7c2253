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

  it('splits the rock into pieces along its ice-filled cracks once they run through, and says so', () => {
    renderAt('freeze-thaw-weathering-lab');
    expect(screen.getByText('岩块：完整')).toBeInTheDocument();
    expect(document.querySelectorAll('[data-piece]')).toHaveLength(1);
    expect(document.querySelectorAll('[data-ice]')).toHaveLength(2);
    fireEvent.change(screen.getByRole('slider', { name: '冻融循环次数' }), { target: { value: '90' } });
    fireEvent.change(screen.getByRole('slider', { name: '裂隙充水程度' }), { target: { value: '90' } });
    fireEvent.change(screen.getByRole('slider', { name: '岩石硬度指数' }), { target: { value: '10' } });
    expect(screen.getByText('岩块：崩解')).toBeInTheDocument();
    expect(document.querySelectorAll('[data-piece]')).toHaveLength(3);
  }, 20_000);
});
