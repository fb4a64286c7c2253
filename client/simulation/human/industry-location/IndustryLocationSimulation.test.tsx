import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import IndustryLocationSimulation from './IndustryLocationSimulation';

describe('IndustryLocationSimulation', () => {
  it('opens on the raw-material orientation and switches with the buttons', () => {
    const { container } = render(<IndustryLocationSimulation />);
    expect(screen.getByText('钢铁、制糖、水产加工')).toBeInTheDocument();
    expect(container.querySelector('[data-selected]')).toHaveAttribute('data-orientation', 'raw');
    fireEvent.click(screen.getByRole('button', { name: '技术导向型' }));
    expect(screen.getByText('航空航天、集成电路')).toBeInTheDocument();
    expect(container.querySelector('[data-selected]')).toHaveAttribute('data-orientation', 'tech');
    expect(screen.getByRole('button', { name: '技术导向型' })).toHaveAttribute('aria-pressed', 'true');
  });
});
