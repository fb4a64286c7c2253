import { fireEvent, render, screen } from '@testing-library/react';
import { SimulationContext, SimulationReadingsContext, type SimulationReading } from '../../SimulationContext';
import { LabMeter, ReadoutPanel } from './LabParts';
import { LabView, type LabDefinition } from './LabView';
import { METER_TRACK, type LabConfig, type LabValues } from './model';

type K = 'a' | 'b' | 'c';
const config: LabConfig<K> = {
  id: 'test-lab',
  title: '测试实验',
  description: '描述。',
  facts: ['要点一', '要点二'],
  tip: '提示',
  badge: 'Test Bench',
  tone: 'cyan',
  background: { angle: 180, stops: [['#000000'], ['#111111', 50], ['#222222']] },
  params: [
    { key: 'a', label: '甲', defaultValue: 30 },
    { key: 'b', label: '乙', defaultValue: 40, unit: '°C' },
    { key: 'c', label: '丙', defaultValue: 50 },
  ],
};
const derive = (v: LabValues<K>) => ({ sum: v.a + v.b + v.c });
const lab: LabDefinition<K, { sum: number }> = {
  config,
  derive,
  readings: (s) => [{ label: '合计', value: String(s.sum) }],
  Scene: ({ state }) => <ReadoutPanel x={0} y={0} width={100} height={40} stroke="#fff" lines={[{ text: `合计：${state.sum}`, color: '#fff' }]} />,
};

describe('LabView', () => {
  it('draws header, scene and sliders, and a slider move updates the scene and the report readings', () => {
    const handed: (readonly SimulationReading[] | null)[] = [];
    const { unmount } = render(
      <SimulationContext.Provider value={{ mode: 'experiment', knowledgeId: 'test-lab' }}>
        <SimulationReadingsContext.Provider value={(r) => handed.push(r)}>
          <LabView lab={lab} />
        </SimulationReadingsContext.Provider>
      </SimulationContext.Provider>,
    );
    expect(screen.getByText('Test Bench')).toBeInTheDocument();
    // The experiment page names the point itself: the lab repeats neither title nor description.
    expect(screen.queryByText('测试实验')).toBeNull();
    expect(screen.getAllByText('描述。')).toHaveLength(1);
    expect(screen.getByText('合计：120')).toBeInTheDocument();
    expect(handed.at(-1)).toEqual([
      { label: '甲', value: '30' },
      { label: '乙', value: '40 °C' },
      { label: '丙', value: '50' },
      { label: '合计', value: '120' },
    ]);

    const slider = screen.getByRole('slider', { name: '乙' });
    expect(slider).toHaveAttribute('min', '10');
    expect(slider).toHaveAttribute('max', '90');
    fireEvent.change(slider, { target: { value: '90' } });
    expect(screen.getByText('合计：170')).toBeInTheDocument();
    expect(slider).toHaveAttribute('aria-valuetext', '90 °C');
    expect(handed.at(-1)?.map((r) => r.value)).toEqual(['30', '90 °C', '50', '170']);

    const count = handed.length;
    unmount();
    expect(handed.length).toBe(count + 1);
    expect(handed.at(-1)).toBeNull();
  });

  it('titles the lab once in the course frame', () => {
    render(
      <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'test-lab' }}>
        <LabView lab={lab} />
      </SimulationContext.Provider>,
    );
    expect(screen.getAllByText('测试实验')).toHaveLength(1);
    expect(screen.getAllByText('描述。')).toHaveLength(1);
  });

  it('prints a meter\'s value beside a bar that stays inside its track', () => {
    const { container } = render(
      <svg>
        <LabMeter x={0} y={0} label="温差" value={112} color="#fb923c" />
        <LabMeter x={0} y={50} label="启动指数" value={46.4} color="#fb923c" />
        <LabMeter x={0} y={100} label="温差" value={35} text="5°C" color="#fb923c" />
      </svg>,
    );
    const bars = container.querySelectorAll('rect[data-meter-value]');
    expect(Number(bars[0].getAttribute('width'))).toBe(METER_TRACK);
    expect(Number(bars[1].getAttribute('width'))).toBeCloseTo(0.464 * METER_TRACK, 6);
    expect(screen.getByText('46')).toBeInTheDocument();
    expect(screen.getByText('5°C')).toBeInTheDocument();
  });
});
