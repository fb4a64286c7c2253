import { afterEach, describe, expect, it, vi } from 'vitest';
import { cloneElement, type ReactElement } from 'react';
import { act, render, screen } from '@testing-library/react';
import { awaitFirstPaint, markFirstPaint } from '../../lib/firstPaint';
import { ChartBox } from './ChartBox';

// jsdom measures nothing: the container hands its chart a fixed size.
vi.mock('recharts', () => ({
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 192 } as object),
}));

afterEach(() => markFirstPaint());

function Chart({ width, height }: { width?: number; height?: number }) {
  return <div data-testid="chart">{`${width}×${height}`}</div>;
}

describe('ChartBox', () => {
  it('holds the chart\'s place until the first screen is painted, then draws it', () => {
    awaitFirstPaint();
    const { container } = render(
      <ChartBox height={192} initialDimension={{ width: 480, height: 192 }}>
        <Chart />
      </ChartBox>,
    );
    expect(screen.queryByTestId('chart')).toBeNull();
    expect((container.firstChild as HTMLElement).style.height).toBe('192px');
    act(() => markFirstPaint());
    expect(screen.getByTestId('chart')).toHaveTextContent('480×192');
  });
});
