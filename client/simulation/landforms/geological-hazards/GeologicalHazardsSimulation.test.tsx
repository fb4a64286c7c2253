import { cloneElement, type ReactElement } from 'react';
import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

// jsdom lays nothing out: give the charts a fixed size so their shapes are drawn.
vi.mock('recharts', async (importOriginal) => {
  const actual = await importOriginal<typeof import('recharts')>();
  return {
    ...actual,
    ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 520, height: 256 }),
  };
});

const { default: GeologicalHazardsSimulation } = await import('./GeologicalHazardsSimulation');

const detail = () => within(screen.getByTestId('quake-detail'));
const card = (label: string) => detail().getByText(label, { selector: '.info-card-title' }).nextElementSibling?.textContent;
const bubbles = (container: HTMLElement) => Array.from(container.querySelectorAll('circle[data-quake]'));

describe('GeologicalHazardsSimulation', () => {
  it('opens on all ten earthquakes with 汶川 in the detail card', () => {
    const { container } = render(<GeologicalHazardsSimulation />);
    expect(screen.getByRole('button', { name: '全部' })).toHaveAttribute('aria-pressed', 'true');
    expect(bubbles(container)).toHaveLength(10);
    expect(detail().getByRole('heading', { name: '四川汶川地震' })).toBeInTheDocument();
    expect(detail().getByText('8.0')).toBeInTheDocument();
    expect([card('震级'), card('震源深度'), card('遇难人数'), card('纬度/经度')]).toEqual(['8', '14km', (69227).toLocaleString(), '31°N 103.4°E']);
    expect(screen.queryByText('伤亡人数')).toBeNull();
    expect(container.querySelectorAll('[data-testid="quake-frequency"] .recharts-bar-rectangle')).toHaveLength(6);
  });

  it('filters the bubbles and keeps the picked earthquake in the card', () => {
    const { container } = render(<GeologicalHazardsSimulation />);
    const chile = bubbles(container).find((b) => b.getAttribute('data-quake') === '智利')!;
    fireEvent.click(chile);
    expect(detail().getByRole('heading', { name: '智利地震' })).toBeInTheDocument();
    expect(card('纬度/经度')).toBe('38.2°S 73°W');
    fireEvent.click(screen.getByRole('button', { name: '中国' }));
    expect(bubbles(container)).toHaveLength(6);
    expect(detail().getByRole('heading', { name: '智利地震' })).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: '世界' }));
    expect(bubbles(container)).toHaveLength(4);
  });

  it('plots depth growing downward and keys the bubble sizes with the radii drawn', () => {
    const { container } = render(<GeologicalHazardsSimulation />);
    const byName = (name: string) => bubbles(container).find((b) => b.getAttribute('data-quake') === name)!;
    // 智利 33 km lies deeper than 汶川 14 km, so lower in the chart.
    expect(Number(byName('智利').getAttribute('cy'))).toBeGreaterThan(Number(byName('四川汶川').getAttribute('cy')));
    const keyRadii = Array.from(screen.getByTestId('bubble-key').querySelectorAll('circle')).map((c) => Number(c.getAttribute('r')));
    // The largest toll (唐山) and the smallest (玛多) are drawn the size the key shows.
    expect(Number(byName('河北唐山').getAttribute('r'))).toBeCloseTo(Math.max(...keyRadii), 6);
    expect(Number(byName('青海玛多').getAttribute('r'))).toBeCloseTo(Math.min(...keyRadii), 6);
  });

  it('picks an earthquake from the keyboard', () => {
    const { container } = render(<GeologicalHazardsSimulation />);
    const tangshan = bubbles(container).find((b) => b.getAttribute('data-quake') === '河北唐山')!;
    fireEvent.keyDown(tangshan, { key: 'Enter' });
    expect(detail().getByRole('heading', { name: '河北唐山地震' })).toBeInTheDocument();
    expect(card('遇难人数')).toBe((242769).toLocaleString());
  });
});
