import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import RiverBasinGovernanceSimulation from './RiverBasinGovernanceSimulation';

const num = (id: string) => Number(screen.getByTestId(id).textContent);

describe('RiverBasinGovernanceSimulation', () => {
  it('readouts and the drawn river follow the sliders', () => {
    render(<RiverBasinGovernanceSimulation />);
    const sediment = num('sediment');
    fireEvent.change(screen.getByLabelText('上中游植被覆盖率（水土保持）'), { target: { value: '70' } });
    expect(num('sediment')).toBeLessThan(sediment);
    const flow = num('downstream-flow');
    const width = Number(screen.getByTestId('lower-river').getAttribute('stroke-width'));
    fireEvent.change(screen.getByLabelText('上中游引水量'), { target: { value: '400' } });
    expect(num('downstream-flow')).toBeLessThan(flow);
    expect(Number(screen.getByTestId('lower-river').getAttribute('stroke-width'))).toBeLessThan(width);
    expect(screen.getByTestId('dry')).toHaveTextContent('断流');
  });
});
