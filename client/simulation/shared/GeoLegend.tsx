import { memo } from 'react';

export interface LegendItem {
  color: string;
  label: string;
}

/** A row of colour swatches with their names, in the client's shared legend style. */
export const GeoLegend = memo(function GeoLegend({ items, label = '图例' }: { items: readonly LegendItem[]; label?: string }) {
  return (
    <ul className="geo-legend" aria-label={label}>
      {items.map((item) => (
        <li key={item.label} className="geo-legend-item">
          <span className="geo-legend-color" style={{ backgroundColor: item.color }} aria-hidden="true" />
          {item.label}
        </li>
      ))}
    </ul>
  );
});

export default GeoLegend;
