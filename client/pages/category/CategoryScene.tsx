import type { CategoryScene as Scene } from './categoryModel';

function Earth() {
  return (
    <>
      <defs>
        <radialGradient id="category-scene-globe" cx="42%" cy="38%" r="62%">
          <stop offset="0%" stopColor="#a5f3fc" />
          <stop offset="55%" stopColor="#06b6d4" />
          <stop offset="100%" stopColor="#0e7490" />
        </radialGradient>
      </defs>
      <path d="M-20 190 Q 300 60 620 170" fill="none" stroke="#22d3ee" strokeWidth="2" opacity="0.5" />
      <path d="M-20 205 Q 300 100 620 200" fill="none" stroke="#2dd4bf" strokeWidth="2" opacity="0.4" />
      <circle cx="470" cy="96" r="70" fill="#67e8f9" opacity="0.25" />
      <circle cx="470" cy="96" r="52" fill="url(#category-scene-globe)" />
      <ellipse cx="470" cy="96" rx="88" ry="22" fill="none" stroke="#0891b2" strokeWidth="2.5" transform="rotate(-18 470 96)" />
      <ellipse cx="470" cy="96" rx="104" ry="30" fill="none" stroke="#14b8a6" strokeWidth="1.5" strokeDasharray="6 6" transform="rotate(14 470 96)" />
      <circle cx="382" cy="70" r="7" fill="#cbd5e1" />
      <circle cx="566" cy="128" r="5" fill="#e2e8f0" />
    </>
  );
}

function Human() {
  const blocks = [
    [330, 120, 34],
    [372, 96, 34],
    [414, 74, 34],
    [456, 54, 34],
    [498, 34, 34],
  ];
  return (
    <>
      {blocks.map(([x, y, w], i) => (
        <rect key={x} x={x} y={y} width={w} height={180 - y} rx="4" fill={['#fdba74', '#fb923c', '#f97316', '#ea580c', '#c2410c'][i]} opacity="0.8" />
      ))}
      <path d="M0 182 Q 300 150 600 178" fill="none" stroke="#f59e0b" strokeWidth="4" />
      {[0, 1, 2, 3, 4].map((k) => (
        <circle key={k} cx={120 + k * 40} cy={150 - k * 22} r="7" fill="#fbbf24" />
      ))}
    </>
  );
}

function Deep() {
  return (
    <>
      <rect x="0" y="0" width="600" height="200" fill="#6366f1" opacity="0.12" />
      {[0, 1, 2, 3, 4, 5].map((k) => (
        <line key={k} x1={240 + k * 60} y1="200" x2={300 + k * 60} y2="0" stroke="#818cf8" strokeWidth="2" opacity="0.6" />
      ))}
      {[60, 42, 24].map((r, i) => (
        <circle key={r} cx="480" cy="100" r={r} fill={['#a5b4fc', '#818cf8', '#6366f1'][i]} opacity="0.6" />
      ))}
    </>
  );
}

function Region() {
  return (
    <>
      <path d="M0 120 C 100 80, 200 160, 300 120 S 500 80, 600 120" fill="none" stroke="#10b981" strokeWidth="3" />
      <path d="M0 150 C 100 110, 200 190, 300 150 S 500 110, 600 150" fill="none" stroke="#84cc16" strokeWidth="3" opacity="0.8" />
      {[
        [380, 104],
        [460, 92],
        [540, 110],
      ].map(([cx, cy]) => (
        <circle key={cx} cx={cx} cy={cy} r="9" fill="#22c55e" />
      ))}
    </>
  );
}

function Risk() {
  return (
    <>
      <polyline points="250,160 300,90 340,140 390,60 430,130 480,50 520,120 600,70" fill="none" stroke="#f43f5e" strokeWidth="3" strokeLinejoin="round" />
      <polyline points="250,185 300,135 340,170 390,115 430,165 480,105 520,155 600,120" fill="none" stroke="#fb7185" strokeWidth="2" opacity="0.7" strokeLinejoin="round" />
      {[
        [390, 60],
        [480, 50],
        [300, 90],
      ].map(([cx, cy]) => (
        <circle key={cx} cx={cx} cy={cy} r="7" fill="#e11d48" />
      ))}
    </>
  );
}

function Lab() {
  return (
    <>
      {[0, 1, 2, 3].map((k) => (
        <rect
          key={k}
          x={340 + k * 58}
          y={60 + (k % 2) * 24}
          width="34"
          height={110 - (k % 2) * 24}
          rx="10"
          fill={k % 2 ? '#22c55e' : '#a3e635'}
          opacity="0.35"
          stroke={k % 2 ? '#16a34a' : '#65a30d'}
          strokeWidth="2"
        />
      ))}
      {[0, 1, 2, 3, 4].map((k) => (
        <circle key={k} cx={100 + k * 44} cy={150 - k * 24} r="6" fill="#84cc16" />
      ))}
      <line x1="0" y1="176" x2="600" y2="176" stroke="#16a34a" strokeWidth="3" strokeDasharray="10 8" />
    </>
  );
}

const SCENES: Record<Scene, () => JSX.Element> = { earth: Earth, human: Human, deep: Deep, region: Region, risk: Risk, lab: Lab };

/** The hero band's background picture, stretched over the whole band. */
export function CategoryScene({ scene }: { scene: Scene }) {
  const Picture = SCENES[scene];
  return (
    <svg
      className="decor-late pointer-events-none absolute inset-0 h-full w-full opacity-40"
      viewBox="0 0 600 200"
      preserveAspectRatio="none"
      aria-hidden="true"
      data-scene={scene}
    >
      <Picture />
    </svg>
  );
}
