import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import CarbonCycleSimulation from './CarbonCycleSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

const num = (id: string) => Number(screen.getByTestId(id).textContent);

describe('CarbonCycleSimulation', () => {
  it('widens the burning arrow and raises the air with more emission; the neutral button stops the rise', () => {
    const { container } = render(<CarbonCycleSimulation />);
    const width = () => Number(container.querySelector('[data-flux="fossilBurning"]')?.getAttribute('data-width'));
    const atm = num('atm');
    const w = width();
    fireEvent.change(screen.getByLabelText('化石燃料燃烧排放'), { target: { value: '15' } });
    expect(num('atm')).toBeGreaterThan(atm);
    expect(width()).toBeGreaterThan(w);
    fireEvent.click(screen.getByRole('button', { name: '保持碳中和' }));
    expect(Math.abs(num('net'))).toBeLessThan(0.05);
    expect(screen.getByText(/碳中和：排放与碳汇相抵/)).toBeInTheDocument();
    expect(screen.queryByText(/URL|开发中/)).toBeNull();
  });
});
