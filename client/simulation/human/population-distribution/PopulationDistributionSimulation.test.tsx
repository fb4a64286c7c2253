import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import PopulationDistributionSimulation from './PopulationDistributionSimulation';

const regionButton = (name: string) => screen.getByRole('button', { name: new RegExp(`^${name}`) });

describe('PopulationDistributionSimulation', () => {
  it('opens with no region chosen and no reason card', () => {
    render(<PopulationDistributionSimulation />);
    expect(screen.queryByText('分布原因：')).toBeNull();
    expect(screen.queryAllByRole('button', { pressed: true })).toHaveLength(0);
    expect(screen.getAllByRole('button', { pressed: false })).toHaveLength(6);
  });

  it('shows the reason for the Sahara from its ellipse or its button, and a second click changes nothing', () => {
    const { container } = render(<PopulationDistributionSimulation />);
    fireEvent.click(container.querySelector('[data-region="sahara"]')!);
    expect(screen.getByText('热带沙漠、水源匮乏')).toBeInTheDocument();
    expect(regionButton('撒哈拉')).toHaveAttribute('aria-pressed', 'true');
    fireEvent.click(regionButton('撒哈拉'));
    expect(regionButton('撒哈拉')).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('分布原因：')).toBeInTheDocument();
    fireEvent.click(regionButton('东亚'));
    expect(screen.getByText('季风气候、平原广阔、农业发达')).toBeInTheDocument();
    expect(regionButton('撒哈拉')).toHaveAttribute('aria-pressed', 'false');
  });

  it('colours each button as its region on the map and names every map colour in the legend', () => {
    const { container } = render(<PopulationDistributionSimulation />);
    expect(regionButton('北美东部').style.backgroundColor).not.toBe(regionButton('东亚').style.backgroundColor);
    expect(regionButton('西欧').style.backgroundColor).toBe(regionButton('东亚').style.backgroundColor);
    expect(regionButton('北美东部').style.backgroundColor).not.toBe(regionButton('亚马孙').style.backgroundColor);
    const texts = Array.from(container.querySelectorAll('svg text')).map((t) => t.textContent);
    expect(texts).toEqual(expect.arrayContaining(['人口稠密', '人口较稠密', '人口稀疏']));
  });
});
