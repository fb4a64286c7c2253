import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import EnvironmentalIssuesSimulation from './EnvironmentalIssuesSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 }),
}));

describe('EnvironmentalIssuesSimulation', () => {
  it('governance cuts the load bar and restores quality; low development stays within capacity', () => {
    render(<EnvironmentalIssuesSimulation />);
    const ratio = () => Number(screen.getByTestId('load-bar').getAttribute('data-ratio'));
    const q = Number(screen.getByTestId('quality').textContent);
    const r = ratio();
    fireEvent.change(screen.getByLabelText('技术与治理水平'), { target: { value: '60' } });
    expect(ratio()).toBeLessThan(r);
    expect(Number(screen.getByTestId('quality').textContent)).toBeGreaterThan(q);
    fireEvent.change(screen.getByLabelText('开发强度'), { target: { value: '20' } });
    expect(screen.getByTestId('quality')).toHaveTextContent('100');
    expect(screen.getByText('开发在环境承载力以内，环境质量保持良好')).toBeInTheDocument();
  });
});
