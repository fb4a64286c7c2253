import { fireEvent, render, screen, within } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import RegionalCharacteristicsSimulation from './RegionalCharacteristicsSimulation';

// jsdom lays nothing out: give the chart a fixed size instead of a measured one.
vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

describe('RegionalCharacteristicsSimulation', () => {
  it('the table and the contrast follow the chosen regions', () => {
    render(<RegionalCharacteristicsSimulation />);
    const second = screen.getByRole('group', { name: '区域二' });
    fireEvent.click(within(second).getByRole('button', { name: '青藏高原' }));
    expect(screen.getByTestId('indicator-table')).toHaveTextContent('4400');
    expect(screen.getByTestId('contrast')).toHaveTextContent('青藏高原的平均海拔');
  });
});
