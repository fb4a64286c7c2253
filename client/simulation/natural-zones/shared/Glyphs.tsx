import { memo } from 'react';
import type { BeltId } from './belts';

interface GlyphProps {
  belt: BeltId | 'meadow' | 'cold-desert' | 'snow';
  /** Foot of the plant on the ground, in screen units. */
  x: number;
  y: number;
  /** Height of a tall tree. */
  size: number;
}

/** A small picture of a belt's vegetation standing on the ground at (x, y). */
export const BeltGlyph = memo(function BeltGlyph({ belt, x, y, size: s }: GlyphProps) {
  switch (belt) {
    case 'rainforest':
      return (
        <g>
          <rect x={x - s * 0.05} y={y - s * 0.7} width={s * 0.1} height={s * 0.7} fill="#5b3a1e" />
          <ellipse cx={x} cy={y - s * 0.8} rx={s * 0.34} ry={s * 0.26} fill="#166534" />
          <ellipse cx={x - s * 0.2} cy={y - s * 0.6} rx={s * 0.2} ry={s * 0.16} fill="#15803d" />
        </g>
      );
    case 'subtropical-evergreen':
      return (
        <g>
          <rect x={x - s * 0.04} y={y - s * 0.5} width={s * 0.08} height={s * 0.5} fill="#5b3a1e" />
          <circle cx={x} cy={y - s * 0.62} r={s * 0.26} fill="#2f7d32" />
        </g>
      );
    case 'temperate-deciduous':
      return (
        <g>
          <rect x={x - s * 0.04} y={y - s * 0.45} width={s * 0.08} height={s * 0.45} fill="#6b4423" />
          <circle cx={x} cy={y - s * 0.56} r={s * 0.24} fill="#65a30d" />
        </g>
      );
    case 'sclerophyll':
      return (
        <g>
          <rect x={x - s * 0.03} y={y - s * 0.3} width={s * 0.06} height={s * 0.3} fill="#6b4423" />
          <ellipse cx={x} cy={y - s * 0.36} rx={s * 0.2} ry={s * 0.13} fill="#5f7a3a" />
        </g>
      );
    case 'savanna':
      return (
        <g>
          <rect x={x - s * 0.03} y={y - s * 0.45} width={s * 0.06} height={s * 0.45} fill="#6b4423" />
          <ellipse cx={x} cy={y - s * 0.48} rx={s * 0.3} ry={s * 0.08} fill="#4d7c0f" />
          <path d={`M ${x - s * 0.4} ${y} l ${s * 0.05} ${-s * 0.14} l ${s * 0.05} ${s * 0.14} l ${s * 0.05} ${-s * 0.12} l ${s * 0.05} ${s * 0.12}`} stroke="#84a31c" strokeWidth={1.5} fill="none" />
        </g>
      );
    case 'temperate-steppe':
    case 'meadow':
      return (
        <path
          d={`M ${x - s * 0.15} ${y} l ${s * 0.05} ${-s * 0.18} l ${s * 0.05} ${s * 0.18} l ${s * 0.05} ${-s * 0.22} l ${s * 0.05} ${s * 0.22} l ${s * 0.05} ${-s * 0.16} l ${s * 0.05} ${s * 0.16}`}
          stroke={belt === 'meadow' ? '#4d7c0f' : '#8a8a1e'}
          strokeWidth={1.6}
          fill="none"
        />
      );
    case 'tropical-desert':
    case 'temperate-desert':
      return (
        <g>
          <path d={`M ${x} ${y} v ${-s * 0.3} M ${x} ${y - s * 0.18} h ${-s * 0.08} v ${-s * 0.08} M ${x} ${y - s * 0.14} h ${s * 0.08} v ${-s * 0.1}`} stroke="#6b7f2a" strokeWidth={2} strokeLinecap="round" fill="none" />
          <circle cx={x + s * 0.25} cy={y - 2} r={s * 0.05} fill="#8a7a3a" />
        </g>
      );
    case 'taiga':
      return (
        <g>
          <rect x={x - s * 0.03} y={y - s * 0.12} width={s * 0.06} height={s * 0.12} fill="#4a3520" />
          <path d={`M ${x} ${y - s * 0.75} L ${x + s * 0.17} ${y - s * 0.1} L ${x - s * 0.17} ${y - s * 0.1} Z`} fill="#14532d" />
        </g>
      );
    case 'tundra':
      return (
        <g fill="#6b8f71">
          <ellipse cx={x - s * 0.1} cy={y - 2} rx={s * 0.08} ry={s * 0.05} />
          <ellipse cx={x + s * 0.08} cy={y - 2} rx={s * 0.06} ry={s * 0.04} />
        </g>
      );
    case 'cold-desert':
      return (
        <g fill="#8b8b8b">
          <circle cx={x - s * 0.1} cy={y - 2} r={s * 0.04} />
          <circle cx={x + s * 0.1} cy={y - 3} r={s * 0.05} />
        </g>
      );
    case 'ice':
    case 'snow':
      return null;
  }
});
