import { fireEvent, render, screen, within } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import UrbanStructureSimulation from './UrbanStructureSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 224 }),
}));

const disc = (container: HTMLElement, id: string) => container.querySelector(`[data-zone="${id}"]`)!;

// The charts make these renders slow on a busy machine.
describe('UrbanStructureSimulation', { timeout: 20_000 }, () => {
  it('opens on the CBD: bright disc and halo, a detail card with a red left border', () => {
    const { container } = render(<UrbanStructureSimulation />);
    expect(disc(container, 'cbd')).toHaveAttribute('opacity', '0.9');
    expect(container.querySelector('[data-halo]')).toHaveAttribute('opacity', '0.9');
    const detail = screen.getByTestId('zone-detail');
    expect(within(detail).getByRole('heading')).toHaveTextContent('中心商务区(CBD)');
    expect(detail.style.borderLeftColor).toBe('rgb(239, 68, 68)');
    expect(screen.getByRole('button', { name: '中心商务区(CBD)' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('selects the residential zone from its ring: the halo dims and the industrial ring stays faint', () => {
    const { container } = render(<UrbanStructureSimulation />);
    fireEvent.click(disc(container, 'residential'));
    expect(within(screen.getByTestId('zone-detail')).getByRole('heading')).toHaveTextContent('住宅区');
    expect(screen.getByText('面积最大，分高中低档')).toBeInTheDocument();
    expect(disc(container, 'residential')).toHaveAttribute('opacity', '0.8');
    expect(disc(container, 'cbd')).toHaveAttribute('opacity', '0.6');
    expect(disc(container, 'industrial')).toHaveAttribute('opacity', '0.4');
    expect(container.querySelector('[data-halo]')).toHaveAttribute('opacity', '0.3');
  });

  it('draws the residential ring wider than the industrial ring and charts the bid rents', () => {
    const { container } = render(<UrbanStructureSimulation />);
    const radius = (id: string) => Number(disc(container, id).getAttribute('r'));
    const area = (outer: number, inner: number) => outer ** 2 - inner ** 2;
    expect(area(radius('residential'), radius('commercial'))).toBeGreaterThan(area(radius('industrial'), radius('residential')));
    fireEvent.click(screen.getByRole('button', { name: '工业区' }));
    expect(screen.getByText('靠近交通线，远离市中心')).toBeInTheDocument();
    expect(screen.getByText('地租与功能区：每一距离上付租能力最高的用地获得土地')).toBeInTheDocument();
  });
});
