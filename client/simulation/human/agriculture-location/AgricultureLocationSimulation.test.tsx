import { describe, expect, it } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import AgricultureLocationSimulation from './AgricultureLocationSimulation';
import { CLOUD, FACTOR_DISCS, FIELD, RAIN, RAIN_FALL, SUN } from './model';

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

  it('keeps the sun and the rain clear of the factor discs, their lines and the field', () => {
    // Distance from point p to segment ab.
    const toSegment = (px: number, py: number, [ax, ay, bx, by]: readonly number[]) => {
      const t = Math.max(0, Math.min(1, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)));
      return Math.hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay)));
    };
    for (const d of FACTOR_DISCS) {
      expect(Math.hypot(SUN.x - d.x, SUN.y - d.y), d.label).toBeGreaterThan(SUN.r + d.r);
      expect(toSegment(SUN.x, SUN.y, d.line), d.label).toBeGreaterThan(SUN.r);
      expect(Math.abs(CLOUD.x - d.x), d.label).toBeGreaterThan(CLOUD.width / 2 + d.r);
      for (const l of RAIN) {
        // The streak over the whole of its fall.
        for (const y of [l.y1, l.y2 + RAIN_FALL]) expect(toSegment(l.x1, y, d.line), d.label).toBeGreaterThan(3);
      }
    }
    expect(SUN.y + SUN.r).toBeLessThan(FIELD.y);
    for (const l of RAIN) expect(l.y2 + RAIN_FALL).toBeLessThan(FIELD.y);
  });
});
