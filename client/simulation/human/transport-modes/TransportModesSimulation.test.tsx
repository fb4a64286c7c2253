import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen, within } from '@testing-library/react';
import TransportModesSimulation from './TransportModesSimulation';
import { BY_SPEED, BY_VOLUME, MODES, modeCentre } from './model';

describe('TransportModesSimulation', () => {
  it('opens on rail and switches the card by click and by keyboard', () => {
    render(<TransportModesSimulation />);
    const card = screen.getByTestId('mode-card');
    expect(within(card).getByRole('heading')).toHaveTextContent('铁路运输');
    expect(card.style.borderLeft).toContain('4px solid');
    fireEvent.click(screen.getByRole('button', { name: '航空运输' }));
    expect(within(card).getByRole('heading')).toHaveTextContent('航空运输');
    fireEvent.keyDown(screen.getByRole('button', { name: '水路运输' }), { key: 'Enter' });
    expect(within(card).getByRole('heading')).toHaveTextContent('水路运输');
    expect(screen.getByRole('button', { name: '水路运输' })).toHaveAttribute('aria-pressed', 'true');
  });
});

describe('transport model', () => {
  it('spaces the five discs evenly left to right and ranks every mode once in each list', () => {
    expect(MODES.map((_, i) => modeCentre(i).x)).toEqual([80, 190, 300, 410, 520]);
    expect([...BY_VOLUME].sort()).toEqual([...BY_SPEED].sort());
    expect(new Set(BY_VOLUME).size).toBe(MODES.length);
    expect(BY_SPEED[0]).toBe('航空');
  });

  it('ranks the volumes as the cards say: 最大 first, 最小 last, every 运量大 above every 运量小', () => {
    const says = (m: (typeof MODES)[number], text: string) => `${m.advantages}、${m.disadvantages}`.split('、').includes(text);
    const rank = (m: (typeof MODES)[number]) => BY_VOLUME.indexOf(m.short);
    expect(says(MODES.find((m) => rank(m) === 0)!, '运量最大')).toBe(true);
    expect(says(MODES.find((m) => rank(m) === MODES.length - 1)!, '运量最小')).toBe(true);
    const large = MODES.filter((m) => says(m, '运量大') || says(m, '运量最大'));
    const small = MODES.filter((m) => says(m, '运量小') || says(m, '运量最小'));
    expect(large.map((m) => m.short).sort()).toEqual(['水运', '管道', '铁路'].sort());
    for (const l of large) for (const sm of small) expect(rank(l), `${l.short} > ${sm.short}`).toBeLessThan(rank(sm));
    expect(BY_VOLUME).toEqual(['水运', '铁路', '管道', '公路', '航空']);
  });

  it('draws the pipeline with its own glyph, not an emoji of a tool', () => {
    const { container } = render(<TransportModesSimulation />);
    expect(MODES.find((m) => m.key === 'pipe')!.icon).toBeNull();
    expect(container.querySelector('[data-mode="pipe"]')!.textContent).toBe('管道运输');
  });
});
