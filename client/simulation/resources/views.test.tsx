import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ComponentType, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import EnergySecuritySimulation from './energy-security/EnergySecuritySimulation';
import FoodSecuritySimulation from './food-security/FoodSecuritySimulation';
import InternationalCooperationSimulation from './international-cooperation/InternationalCooperationSimulation';
import { resourceViews } from './registry';
import ResourceDistributionSimulation from './resource-distribution/ResourceDistributionSimulation';
import ResourceTransferSimulation from './resource-transfer/ResourceTransferSimulation';
import SustainablePathSimulation from './sustainable-path/SustainablePathSimulation';

// jsdom lays nothing out: give the charts a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const text = (id: string) => screen.getByTestId(id).textContent ?? '';
const num = (id: string) => Number(text(id));
const slide = (label: string, value: number) => fireEvent.change(screen.getByLabelText(label), { target: { value: String(value) } });

// Charts take seconds to build on a busy machine.
describe('resource views', { timeout: 20_000 }, () => {
  it('every point of the family has its own view', async () => {
    const ids = ['energy-security', 'food-security', 'resource-transfer', 'resource-distribution', 'sustainable-path', 'international-cooperation'];
    expect(Object.keys(resourceViews).sort()).toEqual([...ids].sort());
    const views = await Promise.all(ids.map((id) => resourceViews[id]()));
    expect(new Set(views.map((v) => v.default)).size).toBe(ids.length);
  });

  it.each<[string, ComponentType]>([
    ['能源安全', EnergySecuritySimulation],
    ['粮食安全', FoodSecuritySimulation],
    ['资源跨区域调配', ResourceTransferSimulation],
    ['资源分布', ResourceDistributionSimulation],
    ['可持续发展途径', SustainablePathSimulation],
    ['国际合作与一带一路', InternationalCooperationSimulation],
  ])('%s shows no developer note', (_title, View) => {
    const { container } = render(<View />);
    expect(container.textContent).not.toMatch(/URL|开发中|正在开发/);
  });

  it('energy: a narrower strait share and larger stocks raise the index; more demand lowers it', () => {
    render(<EnergySecuritySimulation />);
    expect(text('dependence')).toBe('72');
    const start = num('security-index');
    slide('经马六甲海峡的进口占比', 30);
    const diversified = num('security-index');
    expect(diversified).toBeGreaterThan(start);
    slide('石油储备（按进口量计）', 90);
    expect(num('security-index')).toBeGreaterThan(diversified);
    slide('原油需求量', 9);
    expect(num('dependence')).toBeGreaterThan(72);
  });

  it('food: cropland below the red line is flagged and self-sufficiency falls; a higher yield lifts it', () => {
    render(<FoodSecuritySimulation />);
    const start = num('self-sufficiency');
    slide('耕地保有量', 17);
    expect(text('red-line')).toBe('已突破');
    expect(num('self-sufficiency')).toBeLessThan(start);
    slide('粮食单产', 500);
    expect(num('self-sufficiency')).toBeGreaterThan(start);
    fireEvent.click(screen.getByRole('button', { name: /肉蛋奶很多/ }));
    expect(screen.getByTestId('food-formula').textContent).toContain('600 千克');
  });

  it('transfer: the arrow narrows with the line capacity and the regions move by the same amount', () => {
    const { container } = render(<ResourceTransferSimulation />);
    const width = () => Number(container.querySelector('[data-testid="flow"]')?.getAttribute('data-width'));
    expect(text('volume')).toBe('250');
    const wide = width();
    slide('线路输送能力', 100);
    expect(text('volume')).toBe('100');
    expect(width()).toBeLessThan(wide);
    expect(text('source-balance')).toBe('富余 250 → 富余 150');
    expect(text('dest-balance')).toBe('缺口 580 → 缺口 480');
    fireEvent.click(screen.getByRole('button', { name: /南水北调/ }));
    expect(text('volume')).toBe('95');
  });

  it('distribution: switching the resource recolours the map and the north–south readouts still sum to 100', () => {
    const { container } = render(<ResourceDistributionSimulation />);
    const tile = () => (container.querySelector('[data-region="southwest"]') as HTMLElement).style.backgroundColor;
    const water = tile();
    expect(num('north-share') + num('south-share')).toBe(100);
    fireEvent.click(screen.getByRole('button', { name: '耕地' }));
    expect(tile()).not.toBe(water);
    expect(num('north-share')).toBeGreaterThan(50);
    expect(num('north-share') + num('south-share')).toBe(100);
    fireEvent.click(screen.getByRole('button', { name: /人均占有/ }));
    expect(text('top-region')).toBe('东北');
  });

  it('sustainable path: the circular preset turns the verdict and removes the shortage', () => {
    render(<SustainablePathSimulation />);
    expect(text('verdict')).toBe('不可持续');
    fireEvent.click(screen.getByRole('button', { name: '循环经济路径' }));
    expect(text('verdict')).toBe('可持续');
    expect(text('shortage')).toMatch(/不会/);
  });

  it('cooperation: over 20 years the quota gives each country more than both taking more', () => {
    render(<InternationalCooperationSimulation />);
    const greedy = num('total-a');
    fireEvent.click(screen.getByRole('button', { name: '双方合作：共同配额' }));
    expect(num('total-a')).toBeGreaterThan(greedy);
    expect(num('total-a')).toBe(num('total-b'));
    expect(Math.abs(num('joint') - (num('total-a') + num('total-b')))).toBeLessThanOrEqual(0.1 + 1e-9);
  });
});
