import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import RiverLandformsSimulation from './RiverLandformsSimulation';

const card = (label: string) => screen.getByText(label, { selector: '.info-card-title' }).nextElementSibling?.textContent;

describe('RiverLandformsSimulation', () => {
  it('opens on the V-shaped valley', () => {
    render(<RiverLandformsSimulation />);
    expect(screen.getByRole('button', { name: /V形谷/ })).toHaveAttribute('aria-pressed', 'true');
    expect([card('地貌名称'), card('分布位置'), card('形成过程'), card('形成原因')]).toEqual(['V形谷', '上游', '侵蚀', '河流下切侵蚀形成']);
  });

  it('brightens only the picked group; the river and its sediment keep their look', () => {
    const { container } = render(<RiverLandformsSimulation />);
    const opacity = (group: string) => container.querySelector(`[data-group="${group}"]`)?.getAttribute('opacity');
    const river = () => container.querySelector('[data-anim="carried"]')?.outerHTML;
    const before = river();
    fireEvent.click(screen.getByRole('button', { name: /三角洲/ }));
    expect(['v-valley', 'fan', 'floodplain', 'delta'].map(opacity)).toEqual(['0.5', '0.5', '0.5', '1']);
    expect(card('形成原因')).toBe('河流入海流速骤减沉积');
    expect(river()).toBe(before);
  });
});
