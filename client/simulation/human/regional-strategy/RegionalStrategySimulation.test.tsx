import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import RegionalStrategySimulation from './RegionalStrategySimulation';

// jsdom lays nothing out: give the chart a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const highlighted = () => screen.getByTestId('map-cells').querySelectorAll('[data-on]').length;

describe('RegionalStrategySimulation', () => {
  it('a strategy lights its own region; the transfer slider moves the 2035 gap', () => {
    render(<RegionalStrategySimulation />);
    const west = highlighted();
    fireEvent.click(screen.getByRole('button', { name: /粤港澳大湾区/ }));
    expect(highlighted()).toBeLessThan(west);
    expect(screen.getByTestId('problem')).toHaveTextContent('一国两制');
    const gap = Number(screen.getByTestId('end-ratio').textContent);
    fireEvent.change(screen.getByRole('slider'), { target: { value: '0' } });
    expect(Number(screen.getByTestId('end-ratio').textContent)).toBeGreaterThan(gap);
    expect(screen.getByTestId('trend')).toHaveTextContent('扩大');
  });
});
