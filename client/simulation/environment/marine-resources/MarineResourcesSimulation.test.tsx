import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import MarineResourcesSimulation from './MarineResourcesSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 240 }),
}));

describe('MarineResourcesSimulation', () => {
  it('a catch above the maximum sustainable yield empties the sea and lands less in all', () => {
    render(<MarineResourcesSimulation />);
    const slider = screen.getByLabelText('每年捕捞量（万吨/年）');
    const moderate = Number(screen.getByTestId('total-catch').textContent);
    expect(Number(screen.getByTestId('end-stock').textContent)).toBeGreaterThan(50);
    fireEvent.change(slider, { target: { value: '20' } });
    expect(screen.getByTestId('end-stock')).toHaveTextContent('0.0');
    expect(screen.getByTestId('end-catch')).toHaveTextContent('0.0');
    expect(Number(screen.getByTestId('total-catch').textContent)).toBeLessThan(moderate);
    expect(screen.getByTestId('outlook')).toHaveTextContent('崩溃');
  });
});
