import { fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useNavigate } from 'react-router-dom';
import { SimulationContext } from '../../SimulationContext';
import AdvancedExperimentSimulation from '../advanced/AdvancedExperimentSimulation';
import ExtraExperimentSimulation from './ExtraExperimentSimulation';

function GoTo({ id }: { id: string }) {
  const navigate = useNavigate();
  return (
    <button type="button" onClick={() => navigate(`/knowledge/${id}`)}>
      go {id}
    </button>
  );
}

/** The view under the knowledge route, with a context that names another id: the route must win. */
function renderAt(id: string, View: () => JSX.Element) {
  return render(
    <MemoryRouter initialEntries={[`/knowledge/${id}`]} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <SimulationContext.Provider value={{ mode: 'experiment', knowledgeId: 'meander-cutoff-lab' }}>
        <Routes>
          <Route path="/knowledge/:knowledgeId" element={<View />} />
        </Routes>
        <GoTo id="loess-deposition-lab" />
      </SimulationContext.Provider>
    </MemoryRouter>,
  );
}

const labShown = () => document.querySelector('[data-lab]')?.getAttribute('data-lab');

describe('lab dispatchers', () => {
  it.each([
    ['coastal-erosion-lab', 'coastal-erosion-lab'],
    ['albedo-temperature-lab', 'albedo-temperature-lab'],
    ['loess-deposition-lab', 'loess-deposition-lab'],
    ['no-such-lab', 'loess-deposition-lab'],
  ])('the extra module shows %s as %s, by the route and not the context', (id, shown) => {
    renderAt(id, ExtraExperimentSimulation);
    expect(labShown()).toBe(shown);
  });

  it.each([
    ['slope-failure-lab', 'slope-failure-lab'],
    ['soil-salinization-lab', 'soil-salinization-lab'],
    ['meander-cutoff-lab', 'soil-salinization-lab'],
  ])('the advanced module shows %s as %s', (id, shown) => {
    renderAt(id, AdvancedExperimentSimulation);
    expect(labShown()).toBe(shown);
  });

  it('draws the same lab in the course frame outside the knowledge page (no provider)', () => {
    render(
      <MemoryRouter initialEntries={['/knowledge/glacier-melt-lab']} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
        <Routes>
          <Route path="/knowledge/:knowledgeId" element={<AdvancedExperimentSimulation />} />
        </Routes>
      </MemoryRouter>,
    );
    expect(document.querySelector('[data-simulation-mode="course"] [data-lab="glacier-melt-lab"]')).not.toBeNull();
    expect(screen.getByText('知识要点')).toBeInTheDocument();
    expect(screen.getAllByRole('slider')).toHaveLength(3);
  });

  it('starts the loess lab from its own defaults after the dune lab', () => {
    renderAt('dune-migration-lab', ExtraExperimentSimulation);
    const obstacle = screen.getByRole('slider', { name: '障碍物强度指数' });
    expect(obstacle).toHaveValue('44');
    fireEvent.change(obstacle, { target: { value: '80' } });
    expect(screen.getByText('迁移速度：15 m/年')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'go loess-deposition-lab' }));
    expect(screen.getByRole('slider', { name: '地形阻滞指数' })).toHaveValue('22');
    expect(screen.getByText('分选距离指数：52')).toBeInTheDocument();
  });

  it('reads the meander defaults and cuts through at the extreme', () => {
    renderAt('meander-cutoff-lab', ExtraExperimentSimulation);
    expect(screen.getByText('颈部宽度：77 m')).toBeInTheDocument();
    expect(screen.getByText('裁弯状态：继续侵蚀')).toBeInTheDocument();
    fireEvent.change(screen.getByRole('slider', { name: '流量指数' }), { target: { value: '90' } });
    fireEvent.change(screen.getByRole('slider', { name: '洪水强度指数' }), { target: { value: '90' } });
    fireEvent.change(screen.getByRole('slider', { name: '河岸抗蚀性指数' }), { target: { value: '10' } });
    expect(screen.getByText('颈部宽度：0 m')).toBeInTheDocument();
    expect(screen.getByText('牛轭湖：形成')).toBeInTheDocument();
  });
});
