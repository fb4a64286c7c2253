import { memo, useCallback, useState } from 'react';
import { framedView } from '../../shared/SceneFrame';
import { GeoLegend, type LegendItem } from '../../shared/GeoLegend';
import { KeyPointList } from '../../shared/KeyPointList';
import { TintedChoice } from '../../shared/TintedChoice';
import {
  ATMOSPHERE_FRAME,
  ATMOSPHERE_KEY_POINTS,
  LAYERS,
  PLANE,
  layerById,
  profileDots,
  profilePolyline,
  toggleLayer,
  type AtmosphereLayer,
  type LayerId,
} from './model';

// The diagram sits on a pale sky in both themes, so its text keeps dark slate tones.
// Narrow screens scroll the diagram sideways rather than shrink its labels.
const DIAGRAM_STYLE = { minWidth: 600 } as const;
const INK = '#0f172a';
const INK_SECONDARY = '#334155';
const INK_TERTIARY = '#475569';
const BOUNDARY = '#94a3b8';

const LEGEND: readonly LegendItem[] = [
  ...LAYERS.map((l) => ({ color: l.color, label: l.name })),
  { color: '#ef4444', label: '温度曲线' },
];

const PROFILE_POINTS = profilePolyline();
const PROFILE_DOTS = profileDots();

/** Where each dot's temperature is written, clear of the curve and the layer names. */
const DOT_LABEL_PLACES = [
  { dx: 8, dy: -6, anchor: 'start' },
  { dx: -8, dy: -4, anchor: 'end' },
  { dx: 8, dy: -4, anchor: 'start' },
  { dx: -8, dy: 12, anchor: 'end' },
  { dx: 8, dy: 4, anchor: 'start' },
] as const;

export const AtmosphereStructureSimulation = framedView(
  'AtmosphereStructureSimulation',
  ATMOSPHERE_FRAME,
  AtmosphereStructureScene,
);

export default AtmosphereStructureSimulation;

function AtmosphereStructureScene() {
  const [selected, setSelected] = useState<LayerId | null>(null);
  const select = useCallback((id: LayerId) => setSelected((s) => toggleLayer(s, id)), []);
  const layer = selected ? layerById(selected) : null;

  return (
    <>
      <div className="flex sm:min-h-[400px] items-center overflow-x-auto rounded-2xl bg-gradient-to-b from-sky-100 via-cyan-50 to-indigo-100 p-2">
        <svg viewBox="0 0 600 350" className="mx-auto h-auto w-full max-w-3xl" style={DIAGRAM_STYLE} role="img" aria-label="大气垂直分层与温度变化示意图">
          <rect x={50} y={280} width={500} height={50} rx={10} fill="#22c55e" />
          <text x={300} y={310} textAnchor="middle" fill="#064e3b" fontSize={14} fontWeight={800}>
            地球表面
          </text>
          {LAYERS.map((l, i) => (
            <LayerBand key={l.id} layer={l} selected={l.id === selected} top={i === LAYERS.length - 1} onSelect={select} />
          ))}
          <DiagramOverlay />
        </svg>
      </div>

      <div className="grid grid-cols-2 gap-2 md:grid-cols-4" role="group" aria-label="选择大气层">
        {LAYERS.map((l) => (
          <TintedChoice key={l.id} color={l.color} alpha="40" selected={l.id === selected} onSelect={() => select(l.id)}>
            <span className="block text-sm font-bold">{l.name}</span>
            <span className="block text-xs text-[var(--text-secondary)]">{l.height}</span>
          </TintedChoice>
        ))}
      </div>

      {layer ? <LayerCard layer={layer} /> : null}

      <GeoLegend items={LEGEND} />
      <KeyPointList items={ATMOSPHERE_KEY_POINTS} />
    </>
  );
}

interface LayerBandProps {
  layer: AtmosphereLayer;
  selected: boolean;
  /** The top layer has no boundary line above it. */
  top: boolean;
  onSelect: (id: LayerId) => void;
}

const LayerBand = memo(function LayerBand({ layer, selected, top, onSelect }: LayerBandProps) {
  const middle = (layer.yBottom + layer.yTop) / 2;
  return (
    <g>
      <rect
        data-layer={layer.id}
        x={50}
        y={layer.yTop}
        width={500}
        height={layer.yBottom - layer.yTop}
        fill={layer.color}
        style={{ opacity: selected ? 0.6 : 0.3, transition: 'opacity 0.3s ease', cursor: 'pointer' }}
        onClick={() => onSelect(layer.id)}
      />
      <text x={70} y={middle + 5} fill={INK} fontSize={14} fontWeight={700} pointerEvents="none">
        {layer.name}
      </text>
      <text x={530} y={middle + 5} textAnchor="end" fill={INK_SECONDARY} fontSize={12} pointerEvents="none">
        {layer.height}
      </text>
      {top ? null : (
        <line x1={50} y1={layer.yTop} x2={550} y2={layer.yTop} stroke={BOUNDARY} strokeWidth={2} strokeDasharray="5,5" pointerEvents="none" />
      )}
    </g>
  );
});

/** The curve, the ozone layer and the symbols: fixed, and transparent to clicks so the bands below stay selectable. */
const DiagramOverlay = memo(function DiagramOverlay() {
  return (
    <g pointerEvents="none">
      <text x={300} y={20} textAnchor="middle" fill={INK_SECONDARY} fontSize={12}>
        温度变化曲线
      </text>
      <rect x={285} y={170} width={100} height={30} rx={5} fill="#fbbf24" opacity={0.5} />
      <text x={335} y={190} textAnchor="middle" fill={INK} fontSize={11}>
        臭氧层
      </text>
      <polyline points={PROFILE_POINTS} fill="none" stroke="#ef4444" strokeWidth={3} strokeLinecap="round" strokeLinejoin="round" />
      {PROFILE_DOTS.map((d, i) => {
        const place = DOT_LABEL_PLACES[i];
        return (
          <g key={d.label}>
            <circle cx={d.x} cy={d.y} r={4} fill="#ef4444" />
            <text x={d.x + place.dx} y={d.y + place.dy} textAnchor={place.anchor} fill="#b91c1c" fontSize={10} fontWeight={600}>
              {d.label}
            </text>
          </g>
        );
      })}
      <text x={PLANE.x} y={PLANE.y} fontSize={18} textAnchor="middle" dominantBaseline="central">
        ✈️
      </text>
      {/* Below the tropopause line, so the line does not strike it through. */}
      <text x={PLANE.x + 14} y={PLANE.y + 12} fill={INK_TERTIARY} fontSize={12} dominantBaseline="central">
        民航飞机 10-12km
      </text>
      <text x={120} y={250} fontSize={24}>
        ☁️
      </text>
      <text x={380} y={260} fontSize={20}>
        🌧️
      </text>
      <text x={250} y={58} fontSize={16}>
        🌌
      </text>
      <text x={270} y={58} fill={INK_TERTIARY} fontSize={10}>
        极光
      </text>
    </g>
  );
});

function LayerCard({ layer }: { layer: AtmosphereLayer }) {
  return (
    <section
      className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 text-[var(--text-primary)]"
      style={{ borderLeft: `4px solid ${layer.color}` }}
      aria-live="polite"
    >
      <h3 className="text-base font-bold">{layer.name}</h3>
      <p className="mt-2 text-sm text-[var(--text-secondary)]">
        高度范围：<span className="font-semibold text-[var(--text-primary)]">{layer.height}</span>
      </p>
      <p className="mt-1 text-sm text-[var(--text-secondary)]">
        温度变化：<span className="font-semibold text-[var(--text-primary)]">{layer.trend}</span>
      </p>
      <p className="mt-2 text-sm text-[var(--text-secondary)]">主要特征：</p>
      <ul className="mt-1 space-y-1">
        {layer.features.map((f) => (
          <li key={f} className="flex items-center gap-2 text-sm">
            <span className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ backgroundColor: layer.color }} aria-hidden="true" />
            {f}
          </li>
        ))}
      </ul>
    </section>
  );
}
