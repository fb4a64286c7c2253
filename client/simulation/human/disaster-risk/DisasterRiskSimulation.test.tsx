import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import DisasterRiskSimulation from './DisasterRiskSimulation';

describe('DisasterRiskSimulation', () => {
  it('shows the default risk and follows the sliders', () => {
    const { container } = render(<DisasterRiskSimulation />);
    expect(screen.getByTestId('risk-value')).toHaveTextContent('57');
    expect(container.querySelectorAll('[data-house]')).toHaveLength(5);
    fireEvent.change(screen.getByLabelText('防灾能力'), { target: { value: '100' } });
    expect(screen.getByTestId('risk-value')).toHaveTextContent('32');
    fireEvent.change(screen.getByLabelText('人口资产暴露'), { target: { value: '100' } });
    expect(container.querySelectorAll('[data-house]')).toHaveLength(8);
  });
});
