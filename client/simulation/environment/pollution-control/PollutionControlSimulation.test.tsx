import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import PollutionControlSimulation from './PollutionControlSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

describe('PollutionControlSimulation', () => {
  it('treating the sewage raises the lowest oxygen, recolours the river and brings the border section up to standard', () => {
    const { container } = render(<PollutionControlSimulation />);
    const colours = () => [...container.querySelectorAll('stop')].map((s) => s.getAttribute('stop-color')).join();
    const lowest = Number(screen.getByTestId('lowest').textContent);
    const before = colours();
    expect(screen.getByTestId('border')).toHaveTextContent('超标');
    fireEvent.change(screen.getByLabelText('污水处理率'), { target: { value: '95' } });
    expect(Number(screen.getByTestId('lowest').textContent)).toBeGreaterThan(lowest);
    expect(colours()).not.toBe(before);
    expect(screen.getByTestId('border')).toHaveTextContent('达标');
  });
});
