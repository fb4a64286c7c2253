import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import OceanCurrentsSimulation from './OceanCurrentsSimulation';

function renderView() {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'ocean-currents' }}>
      <OceanCurrentsSimulation />
    </SimulationContext.Provider>,
  );
}

const cards = () => within(screen.getByRole('group', { name: '洋流列表' })).getAllByRole('button');
const svgTexts = (container: HTMLElement) => Array.from(container.querySelectorAll('svg text')).map((t) => t.textContent);

describe('OceanCurrentsSimulation', () => {
  it('opens with no current picked and every selectable line dimmed', () => {
    const { container } = renderView();
    expect(screen.getByRole('heading', { name: '世界洋流分布', level: 2 })).toBeInTheDocument();
    expect(cards()).toHaveLength(5);
    for (const card of cards()) expect(card).toHaveAttribute('aria-pressed', 'false');
    const lines = container.querySelectorAll('g[role="button"][data-current]');
    expect(lines).toHaveLength(5);
    for (const line of lines) expect(line).toHaveAttribute('opacity', '0.7');
  });

  it('rings the card of a current clicked on the map, and keeps it on a second click', () => {
    const { container } = renderView();
    const peruLine = container.querySelector('g[data-current="peru"]')!;
    fireEvent.click(peruLine);
    const peruCard = cards().find((c) => c.textContent?.includes('秘鲁寒流'))!;
    expect(peruCard).toHaveAttribute('aria-pressed', 'true');
    expect(peruLine).toHaveAttribute('opacity', '1');
    fireEvent.click(peruLine);
    expect(peruCard).toHaveAttribute('aria-pressed', 'true');
    fireEvent.click(cards()[0]);
    expect(container.querySelector('g[data-current="gulf-stream"]')).toHaveAttribute('opacity', '1');
    expect(peruLine).toHaveAttribute('opacity', '0.7');
  });

  it('picks a current from the keyboard on its line', () => {
    const { container } = renderView();
    fireEvent.keyDown(container.querySelector('g[data-current="kuroshio"]')!, { key: 'Enter' });
    expect(cards()[1]).toHaveAttribute('aria-pressed', 'true');
  });

  it('hides the current labels and the fishing-ground name, keeping the equator and the fish', () => {
    const { container } = renderView();
    const labels = ['墨西哥湾暖流', '黑潮', '拉布拉多', '秘鲁寒流', '西风漂流', '纽芬兰渔场'];
    expect(svgTexts(container)).toEqual(expect.arrayContaining(labels));
    fireEvent.click(screen.getByRole('button', { name: '显示' }));
    expect(screen.getByRole('button', { name: '隐藏' })).toHaveAttribute('aria-pressed', 'false');
    const left = svgTexts(container);
    for (const label of labels) expect(left).not.toContain(label);
    expect(left).toEqual(expect.arrayContaining(['赤道', '🐟']));
  });
});
