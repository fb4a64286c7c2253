import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import DisasterRiskSimulation from './DisasterRiskSimulation';

describe('DisasterRiskSimulation', () => {
  it('prints the formula it computes and follows the sliders', () => {
    const { container } = render(<DisasterRiskSimulation />);
    expect(screen.getByText('风险 = 致灾因子 × 暴露度 × 脆弱性 × (1 − 0.7 × 防灾能力)')).toBeInTheDocument();
    expect(screen.getByTestId('risk-value')).toHaveTextContent('18');
    expect(container.querySelectorAll('[data-house]')).toHaveLength(5);
    fireEvent.change(screen.getByLabelText('人口资产暴露'), { target: { value: '0' } });
    expect(screen.getByTestId('risk-value')).toHaveTextContent('0');
    expect(container.querySelectorAll('[data-house]')).toHaveLength(0);
    fireEvent.change(screen.getByLabelText('人口资产暴露'), { target: { value: '100' } });
    expect(container.querySelectorAll('[data-house]')).toHaveLength(8);
    fireEvent.change(screen.getByLabelText('致灾强度'), { target: { value: '0' } });
    expect(screen.getByTestId('risk-value')).toHaveTextContent('0');
    expect(container.querySelector('[data-flow]')).toBeNull();
  });
});
