import { useRef, type ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { motion, useReducedMotion } from 'framer-motion';
import { BookOpen, Globe, Sparkles } from 'lucide-react';
import { riseIn } from '../../lib/motion';
import { useInViewport } from '../../lib/useInViewport';
import { SoftGlow } from '../../lib/SoftGlow';
import { HERO_PLANETS, ORBIT_BOX, armDegrees, orbitSeconds, type HeroPlanet } from './homeModel';
import './home.css';

const CONTOUR_CENTRES: ReadonlyArray<[number, number, number]> = [
  [150, 130, -12],
  [420, 470, 8],
  [760, 110, 16],
  [1010, 420, -6],
  [560, 280, 24],
];

/** Faint contour-map motif: slanted grid lines and groups of nested ellipses. */
function ContourBackdrop() {
  return (
    <svg
      className="decor-late pointer-events-none absolute inset-0 h-full w-full"
      viewBox="0 0 1200 600"
      preserveAspectRatio="xMidYMid slice"
      aria-hidden="true"
    >
      <g stroke="#e0f2fe" strokeOpacity="0.07" strokeWidth="1" fill="none">
        {Array.from({ length: 18 }, (_, i) => {
          const y = -20 + i * 36;
          return <line key={`h${i}`} x1={-40} y1={y} x2={1240} y2={y + 46} />;
        })}
        {Array.from({ length: 14 }, (_, j) => {
          const x = -30 + j * 92;
          return <line key={`v${j}`} x1={x} y1={-20} x2={x + 70} y2={620} />;
        })}
      </g>
      <g fill="none" stroke="#67e8f9" strokeOpacity="0.13">
        {CONTOUR_CENTRES.map(([cx, cy, tilt]) => (
          <g key={`${cx}-${cy}`} transform={`rotate(${tilt} ${cx} ${cy})`}>
            {[1, 1.6, 2.2].map((k) => (
              <ellipse key={k} cx={cx} cy={cy} rx={46 * k} ry={26 * k} strokeWidth={k === 1 ? 1.4 : 1} />
            ))}
          </g>
        ))}
      </g>
    </svg>
  );
}

/** Box of a given size centred on the sun. */
function centredBox(width: number, height: number) {
  return { width, height, left: -width / 2, top: -height / 2 };
}

const SQUASH = ORBIT_BOX.height / ORBIT_BOX.width;

/** A still turn (CSS degrees) that the animated turns start from. */
function Turned({ degrees, children }: { degrees: number; children: ReactNode }) {
  return <div style={{ transform: `rotate(${degrees}deg)`, width: '100%', height: '100%' }}>{children}</div>;
}

/**
 * One planet going round its orbit. The arm, a square as wide as the orbit,
 * turns in a plane squashed to the orbit's ellipse, carrying the planet at its
 * top along the ellipse; the planet turns back and unsquashes so it stays a
 * round disc, and its lit side turns with the arm so it always faces the sun.
 * The animated pieces are compositor animations of one small layer each; the
 * still turns set where the planet starts, and where it stays when motion is
 * reduced.
 */
function OrbitingPlanet({ planet }: { planet: HeroPlanet }) {
  const side = ORBIT_BOX.width * planet.scale;
  const seconds = orbitSeconds(planet.scale);
  const start = armDegrees(planet.phase);
  const timing = { animationDuration: `${seconds}s` };
  return (
    <div className="absolute left-0 top-0" style={{ transform: `scaleY(${SQUASH})` }}>
      <div className="absolute" style={centredBox(side, side)}>
        <Turned degrees={start}>
          <div className="home-orbit-arm relative h-full w-full" style={timing}>
            <div
              className="absolute left-1/2 top-0"
              style={{ width: planet.size, height: planet.size, marginLeft: -planet.size / 2, marginTop: -planet.size / 2 }}
            >
              <Turned degrees={-start}>
                <div className="home-orbit-counter h-full w-full" style={timing}>
                  <div className="h-full w-full" style={{ transform: `scaleY(${1 / SQUASH})` }}>
                    <Turned degrees={start}>
                      <span
                        className="home-orbit-arm block h-full w-full rounded-full"
                        style={{
                          ...timing,
                          // Sunward (down, before turning) bright, the far side in shadow.
                          background: `radial-gradient(circle at 50% 78%, #ffffffcc, ${planet.color} 45%, ${planet.color} 70%, #0f172a)`,
                          boxShadow: `0 0 ${Math.round(planet.size * 0.8)}px ${planet.color}88`,
                        }}
                      />
                    </Turned>
                  </div>
                </div>
              </Turned>
            </div>
          </div>
        </Turned>
      </div>
    </div>
  );
}

function SolarSystemBackdrop() {
  const ref = useRef<HTMLDivElement>(null);
  const shown = useInViewport(ref);
  return (
    <div
      ref={ref}
      aria-hidden="true"
      className={`decor-late pointer-events-none absolute left-[78%] top-[54%] h-0 w-0 opacity-40 sm:opacity-70 lg:left-[82%] lg:opacity-90 ${
        shown ? '' : 'home-orbits-paused'
      }`}
    >
      {HERO_PLANETS.map((planet) => (
        <div
          key={planet.scale}
          className="absolute rounded-[50%] border border-dashed border-cyan-100/20"
          style={centredBox(ORBIT_BOX.width * planet.scale, ORBIT_BOX.height * planet.scale)}
        />
      ))}
      {HERO_PLANETS.map((planet) => (
        <OrbitingPlanet key={planet.scale} planet={planet} />
      ))}
      {/* The glow stands still and only the disc pulses, so a frame re-composites the disc, not the glow's wide square. */}
      <div className="absolute h-20 w-20 rounded-full" style={{ left: -40, top: -40, boxShadow: '0 0 40px 12px #fbbf2466, 0 0 110px 40px #f59e0b33' }} />
      <div
        className="home-sun absolute h-20 w-20 rounded-full"
        style={{ left: -40, top: -40, background: 'radial-gradient(circle at 40% 38%, #fffbeb, #fde047 35%, #f59e0b 70%, #ea580c)' }}
      />
    </div>
  );
}

export function HomeHero() {
  const reduced = useReducedMotion();
  return (
    <section className="relative isolate overflow-hidden rounded-[2rem] bg-gradient-to-br from-slate-950 via-blue-950 to-teal-900 px-5 py-20 text-white shadow-2xl shadow-cyan-950/20 sm:px-10 md:py-28">
      <SoftGlow className="decor-late -left-24 -top-24 h-80 w-80" color="#22d3ee" alpha={0.25} />
      <SoftGlow className="decor-late -bottom-28 left-1/3 h-72 w-72" color="#34d399" alpha={0.2} />
      <SoftGlow className="decor-late -right-16 top-6 h-64 w-64" color="#fde047" alpha={0.15} />
      <ContourBackdrop />
      <SolarSystemBackdrop />
      <div className="relative z-10 mx-auto flex max-w-4xl flex-col items-center text-center">
        <motion.span
          {...riseIn(reduced, 0, { y: 10 })}
          className="inline-flex items-center gap-2 rounded-full border border-cyan-200/30 bg-white/10 px-4 py-1.5 text-sm text-cyan-50"
        >
          <Sparkles className="h-4 w-4 text-yellow-300" aria-hidden="true" />
          澜澜带你看地理 · 交互式学习平台
        </motion.span>
        <motion.h1
          {...riseIn(reduced, 0.1)}
          className="mt-6 text-4xl font-black leading-tight tracking-tight drop-shadow sm:text-5xl md:text-6xl"
        >
          把地理现象变成
          <br />
          <span className="bg-gradient-to-r from-cyan-300 via-emerald-300 to-yellow-200 bg-clip-text text-transparent">
            可操作的动态模拟
          </span>
        </motion.h1>
        <motion.p {...riseIn(reduced, 0.2)} className="mt-6 max-w-3xl text-base leading-relaxed text-slate-200 sm:text-lg">
          覆盖必修+选择性必修全模块，支持 3D 交互、卫星地图检索、虚拟实验与课堂全屏演示
        </motion.p>
        <motion.div {...riseIn(reduced, 0.3)} className="mt-9 flex flex-wrap justify-center gap-3">
          <Link
            to="/category/required1"
            className="inline-flex items-center gap-2 rounded-full bg-gradient-to-r from-cyan-400 to-emerald-400 px-6 py-3 font-semibold text-slate-950 shadow-lg shadow-cyan-500/30 transition hover:-translate-y-0.5 hover:shadow-cyan-400/40"
          >
            <BookOpen className="h-5 w-5" aria-hidden="true" />
            浏览课程模拟
          </Link>
          <Link
            to="/star"
            className="inline-flex items-center gap-2 rounded-full border border-white/30 bg-white/10 px-6 py-3 font-semibold text-white transition hover:-translate-y-0.5 hover:bg-white/20"
          >
            <Globe className="h-5 w-5" aria-hidden="true" />
            探索数字星球
          </Link>
        </motion.div>
      </div>
    </section>
  );
}
