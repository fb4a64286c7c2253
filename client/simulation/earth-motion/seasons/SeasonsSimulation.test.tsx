import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext, type SimulationContextValue } from '../../SimulationContext';
import SeasonsSimulation from './SeasonsSimulation';
import { earthMotionViews } from '../registry';

function renderIn(value: SimulationContextValue = { mode: 'course', knowledgeId: 'seasons' }) {
  return render(
    <SimulationContext.Provider value={value}>
      <SeasonsSimulation />
    </SimulationContext.Provider>,
  );
}

/** The value under an info card's title. */
const card = (title: string) => screen.getByText(title, { selector: '.info-card-title' }).nextElementSibling?.textContent;
const ringedCells = (container: HTMLElement) =>
  Array.from(container.querySelectorAll('li[data-ringed]')).map((li) => li.firstElementChild?.textContent);
const sceneTexts = (container: HTMLElement) => Array.from(container.querySelectorAll('svg text')).map((t) => t.textContent);

describe('SeasonsSimulation', () => {
  it('opens on the summer solstice at 40°N', () => {
    const { container } = renderIn();
    expect(screen.getByRole('heading', { name: '四季的形成' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: /夏至/ })).toHaveAttribute('aria-pressed', 'true');
    expect(card('太阳直射点')).toBe('北回归线(23°26′N)');
    expect(card('40°N 昼长')).toBe('14.9h');
    expect(card('40°N 夜长')).toBe('9.1h');
    expect(card('40°N 正午太阳高度')).toBe('73.5°');
    expect(screen.getByText('不同纬度昼长（夏至）')).toBeInTheDocument();
    expect(ringedCells(container)).toEqual(['40°N']);
    expect(sceneTexts(container)).toEqual(expect.arrayContaining(['40°N', '昼', '夜', '直射点']));
  });

  it('follows the latitude slider in the cards, the ring and the scene', () => {
    const { container } = renderIn();
    const slider = screen.getByLabelText(/纬度调节/);
    fireEvent.change(slider, { target: { value: '66.5' } });
    expect(screen.getByText('66.5°N', { selector: 'label span' })).toBeInTheDocument();
    expect(card('66.5°N 昼长')).toBe('24h');
    expect(card('66.5°N 夜长')).toBe('0h');
    expect(card('66.5°N 正午太阳高度')).toBe('47.0°');

    fireEvent.change(slider, { target: { value: '23' } });
    expect(ringedCells(container)).toEqual(['23.5°N']);
    fireEvent.change(slider, { target: { value: '22.5' } });
    expect(ringedCells(container)).toEqual([]);

    fireEvent.change(slider, { target: { value: '0' } });
    expect(card('赤道 昼长')).toBe('12h');
    // No chosen-latitude line on the equator: its label would be the only 赤道 besides the parallel's.
    expect(sceneTexts(container).filter((t) => t === '赤道')).toHaveLength(1);
  });

  it('switches the solar term with its buttons', () => {
    renderIn();
    fireEvent.click(screen.getByRole('button', { name: /冬至/ }));
    expect(screen.getByRole('button', { name: /冬至/ })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('button', { name: /夏至/ })).toHaveAttribute('aria-pressed', 'false');
    expect(card('太阳直射点')).toBe('南回归线(23°26′S)');
    expect(card('40°N 昼长')).toBe('9.1h');
    expect(card('40°N 正午太阳高度')).toBe('26.5°');
    const table = screen.getByRole('region', { name: '不同纬度昼长（冬至）' });
    expect(within(table).getByText('极昼')).toBeInTheDocument();

    fireEvent.click(screen.getByRole('button', { name: /春分/ }));
    expect(card('40°N 昼长')).toBe('12h');
    expect(card('40°N 正午太阳高度')).toBe('50.0°');
  });

  it('hides and shows the day and night words on the globe', () => {
    const { container } = renderIn();
    fireEvent.click(screen.getByRole('button', { name: '隐藏晨昏线标注' }));
    expect(sceneTexts(container)).not.toContain('昼');
    expect(sceneTexts(container)).not.toContain('夜');
    fireEvent.click(screen.getByRole('button', { name: '显示晨昏线标注' }));
    expect(sceneTexts(container)).toContain('昼');
  });

  it('keeps its controls and key points in an exhibition, where the frame drops its own', () => {
    renderIn({
      mode: 'exhibition',
      knowledgeId: 'solar-altitude',
      exhibitionStop: { title: '站', focus: '焦点', scene: '现场', evidence: '证据' },
    });
    expect(screen.getByLabelText(/纬度调节/)).toBeInTheDocument();
    expect(screen.getAllByRole('button', { name: /春分|夏至|秋分|冬至/ })).toHaveLength(4);
    expect(screen.getByText('极圈内有极昼极夜现象，赤道上全年昼夜等长')).toBeInTheDocument();
  });

  it('is the view of 昼夜长短计算: day length by latitude and date, with its readouts', async () => {
    expect((await earthMotionViews['day-length']()).default).toBe(SeasonsSimulation);
    renderIn({ mode: 'course', knowledgeId: 'day-length' });
    expect(card('40°N 昼长')).toBe('14.9h');
    fireEvent.change(screen.getByLabelText(/纬度调节/), { target: { value: '-40' } });
    expect(card('40°S 昼长')).toBe('9.1h');
  });
});
