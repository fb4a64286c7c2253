import { memo, useMemo, useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { LAYOUT_FRAME, REGION, TERRAINS, TOWNS, elevation, network, summarise, townSize, valleyY, type Link, type TerrainKey } from './model';

export const TransportLayoutSimulation = framedView('TransportLayoutSimulation', LAYOUT_FRAME, TransportLayoutContent);
export default TransportLayoutSimulation;

/** Model → view: 24 px per km, north up. */
const PX = 24;
const W = REGION.width * PX;
const H = REGION.height * PX;
const vx = (x: number) => x * PX;
const vy = (y: number) => (REGION.height - y) * PX;

function TransportLayoutContent() {
  const [terrain, setTerrain] = useState<TerrainKey>('mountain');
  const [demand, setDemand] = useState(30);
  const links = useMemo(() => network(terrain, demand), [terrain, demand]);
  const summary = summarise(links);
  return (
    <>
      <ChoiceButtons label="地形" choices={TERRAINS.map((t) => ({ key: t.key, label: t.name, detail: t.detail }))} value={terrain} onChange={setTerrain} className="grid grid-cols-2 gap-2" />
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full rounded-xl" role="img" aria-label="地形与交通线路布局图">
          <Relief terrain={terrain} />
          <Lines links={links} />
          <Towns terrain={terrain} links={links} />
        </svg>
      </div>
      <div className="control-panel">
        <SliderControl label="运输需求（经济发展水平，指数）" min={0} max={100} step={10} value={demand} display={`${demand}/100`} onChange={setDemand} />
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Card title="线路总长" value={formatFixed(summary.lengthKm)} unit="km" testId="line-length" />
        <Card title="曲折系数（线长/直线距离）" value={formatFixed(summary.detour, 2)} testId="detour" />
        <Card title="最大坡度" value={formatFixed(summary.maxGrade)} unit="‰" testId="max-grade" />
        <Card title="造价指数（平原线路每千米 = 1）" value={formatFixed(summary.cost)} testId="cost" />
      </div>
      <p className="text-sm text-[var(--text-secondary)]">
        观察：平原上线路近乎直线，以中心城为枢纽呈放射状、网状；山区线路沿河谷延伸、绕开陡坡，曲折系数和造价都更高。运输需求增大时新线加入，通线多的城镇（圆越大）区位改善、规模扩大。
      </p>
    </>
  );
}

function Card({ title, value, unit, testId }: { title: string; value: string; unit?: string; testId: string }) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span>
        <span className="info-card-value" data-testid={testId}>
          {value}
        </span>
        {unit ? <span className="info-card-unit">{unit}</span> : null}
      </span>
    </div>
  );
}

/** Layer tints: green lowlands through yellow to brown peaks. */
function tint(h: number): string {
  const t = Math.max(0, Math.min(1, (h - 40) / 1500));
  if (t < 0.33) return `hsl(${110 - 40 * (t / 0.33)} 45% ${72 - 6 * (t / 0.33)}%)`;
  return `hsl(${70 - 45 * ((t - 0.33) / 0.67)} ${45 + 10 * ((t - 0.33) / 0.67)}% ${66 - 28 * ((t - 0.33) / 0.67)}%)`;
}

const Relief = memo(function Relief({ terrain }: { terrain: TerrainKey }) {
  const cells = [];
  for (let y = 0; y <= REGION.height; y += 1) {
    for (let x = 0; x <= REGION.width; x += 1) {
      cells.push(<rect key={`${x},${y}`} x={vx(x) - PX / 2} y={vy(y) - PX / 2} width={PX + 0.5} height={PX + 0.5} fill={tint(elevation(terrain, x, y))} />);
    }
  }
  const river =
    terrain === 'mountain'
      ? Array.from({ length: 81 }, (_, k) => `${k ? 'L' : 'M'}${vx(k / 2).toFixed(1)} ${vy(valleyY(k / 2)).toFixed(1)}`).join(' ')
      : null;
  return (
    <g data-testid="relief" data-terrain={terrain}>
      {cells}
      {river ? <path d={river} fill="none" stroke="#3b82f6" strokeWidth={5} opacity={0.8} /> : null}
    </g>
  );
});

function Lines({ links }: { links: readonly Link[] }) {
  return (
    <g fill="none" strokeLinejoin="round" strokeLinecap="round" data-testid="lines">
      {links.map((l) => {
        const d = l.path.map((p, k) => `${k ? 'L' : 'M'}${vx(p.x)} ${vy(p.y)}`).join(' ');
        return (
          <g key={`${l.from}-${l.to}`}>
            <path d={d} stroke="#fff" strokeWidth={10} />
            <path d={d} stroke="#b91c1c" strokeWidth={6} />
          </g>
        );
      })}
    </g>
  );
}

function Towns({ terrain, links }: { terrain: TerrainKey; links: readonly Link[] }) {
  return (
    <g>
      {TOWNS[terrain].map((t, i) => {
        const r = 6 + Math.sqrt(townSize(t, i, links)) * 1.6;
        const right = t.x < REGION.width - 6;
        return (
          <g key={t.name} data-testid="town">
            <circle cx={vx(t.x)} cy={vy(t.y)} r={r} fill="#fef3c7" stroke="#0f172a" strokeWidth={3} />
            <text
              x={t.labelBelow ? vx(t.x) : vx(t.x) + (right ? r + 6 : -r - 6)}
              y={t.labelBelow ? vy(t.y) + r + 22 : vy(t.y) - r}
              textAnchor={t.labelBelow ? 'middle' : right ? 'start' : 'end'}
              dominantBaseline={t.labelBelow ? 'hanging' : undefined}
              fontSize={20}
              fontWeight={700}
              fill="#0f172a"
              stroke="#fff"
              strokeWidth={5}
              paintOrder="stroke"
              className="max-sm:text-[34px]"
            >
              {t.name}
            </text>
          </g>
        );
      })}
    </g>
  );
}
