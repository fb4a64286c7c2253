import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import AgricultureLocationSimulation from './AgricultureLocationSimulation';
import { FACTOR_DISCS, FIELD } from './model';

describe('AgricultureLocationSimulation', () => {
  it('shows the four natural factors first and the five socio-economic ones on switching', () => {
    render(<AgricultureLocationSimulation />);
    const cards = () => Array.from(screen.getByTestId('factor-cards').querySelectorAll('.font-semibold')).map((n) => n.textContent);
    expect(cards()).toEqual(['气候', '地形', '土壤', '水源']);
    fireEvent.click(screen.getByRole('button', { name: '社会经济因素' }));
    expect(cards()).toEqual(['市场', '交通', '劳动力', '政策', '技术']);
  });

  it('joins every factor disc to the field: each line starts on the disc’s rim and ends on the field’s edge', () => {
    for (const d of FACTOR_DISCS) {
      const [x1, y1, x2, y2] = d.line;
      expect(Math.hypot(x1 - d.x, y1 - d.y), d.label).toBeCloseTo(d.r, 6);
      const onVerticalEdge = x2 === FIELD.x || x2 === FIELD.x + FIELD.width;
      expect(onVerticalEdge && y2 >= FIELD.y && y2 <= FIELD.y + FIELD.height, d.label).toBe(true);
    }
  });
});
