import { render, screen } from '@testing-library/react';
import { SimulationContext, type SimulationContextValue, courseSteps, experimentSteps, useSimulationContext } from './SimulationContext';
import { SimulationWrapper, type SimulationWrapperProps } from './SimulationWrapper';

const full: SimulationWrapperProps = {
  title: '示例模拟',
  description: '一句说明',
  keywords: ['关键词甲', '关键词乙'],
  children: <svg data-testid="scene" />,
  controls: <input aria-label="示例滑块" type="range" />,
  metrics: [
    { label: '读数一', value: 12.5, hint: '单位 米' },
    { label: '读数二', value: '快' },
  ],
  facts: ['要点一', '要点二'],
  tip: '一条提示',
};

const stop = { title: '河床冲刷', focus: '流量与坡度如何改变河床形态', scene: '凹岸被冲刷', evidence: '深槽位置变化' };
const note = { background: '背景', method: '方法', conclusion: '冲刷随流量增强' };

function renderIn(value: SimulationContextValue | null, props: SimulationWrapperProps = full) {
  const frame = <SimulationWrapper {...props} />;
  return render(value ? <SimulationContext.Provider value={value}>{frame}</SimulationContext.Provider> : frame);
}

const shown = (text: string) => screen.queryByText(text) !== null;

describe('SimulationWrapper', () => {
  it.each([
    // mode, what must be shown, what must be absent
    ['course', ['讲解', '一句说明', '关键词甲', '交互控制', '读数一', '单位 米', '知识要点', '要点二', '一条提示', '学习步骤', '环节 1', courseSteps[4]], ['实验', '变量控制', '探究流程', '展项']],
    ['experiment', ['实验', '一句说明', '变量控制', '读数一', '实验结论', '冲刷随流量增强', '一条提示', '探究流程', 'STEP 5', experimentSteps[0]], ['讲解', '关键词甲', '知识要点', '要点一', '学习步骤', '交互控制']],
    ['exhibition', ['展项', '流量与坡度如何改变河床形态', '现场观察', '凹岸被冲刷', '证据收集', '深槽位置变化', '导览提示', '一条提示'], ['一句说明', '关键词甲', '交互控制', '变量控制', '读数一', '知识要点', '学习步骤', '探究流程']],
  ] as const)('lays out the %s mode', (mode, present, absent) => {
    renderIn({ mode, knowledgeId: 'x', exhibitionStop: mode === 'exhibition' ? stop : undefined, experimentNote: mode === 'experiment' ? note : undefined });
    expect(screen.getByRole('heading', { name: '示例模拟' })).toBeInTheDocument();
    expect(screen.getByTestId('scene')).toBeInTheDocument();
    for (const text of present) expect(shown(text), `${text} shown`).toBe(true);
    for (const text of absent) expect(shown(text), `${text} hidden`).toBe(false);
    expect(screen.queryByLabelText('示例滑块') !== null).toBe(mode !== 'exhibition');
  });

  it('shows the course layout outside a provider', () => {
    renderIn(null);
    expect(shown('讲解')).toBe(true);
    expect(shown('学习步骤')).toBe(true);
    expect(document.querySelector('[data-simulation-mode="course"]')).not.toBeNull();
  });

  it.each(['course', 'experiment'] as const)('keeps only the step strip in %s mode when every property is absent', (mode) => {
    renderIn({ mode, knowledgeId: '' }, {});
    expect(screen.queryByTestId('simulation-metrics')).toBeNull();
    expect(screen.queryAllByRole('heading')).toHaveLength(1);
    expect(shown(mode === 'course' ? '学习步骤' : '探究流程')).toBe(true);
  });

  it('draws no readout grid for an empty metric list and no exhibition cards without a stop', () => {
    renderIn({ mode: 'course', knowledgeId: '' }, { ...full, metrics: [] });
    expect(screen.queryByTestId('simulation-metrics')).toBeNull();
    renderIn({ mode: 'exhibition', knowledgeId: '' }, { title: '无站点', tip: '' });
    expect(shown('现场观察')).toBe(false);
    expect(shown('证据收集')).toBe(false);
    expect(shown('导览提示')).toBe(false);
  });

  it('shows no conclusion for an experiment point without a note', () => {
    renderIn({ mode: 'experiment', knowledgeId: 'x' });
    expect(shown('实验结论')).toBe(false);
    expect(shown('一条提示')).toBe(true);
  });
});

describe('useSimulationContext', () => {
  function Probe() {
    const value = useSimulationContext();
    return <output>{JSON.stringify(value)}</output>;
  }

  it('reads the default value outside a provider', () => {
    render(<Probe />);
    expect(JSON.parse(screen.getByRole('status').textContent ?? '')).toEqual({ mode: 'course', knowledgeId: '' });
  });
});
