import type { ComponentType, ReactNode } from 'react';
import { useParams } from 'react-router-dom';
import { framedView } from '../shared/SceneFrame';
import type { FrameTexts } from '../shared/model';
import { LabCard, LabHeader, LabScene, Pulse } from '../shared/lab';
import type { GalleryHeader, IndicatorPanel } from './galleryModel';

export function Label({ x, y, children, fill = '#e2e8f0', size = 15 }: { x: number; y: number; children: ReactNode; fill?: string; size?: number }) {
  return (
    <text x={x} y={y} fontSize={size} fontWeight={800} fill={fill} textAnchor="middle">
      {children}
    </text>
  );
}

/** Fixed indicator bars that pulse between a lower and their full length: an illustration, not a computation. */
export function Indicators({ panel }: { panel: IndicatorPanel }) {
  const originX = panel.box ? panel.x + 14 : panel.x;
  const firstY = panel.box ? panel.y + 36 : panel.y;
  return (
    <g>
      {panel.box ? <rect x={panel.x} y={panel.y} width={panel.box.width} height={panel.box.height} rx={16} fill="#020617" fillOpacity={0.7} stroke="#334155" /> : null}
      {panel.rows.map((row, k) => {
        // Rows stand one under another, or side by side along a strip.
        const y = panel.across ? panel.y + (panel.box ? panel.box.height / 2 - 4 : 0) : firstY + k * panel.gap;
        const rowX = panel.across ? panel.x + 30 + panel.gap * k : panel.x;
        const barX = rowX + panel.barX;
        const labelX = panel.across ? rowX : originX;
        return (
          <g key={row.label}>
            <text x={labelX} y={y + 8} fontSize={12} fontWeight={700} fill="#cbd5e1">
              {row.label}
            </text>
            <rect x={barX} y={y} width={panel.track} height={panel.height ?? 9} rx={5} fill="#1e293b" />
            <rect x={barX} y={y} width={row.full} height={panel.height ?? 9} rx={5} fill={row.color}>
              <Pulse attr="width" from={row.full} to={row.low} dur={2 + panel.step * k} />
            </rect>
          </g>
        );
      })}
    </g>
  );
}


/** A dark scene card of a gallery view: the lab header over a 920 × 430 scene. */
export function GalleryCard({ id, header, children }: { id: string; header: GalleryHeader; children: ReactNode }) {
  return (
    <div data-scene={id}>
      <LabCard tone={header.tone} header={<LabHeader label={header.badge} title={header.title} subtitle={header.subtitle} tone={header.tone} />}>
        <LabScene
          background={header.background}
          label={header.title}
          backdrop={
            header.glow ? (
              <>
                <defs>
                  <radialGradient id={`glow-${id}`} cx={`${header.glow.x}%`} cy={`${header.glow.y}%`} r="55%">
                    <stop offset="0%" stopColor={header.glow.color} />
                    <stop offset="100%" stopColor="transparent" />
                  </radialGradient>
                </defs>
                <rect width={920} height={430} fill={`url(#glow-${id})`} />
              </>
            ) : undefined
          }
        >
          {children}
        </LabScene>
      </LabCard>
    </div>
  );
}

/**
 * A gallery view: one scene card per knowledge id, picked from the route. A
 * bare scene is the whole view; the others show the wrapped scene in the frame.
 */
export function galleryView<K extends string>(options: {
  name: string;
  frame: FrameTexts;
  headers: Readonly<Record<K, GalleryHeader>>;
  drawings: Readonly<Record<K, ComponentType>>;
  sceneFor: (knowledgeId: string) => { scene: K; bare: boolean };
  wrapped: K;
}) {
  const { name, frame, headers, drawings, sceneFor, wrapped } = options;
  function SceneCard({ scene }: { scene: K }) {
    const Draw: ComponentType = drawings[scene];
    return (
      <GalleryCard id={scene} header={headers[scene]}>
        <Draw />
      </GalleryCard>
    );
  }
  const Framed = framedView(name, frame, function WrappedScene() {
    return <SceneCard scene={wrapped} />;
  });
  return function GalleryView() {
    const { knowledgeId = '' } = useParams();
    const { scene, bare } = sceneFor(knowledgeId);
    return bare ? <SceneCard scene={scene} /> : <Framed />;
  };
}
