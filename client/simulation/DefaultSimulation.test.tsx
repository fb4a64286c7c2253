import { render, screen } from '@testing-library/react';
import DefaultSimulation from './DefaultSimulation';
import { SimulationContext, type SimulationMode } from './SimulationContext';

describe('DefaultSimulation', () => {
  it.each([
    ['course', '课堂演示准备中', '该知识点的交互式课堂演示正在开发中，教师可先使用板书或PPT讲解。'],
    ['experiment', '实验台搭建中', '该实验的交互式模拟正在开发中，建议先使用传统实验器材进行实操。'],
    ['exhibition', '展项制作中', '该展项的沉浸式体验正在制作中，敬请期待。'],
  ] as const)('shows the %s placeholder', (mode: SimulationMode, title, text) => {
    render(
      <SimulationContext.Provider value={{ mode, knowledgeId: 'x' }}>
        <DefaultSimulation />
      </SimulationContext.Provider>,
    );
    expect(screen.getByRole('heading', { name: title })).toBeInTheDocument();
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it('falls back to the course text without a provider', () => {
    render(<DefaultSimulation />);
    expect(screen.getByText('课堂演示准备中')).toBeInTheDocument();
  });
});
