import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import KarstLandformsSimulation from './KarstLandformsSimulation';

describe('KarstLandformsSimulation', () => {
  it('opens on surface karst and switches underground with the rain still falling', () => {
    const { container } = render(<KarstLandformsSimulation />);
    const rain = () => container.querySelectorAll('[data-anim="rain"] line').length;
    expect(screen.getByRole('button', { name: /地表喀斯特/ })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('地表喀斯特地貌')).toBeInTheDocument();
    expect(screen.getByText('落水洞')).toBeInTheDocument();
    expect(rain()).toBe(14);
    fireEvent.click(screen.getByRole('button', { name: /地下喀斯特/ }));
    expect(screen.getByText('地下喀斯特地貌')).toBeInTheDocument();
    expect(screen.queryByText('落水洞')).toBeNull();
    for (const label of ['钟乳石', '石笋', '石柱', '地下河']) expect(screen.getByText(label, { selector: 'text' })).toBeInTheDocument();
    expect(rain()).toBe(14);
  });
});
