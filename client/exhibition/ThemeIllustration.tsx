import { useEffect, useRef } from 'react';
import { useReducedMotion } from 'framer-motion';
import { useInViewport } from '../lib/useInViewport';
import { themeFor, type ThemeScene } from './exhibitionModel';

/** The river's start point and then the control and end points of its curves. */
const RIVER_POINTS: ReadonlyArray<[number, number]> = [
  [150, -10],
  [112, 50],
  [236, 86],
  [190, 136],
  [150, 206],
  [268, 216],
  [450, 236],
  [530, 300],
];

/** River outline with its first point moved by `firstDy` and every later point by `restDy`. */
export function riverPath(firstDy: number, restDy: number): string {
  const p = RIVER_POINTS.map(([x, y], i) => `${x} ${y + (i === 0 ? firstDy : restDy)}`);
  return `M${p[0]} C${p[1]}, ${p[2]}, ${p[3]} S${p[4]}, ${p[5]} S${p[6]}, ${p[7]}`;
}

function River({ animate }: { animate: boolean }) {
  const still = riverPath(0, 0);
  const moved = riverPath(-6, 6);
  const values = `${still};${moved};${still}`;
  return (
    <>
      <circle cx="78" cy="64" r="34" fill="#7dd3fc" opacity="0.35" />
      <path d="M0 150 Q 90 70 190 120 T 380 100 T 520 130 L520 300 L0 300 Z" fill="#22c55e" opacity="0.22" />
      <path d="M0 210 Q 130 150 250 200 T 520 190 L520 300 L0 300 Z" fill="#16a34a" opacity="0.25" />
      <path d={still} fill="none" stroke="#0284c7" strokeWidth="18" strokeLinecap="round" opacity="0.85">
        {animate && <animate attributeName="d" dur="6s" repeatCount="indefinite" values={values} />}
      </path>
      <path d={still} fill="none" stroke="#e0f2fe" strokeWidth="3" strokeLinecap="round" opacity="0.7" strokeDasharray="14 10">
        {animate && <animate attributeName="d" dur="6s" repeatCount="indefinite" values={values} />}
      </path>
    </>
  );
}

const BUILDINGS: ReadonlyArray<[number, number, number]> = [
  [40, 70, 120],
  [130, 60, 170],
  [210, 80, 95],
  [310, 56, 150],
  [390, 84, 125],
];

function City({ animate }: { animate: boolean }) {
  return (
    <>
      <rect x="0" y="232" width="520" height="68" fill="#94a3b8" opacity="0.45" />
      {BUILDINGS.map(([x, w, h], i) => (
        <g key={x}>
          <rect x={x} y={232 - h} width={w} height={h} rx="4" fill={i % 2 ? '#64748b' : '#475569'} opacity="0.8" />
          {Array.from({ length: Math.floor(h / 30) }, (_, r) => (
            <rect key={r} x={x + 10} y={232 - h + 12 + r * 30} width={w - 20} height="8" rx="2" fill="#e2e8f0" opacity="0.35" />
          ))}
        </g>
      ))}
      <path d="M0 258 Q 130 250 260 258 T 520 256" fill="none" stroke="#0ea5e9" strokeWidth="12" strokeLinecap="round" opacity="0.85">
        {animate && <animateTransform attributeName="transform" type="translate" dur="4s" repeatCount="indefinite" values="0 0; 10 2; 0 0" />}
      </path>
      {Array.from({ length: 18 }, (_, k) => {
        const x = 14 + k * 29;
        const y = 12 + (k % 3) * 18;
        return (
          <line key={k} x1={x} y1={y} x2={x - 8} y2={y + 22} stroke="#38bdf8" strokeWidth="2.5" strokeLinecap="round" opacity="0.35">
            {animate && (
              <animate attributeName="opacity" values="0.25;0.5;0.25" dur={`${2 + 0.3 * k}s`} begin={`${0.2 * k}s`} repeatCount="indefinite" />
            )}
          </line>
        );
      })}
    </>
  );
}

function Warming({ animate }: { animate: boolean }) {
  return (
    <>
      <circle cx="86" cy="72" r="34" fill="#facc15" opacity="0.9">
        {animate && <animate attributeName="r" values="34;38;34" dur="3s" repeatCount="indefinite" />}
      </circle>
      <path d="M120 240 L250 92 L330 170 L390 120 L500 240 Z" fill="#94a3b8" opacity="0.7" />
      <path d="M226 120 L250 92 L276 118 L262 126 L250 116 L238 128 Z" fill="#ffffff" />
      <path d="M370 142 L390 120 L410 140 L398 146 L390 138 L380 148 Z" fill="#ffffff" opacity="0.9" />
      <rect x="0" y="236" width="520" height="64" fill="#38bdf8" opacity="0.35" />
      <path d="M150 70 q 10 -10 20 0 t 20 0 t 20 0" fill="none" stroke="#ef4444" strokeWidth="4" strokeLinecap="round" opacity="0.6">
        {animate && <animate attributeName="opacity" values="0.5;0.8;0.5" dur="2.5s" repeatCount="indefinite" />}
      </path>
      <path d="M170 100 q 10 -10 20 0 t 20 0 t 20 0" fill="none" stroke="#ef4444" strokeWidth="4" strokeLinecap="round" opacity="0.6">
        {animate && <animate attributeName="opacity" values="0.5;0.8;0.5" dur="3s" begin="0.5s" repeatCount="indefinite" />}
      </path>
    </>
  );
}

function Sand({ animate }: { animate: boolean }) {
  return (
    <>
      <path d="M0 200 Q 120 140 240 190 T 520 170 L520 300 L0 300 Z" fill="#fb923c" opacity="0.55" />
      <path d="M0 246 Q 150 196 300 240 T 520 226 L520 300 L0 300 Z" fill="#fde68a" opacity="0.9" />
      <path d="M40 80 Q 160 50 280 86 T 500 70" fill="none" stroke="#92400e" strokeWidth="4" strokeLinecap="round" opacity="0.5" strokeDasharray="40 14">
        {animate && <animateTransform attributeName="transform" type="translate" dur="8s" repeatCount="indefinite" values="0 0; 14 6; 0 0" />}
      </path>
      {animate ? (
        <circle cx="122" cy="190" r="40" fill="#f59e0b" opacity="0.3">
          <animate attributeName="cx" values="122;128;122" dur="5s" repeatCount="indefinite" />
          <animate attributeName="cy" values="190;196;190" dur="5s" repeatCount="indefinite" />
        </circle>
      ) : (
        <circle cx="300" cy="174" r="40" fill="#f59e0b" opacity="0.3" />
      )}
    </>
  );
}

const SCENES: Record<ThemeScene, (props: { animate: boolean }) => JSX.Element> = { river: River, city: City, warming: Warming, sand: Sand };

/**
 * A route's theme picture. `large` (the hall cards) sets the moving parts in
 * motion; they hold still off screen and when the user asks for reduced motion.
 */
export function ThemeIllustration({ routeId, large = false, className = '' }: { routeId: string; large?: boolean; className?: string }) {
  const reduced = useReducedMotion();
  const ref = useRef<SVGSVGElement>(null);
  const shown = useInViewport(ref);
  const animate = large && !reduced;
  const scene = themeFor(routeId).scene;
  const Scene = SCENES[scene];

  useEffect(() => {
    const svg = ref.current;
    if (!animate || !svg || typeof svg.pauseAnimations !== 'function') return;
    if (shown) svg.unpauseAnimations();
    else svg.pauseAnimations();
  }, [animate, shown]);

  return (
    <svg
      ref={ref}
      viewBox="0 0 520 300"
      preserveAspectRatio="none"
      className={`h-full w-full ${className}`}
      aria-hidden="true"
      data-scene={scene}
    >
      <Scene animate={animate} />
    </svg>
  );
}
