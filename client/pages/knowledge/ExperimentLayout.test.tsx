import { fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { SimulationContext, type SimulationReading } from '../../simulation/SimulationContext';
import ExperimentLayout from './ExperimentLayout';
import { resolveKnowledgePage } from './knowledgeModel';

function renderBench(comparing = false) {
  const model = resolveKnowledgePage('density-current-lab', null);
  if (!model) throw new Error('missing point');
  const handed = new Map<string, readonly SimulationReading[] | null>();
  const view = render(
    <MemoryRouter initialEntries={['/knowledge/density-current-lab']} future={{ v7_startTransition: true, v7_relativeSplatPath: true }}>
      <Routes>
        <Route
          path="/knowledge/:knowledgeId"
          element={
            <SimulationContext.Provider value={{ mode: 'experiment', knowledgeId: 'density-current-lab' }}>
              <ExperimentLayout
                model={model}
                comparing={comparing}
                onToggleCompare={() => undefined}
                onExport={() => undefined}
                onPresent={() => undefined}
                readingsSink={(group) => (r) => handed.set(group, r)}
              />
            </SimulationContext.Provider>
          }
        />
      </Routes>
    </MemoryRouter>,
  );
  return { ...view, handed, model };
}

describe('ExperimentLayout', () => {
  it('keeps the lab\'s own current readings in the notebook and still hands them to the report', async () => {
    const { handed } = renderBench();
    const notebook = await screen.findByRole('list', { name: '当前读数' }, { timeout: 15_000 });
    expect(within(notebook).getByText('注入水密度')).toBeInTheDocument();
    expect(within(notebook).getByText('1029.6 kg/m³')).toBeInTheDocument();
    expect(within(notebook).queryByText('0.72')).toBeNull();
    expect(handed.get('')?.some((r) => r.label === '注入水密度')).toBe(true);

    // A slider move reaches the notebook.
    fireEvent.change(screen.getByRole('slider', { name: '注入水水温' }), { target: { value: '25' } });
    fireEvent.change(screen.getByRole('slider', { name: '注入水盐度' }), { target: { value: '31' } });
    expect(within(notebook).getByText('25 °C')).toBeInTheDocument();
    expect(within(notebook).getByText('浮在表层扩展')).toBeInTheDocument();
  }, 20_000);

  it('names the point once: the lab under the page header repeats neither its title nor its description', async () => {
    const { model } = renderBench();
    await screen.findByRole('list', { name: '当前读数' }, { timeout: 15_000 });
    expect(screen.getAllByRole('heading', { level: 1 })).toHaveLength(1);
    expect(screen.queryAllByRole('heading', { name: model.point.title })).toHaveLength(0);
    const labDescription = document.querySelector('[data-lab] p')?.textContent ?? '';
    expect(labDescription.length).toBeGreaterThan(0);
    expect(screen.getAllByText(labDescription)).toHaveLength(1);
  }, 20_000);

  it('stacks the two compare groups, each with its own full set of sliders', async () => {
    renderBench(true);
    const a = await screen.findByRole('region', { name: 'A 组：基准方案' });
    const b = screen.getByRole('region', { name: 'B 组：调整变量' });
    expect(a.parentElement?.className).not.toMatch(/grid-cols-2/);
    expect(await within(a).findAllByRole('slider', {}, { timeout: 15_000 })).toHaveLength(3);
    expect(await within(b).findAllByRole('slider', {}, { timeout: 15_000 })).toHaveLength(3);
  }, 20_000);
});
