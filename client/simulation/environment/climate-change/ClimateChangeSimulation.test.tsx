import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import ClimateChangeSimulation from './ClimateChangeSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const num = (id: string) => Number(screen.getByTestId(id).textContent);
const top = (id: string) => Number(screen.getByTestId(id).getAttribute('data-top'));

describe('ClimateChangeSimulation', () => {
  it('raises concentration, warming, sea level and their gauges with a higher-emission scenario', () => {
    render(<ClimateChangeSimulation />);
    const before = { ppm: num('ppm'), warming: num('warming'), sea: num('sea'), gauge: top('warming-gauge') };
    fireEvent.click(screen.getByRole('button', { name: /高排放/ }));
    expect(num('ppm')).toBeGreaterThan(before.ppm);
    expect(num('warming')).toBeGreaterThan(before.warming);
    expect(num('sea')).toBeGreaterThan(before.sea);
    expect(top('warming-gauge')).toBeLessThan(before.gauge);
    fireEvent.change(screen.getByLabelText('年份'), { target: { value: '2020' } });
    expect(num('sea')).toBe(0);
  });
});
