import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import BiodiversitySimulation from './BiodiversitySimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 240 }),
}));

const count = () => Number(screen.getByTestId('species').textContent);

describe('BiodiversitySimulation', () => {
  it('draws the patches and corridors it counts, and the species move the way the rule says', () => {
    render(<BiodiversitySimulation />);
    expect(screen.getAllByTestId('patch')).toHaveLength(4);
    expect(screen.queryAllByTestId('corridor')).toHaveLength(0);
    const isolated = count();
    fireEvent.click(screen.getByRole('button', { name: '建设生态廊道' }));
    expect(screen.getAllByTestId('corridor')).toHaveLength(4);
    expect(count()).toBeGreaterThan(isolated);
    fireEvent.click(screen.getByRole('button', { name: /已建生态廊道/ }));
    fireEvent.click(screen.getByRole('button', { name: '分成 16 块' }));
    expect(screen.getAllByTestId('patch')).toHaveLength(16);
    expect(count()).toBeLessThan(isolated);
    const fragmented = count();
    fireEvent.change(screen.getByLabelText('栖息地保留比例'), { target: { value: '20' } });
    expect(count()).toBeLessThan(fragmented);
  });
});
