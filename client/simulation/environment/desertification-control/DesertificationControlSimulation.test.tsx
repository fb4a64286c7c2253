import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import DesertificationControlSimulation from './DesertificationControlSimulation';

describe('DesertificationControlSimulation', () => {
  it('measures are drawn and hold the sand front back', () => {
    const { container } = render(<DesertificationControlSimulation />);
    const front = () => Number(container.querySelector('[data-front]')?.getAttribute('data-front'));
    const before = front();
    fireEvent.click(screen.getByRole('button', { name: '草方格' }));
    fireEvent.click(screen.getByRole('button', { name: '防护林带' }));
    expect(container.querySelector('[data-grid]')).not.toBeNull();
    expect(container.querySelector('[data-shelterbelt]')).not.toBeNull();
    expect(front()).toBeLessThan(before);
    fireEvent.change(screen.getByLabelText('起沙季节风速'), { target: { value: '14' } });
    expect(front()).toBeGreaterThan(0);
  });
});
