import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import EnvironmentalProblemsSimulation from './EnvironmentalProblemsSimulation';

describe('EnvironmentalProblemsSimulation', () => {
  it('moves the outcome, grade and marker with the driver of each problem', () => {
    const { container } = render(<EnvironmentalProblemsSimulation />);
    const marker = () => screen.getByTestId('marker').getAttribute('data-x');
    fireEvent.change(screen.getByLabelText('二氧化硫排放强度'), { target: { value: '0' } });
    expect(screen.getByTestId('outcome')).toHaveTextContent('5.60');
    expect(screen.getByTestId('grade')).toHaveTextContent('非酸雨');
    const m = marker();
    fireEvent.change(screen.getByLabelText('二氧化硫排放强度'), { target: { value: '30' } });
    expect(screen.getByTestId('grade')).toHaveTextContent('重酸雨');
    expect(marker()).not.toBe(m);

    fireEvent.click(screen.getByRole('button', { name: '荒漠化' }));
    const sev = Number(container.querySelector('[data-severity]')?.getAttribute('data-severity'));
    fireEvent.change(screen.getByLabelText('放牧强度（实际载畜量 / 理论载畜量）'), { target: { value: '3' } });
    expect(Number(container.querySelector('[data-severity]')?.getAttribute('data-severity'))).toBeGreaterThan(sev);
    expect(screen.getByTestId('grade')).toHaveTextContent('流动沙地');
    expect(screen.getByTestId('dunes')).toBeInTheDocument();
  });
});
