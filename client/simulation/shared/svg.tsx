import { memo, type ReactNode, type SVGProps } from 'react';
import { phaseDiscPoints, type LatticeStar, type RaySegment } from './model';

/** Three colour stops of a lit sphere: highlight, body, limb. */
export type SphereStops = readonly [string, string, string];

export const SUN_STOPS: SphereStops = ['#fff7ad', '#facc15', '#f97316'];
export const EARTH_STOPS: SphereStops = ['#93c5fd', '#0284c7', '#0f172a'];
export const MOON_STOPS: SphereStops = ['#f8fafc', '#cbd5e1', '#64748b'];

export interface SphereFillProps {
  id: string;
  stops: SphereStops;
  /** Where the highlight sits, as gradient centre and radius. */
  cx?: string;
  cy?: string;
  r?: string;
  /** Offset of the middle stop. */
  mid?: string;
}

/** A radial gradient that makes a disc look like a sphere lit from the upper left. */
export function SphereFill({ id, stops, cx = '38%', cy = '36%', r = '70%', mid = '55%' }: SphereFillProps) {
  return (
    <radialGradient id={id} cx={cx} cy={cy} r={r}>
      <stop offset="0%" stopColor={stops[0]} />
      <stop offset={mid} stopColor={stops[1]} />
      <stop offset="100%" stopColor={stops[2]} />
    </radialGradient>
  );
}

/** A soft glow: `color` at `opacity` from the centre out to `from`, fading to nothing at the rim. */
export function GlowFill({ id, color, opacity, from = '40%' }: { id: string; color: string; opacity: number; from?: string }) {
  return (
    <radialGradient id={id} cx="50%" cy="50%" r="50%">
      <stop offset={from} stopColor={color} stopOpacity={opacity} />
      <stop offset="100%" stopColor={color} stopOpacity={0} />
    </radialGradient>
  );
}

export interface ArrowMarkerProps {
  id: string;
  color: string;
  size?: number;
  /** Where along the head the line ends (0 = back, 10 = tip). */
  refX?: number;
}

/** A filled triangular arrow head that follows its line's direction. */
export function ArrowMarker({ id, color, size = 5, refX = 5 }: ArrowMarkerProps) {
  return (
    <marker id={id} viewBox="0 0 10 10" refX={refX} refY={5} markerWidth={size} markerHeight={size} orient="auto">
      <path d="M 0 0 L 10 5 L 0 10 Z" fill={color} />
    </marker>
  );
}

export interface HaloTextProps extends Omit<SVGProps<SVGTextElement>, 'stroke' | 'strokeWidth' | 'strokeOpacity' | 'paintOrder'> {
  /** Colour of the outline drawn under the letters. */
  halo: string;
  haloWidth?: number;
  haloOpacity?: number;
}

/** Text with an outline under its letters, so a label stays readable over lines and bright or dark areas. */
export function HaloText({ halo, haloWidth = 3, haloOpacity, children, ...text }: HaloTextProps) {
  return (
    <text {...text} stroke={halo} strokeWidth={haloWidth} strokeOpacity={haloOpacity} strokeLinejoin="round" paintOrder="stroke">
      {children}
    </text>
  );
}

/** Faint dots of a fixed star field; drawn once per visit. */
export const StarField = memo(function StarField({ stars, fill = '#ffffff' }: { stars: readonly LatticeStar[]; fill?: string }) {
  return (
    <g fill={fill}>
      {stars.map((s, k) => (
        <circle key={k} cx={s.x} cy={s.y} r={s.r} opacity={s.opacity} />
      ))}
    </g>
  );
});

export interface SunGlyphProps {
  x: number;
  y: number;
  r: number;
  /** Paint of the disc: a colour or a gradient reference. */
  fill: string;
  /** A soft halo behind the disc. */
  glow?: { r: number; fill: string };
  /** A faint ring round the disc, e.g. the corona. */
  ring?: number;
  rays?: readonly RaySegment[];
  rayColor?: string;
  /** "太阳" this far below the centre (0 writes it on the disc). */
  labelDy?: number;
  labelColor?: string;
  labelSize?: number;
  /** Declarative animations of the disc (a pulse). */
  children?: ReactNode;
}

/** The Sun: halo, rays, disc and label. */
export function SunGlyph({
  x,
  y,
  r,
  fill,
  glow,
  ring,
  rays,
  rayColor = '#fbbf24',
  labelDy,
  labelColor = '#fde68a',
  labelSize = 14,
  children,
}: SunGlyphProps) {
  return (
    <g transform={`translate(${x} ${y})`}>
      {glow ? <circle r={glow.r} fill={glow.fill} /> : null}
      {ring ? <circle r={ring} fill="none" stroke="#fde68a" strokeWidth={2} opacity={0.25} /> : null}
      {rays?.map((ray, i) => (
        <line key={i} x1={ray.x1} y1={ray.y1} x2={ray.x2} y2={ray.y2} stroke={rayColor} strokeWidth={3} strokeLinecap="round" opacity={0.85} />
      ))}
      <circle r={r} fill={fill}>
        {children}
      </circle>
      {labelDy !== undefined ? (
        <text y={labelDy} fill={labelColor} fontSize={labelSize} fontWeight={700} textAnchor="middle" dominantBaseline={labelDy === 0 ? 'central' : undefined}>
          太阳
        </text>
      ) : null}
    </g>
  );
}

/** Two green land patches on a small globe of radius r at the origin. */
export const LandPatches = memo(function LandPatches({ r }: { r: number }) {
  return (
    <g transform={`scale(${r / 29})`}>
      <path d="M -16 -10 C -8 -20 6 -16 8 -6 C 10 4 -2 6 -8 2 C -14 -2 -20 -4 -16 -10 Z" fill="#22c55e" opacity={0.85} />
      <path d="M 4 8 C 12 4 20 10 18 18 C 16 24 8 24 4 20 C 0 16 -2 12 4 8 Z" fill="#4ade80" opacity={0.8} />
    </g>
  );
});

/** The Moon at the origin: a grey sphere with two craters. */
export const MoonGlyph = memo(function MoonGlyph({ r, fill }: { r: number; fill: string }) {
  return (
    <>
      <circle r={r} fill={fill} />
      <circle cx={-0.32 * r} cy={-0.25 * r} r={0.2 * r} fill="#94a3b8" opacity={0.7} />
      <circle cx={0.3 * r} cy={0.3 * r} r={0.13 * r} fill="#94a3b8" opacity={0.7} />
    </>
  );
});

export interface SvgPanelProps {
  x: number;
  y: number;
  width: number;
  height: number;
  title: string;
  /** Centre the title over the panel instead of starting it at the left. */
  centred?: boolean;
  children?: ReactNode;
}

/** A dark rounded info panel inside a star-field picture, with a small title. */
export function SvgPanel({ x, y, width, height, title, centred = false, children }: SvgPanelProps) {
  return (
    <g transform={`translate(${x} ${y})`}>
      <rect width={width} height={height} rx={14} fill="#0f172a" fillOpacity={0.88} stroke="#334155" />
      <text
        x={centred ? width / 2 : 14}
        y={24}
        fill="#cbd5e1"
        fontSize={13}
        fontWeight={600}
        textAnchor={centred ? 'middle' : undefined}
      >
        {title}
      </text>
      {children}
    </g>
  );
}

export interface PhasePanelProps {
  x: number;
  y: number;
  width: number;
  height: number;
  /** Phase angle ψ: 0 new moon, π full moon. */
  psi: number;
  name: string;
  /** Paint of the lit part, the Moon's gradient. */
  moonFill: string;
}

/** The Moon's phase as seen from the Earth: the lit part over a dark disc of radius 50, and the phase name. */
export function PhasePanel({ x, y, width, height, psi, name, moonFill }: PhasePanelProps) {
  const cx = width / 2;
  const cy = height / 2 + 4;
  return (
    <SvgPanel x={x} y={y} width={width} height={height} title="从地球看到的月相" centred>
      <circle cx={cx} cy={cy} r={50} fill="#1e293b" stroke="#475569" />
      <polygon points={phaseDiscPoints(psi, cx, cy)} fill={moonFill} />
      <text x={cx} y={height - 14} fill="#f8fafc" fontSize={22} fontWeight={800} textAnchor="middle">
        {name}
      </text>
    </SvgPanel>
  );
}
