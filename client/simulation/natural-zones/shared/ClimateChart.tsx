import { CartesianGrid, ReferenceArea, ReferenceDot, ScatterChart, XAxis, YAxis } from 'recharts';
import { ChartBox } from '../../shared/ChartBox';
import { CHART_GRID, CHART_INITIAL_SIZE, chartAxis } from '../../shared/chartTheme';

export interface ChartField {
  key: string;
  t1: number;
  t2: number;
  p1: number;
  p2: number;
  colour: string;
  selected: boolean;
}

interface ClimateChartProps {
  fields: readonly ChartField[];
  temperature: { min: number; max: number };
  precipitation: { min: number; max: number };
  point: { t: number; p: number };
  height: number;
  fontSize: number;
}

/** Annual mean temperature across, annual precipitation up; coloured fields and the learner's point. */
export function ClimateChart({ fields, temperature, precipitation, point, height, fontSize }: ClimateChartProps) {
  const axis = chartAxis(fontSize);
  return (
    <div style={{ height }} data-testid="climate-chart">
      <ChartBox height={height} initialDimension={CHART_INITIAL_SIZE}>
        <ScatterChart margin={{ top: 8, right: 12, bottom: 22, left: 8 }}>
          <CartesianGrid {...CHART_GRID} />
          <XAxis
            type="number"
            dataKey="t"
            domain={[temperature.min, temperature.max]}
            ticks={tickList(temperature.min, temperature.max, 10)}
            allowDataOverflow
            {...axis}
            label={{ value: '年均温（°C）', position: 'insideBottom', offset: -14, fontSize, fill: 'var(--text-secondary)' }}
          />
          <YAxis
            type="number"
            dataKey="p"
            domain={[precipitation.min, precipitation.max]}
            ticks={tickList(precipitation.min, precipitation.max, 500)}
            allowDataOverflow
            width={fontSize * 4 + 8}
            {...axis}
            label={{ value: '年降水量（mm）', angle: -90, position: 'insideLeft', offset: 4, dy: 48, fontSize, fill: 'var(--text-secondary)' }}
          />
          {fields.map((f) => (
            <ReferenceArea
              key={f.key}
              x1={f.t1}
              x2={f.t2}
              y1={f.p1}
              y2={f.p2}
              fill={f.colour}
              fillOpacity={f.selected ? 0.95 : 0.55}
              stroke={f.selected ? '#0f172a' : 'none'}
              strokeWidth={f.selected ? 2 : 0}
              ifOverflow="hidden"
            />
          ))}
          <ReferenceDot x={point.t} y={point.p} r={9} fill="#dc2626" stroke="#ffffff" strokeWidth={3} ifOverflow="extendDomain" />
        </ScatterChart>
      </ChartBox>
    </div>
  );
}

function tickList(min: number, max: number, step: number): number[] {
  const out: number[] = [];
  for (let v = Math.ceil(min / step) * step; v <= max; v += step) out.push(v);
  return out;
}
