import { render, screen } from '@testing-library/react';
import { SimulationContext, type SimulationContextValue } from './SimulationContext';
import { SimulationWrapper, type SimulationMetric } from './SimulationWrapper';

// Each frame block draws one icon of its own; counting the icon renders tells
// which blocks re-rendered.
const renders = vi.hoisted(() => new Map<string, number>());
vi.mock('lucide-react', async (importOriginal) => {
  const actual = await importOriginal<typeof import('lucide-react')>();
  const counted = (name: string) =>
    function CountedIcon() {
      renders.set(name, (renders.get(name) ?? 0) + 1);
      return null;
    };
  const names = ['BookOpen', 'FlaskConical', 'Target', 'ClipboardList', 'Lightbulb', 'AlertTriangle', 'ListChecks', 'CheckCircle'];
  return { ...actual, ...Object.fromEntries(names.map((name) => [name, counted(name)])) };
});

const controls = <input aria-label="速度" type="range" readOnly />;
const note = { background: '背景', method: '方法', conclusion: '结论' };

/** A view as the earth-motion views write it: constant texts, readouts that change every tick. */
function frame(value: SimulationContextValue, metrics: SimulationMetric[], facts = ['要点一', '要点二']) {
  return (
    <SimulationContext.Provider value={value}>
      <SimulationWrapper title="标题" description="说明" keywords={['甲', '乙']} facts={[...facts]} tip="提示" controls={controls} metrics={metrics}>
        <svg />
      </SimulationWrapper>
    </SimulationContext.Provider>
  );
}

const tick = (angle: number): SimulationMetric[] => [
  { label: '角度', value: angle },
  { label: '速度', value: '15°/h' },
];

describe('SimulationWrapper re-renders', () => {
  beforeEach(() => renders.clear());

  it.each([
    ['course', ['BookOpen', 'Target', 'Lightbulb', 'ListChecks']],
    ['experiment', ['FlaskConical', 'ClipboardList', 'CheckCircle', 'AlertTriangle', 'ListChecks']],
  ] as const)('leaves the static %s blocks alone when only the readouts change', (mode, icons) => {
    const value: SimulationContextValue = { mode, knowledgeId: 'x', experimentNote: note };
    const { rerender } = render(frame(value, tick(0)));
    const before = new Map(renders);
    for (const icon of icons) expect(before.get(icon), icon).toBeGreaterThan(0);

    for (let angle = 1; angle <= 5; angle += 1) rerender(frame(value, tick(angle)));
    expect(screen.getByText('5')).toBeInTheDocument();
    expect(new Map(renders)).toEqual(before);
  });

  it('still follows a change of the texts', () => {
    const value: SimulationContextValue = { mode: 'course', knowledgeId: 'x' };
    const { rerender } = render(frame(value, tick(0)));
    rerender(frame(value, tick(0), ['要点一', '新的要点']));
    expect(screen.getByText('新的要点')).toBeInTheDocument();
    expect(screen.queryByText('要点二')).toBeNull();
  });
});
