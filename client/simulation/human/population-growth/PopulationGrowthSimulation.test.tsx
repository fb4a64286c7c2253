import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import PopulationGrowthSimulation from './PopulationGrowthSimulation';

// jsdom lays nothing out: give the charts a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const sceneTexts = (container: HTMLElement) => Array.from(container.querySelectorAll('svg[role="img"] text')).map((t) => t.textContent);
const pressed = (name: RegExp | string) => screen.getByRole('button', { name }).getAttribute('aria-pressed');

// The charts make these renders slow on a busy machine.
describe('PopulationGrowthSimulation', { timeout: 20_000 }, () => {
  it('opens on the traditional pattern with its rates, curve heading and features', () => {
    const { container } = render(<PopulationGrowthSimulation />);
    const texts = sceneTexts(container);
    expect(texts).toContain('传统型人口增长模式');
    expect(texts).toContain('高出生率、低死亡率、高自然增长率');
    expect(texts).toEqual(expect.arrayContaining(['35‰', '15‰', '20‰']));
    expect(pressed(/^传统型/)).toBe('true');
    expect(screen.getByText('人口增长模拟曲线（出生35‰ 死亡15‰）')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '启用自定义' })).toBeInTheDocument();
  });

  it('switches to custom mode as soon as a slider moves, and classifies by birth and death levels', () => {
    const { container } = render(<PopulationGrowthSimulation />);
    fireEvent.change(screen.getByLabelText(/^出生率：/), { target: { value: '40' } });
    expect(pressed(/^传统型/)).toBe('false');
    expect(screen.getByRole('button', { name: '已启用自定义' })).toBeInTheDocument();
    expect(sceneTexts(container)).toContain('自定义模式人口增长模式');
    fireEvent.change(screen.getByLabelText(/^死亡率：/), { target: { value: '38' } });
    expect(sceneTexts(container)).toContain('原始型（低增长）');
    expect(screen.getByText('人口增长模拟曲线（出生40‰ 死亡38‰）')).toBeInTheDocument();
  });

  it('keeps the custom rates while a pattern is chosen and brings them back with custom mode', () => {
    const { container } = render(<PopulationGrowthSimulation />);
    fireEvent.change(screen.getByLabelText(/^死亡率：/), { target: { value: '45' } });
    expect(sceneTexts(container)).toContain('负增长');
    fireEvent.click(screen.getByRole('button', { name: /^现代型/ }));
    expect(pressed(/^现代型/)).toBe('true');
    expect(sceneTexts(container)).toContain('低出生率、低死亡率、低自然增长率');
    expect(screen.getByLabelText(/^死亡率：/)).toHaveValue('45');
    fireEvent.click(screen.getByRole('button', { name: '启用自定义' }));
    expect(sceneTexts(container)).toEqual(expect.arrayContaining(['35‰', '45‰', '-10‰', '负增长']));
  });
});
