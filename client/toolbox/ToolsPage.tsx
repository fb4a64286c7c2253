import { useId, useState, type ReactNode } from 'react';
import {
  BarChart3,
  Building2,
  Calculator,
  ClipboardCheck,
  Clock,
  Compass,
  Droplets,
  Globe,
  MapPin,
  Ruler,
  Sun,
  Users,
  type LucideIcon,
} from 'lucide-react';
import { DATA_INK_CLASS, dataInkStyle } from '../lib/display';
import { panelClass as panel } from '../lib/PageParts';
import {
  PROFILE_BASE_Y,
  coordinateTool,
  densityTool,
  localTimeTool,
  lqTool,
  mercatorPicture,
  parsePoints,
  profileGeometry,
  pyramidTool,
  runoffTool,
  scaleTool,
  slopeTool,
  sunTool,
  type ToolResult,
} from './model';

// ---- Building blocks ----

type FieldKind = 'decimal' | 'signed' | 'text';

interface FieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  /** Signed values (latitudes, longitudes) need a keyboard with a minus sign. */
  kind?: FieldKind;
  wide?: boolean;
}

function Field({ label, value, onChange, kind = 'decimal', wide = false }: FieldProps) {
  const id = useId();
  return (
    <div className={`flex min-w-0 flex-col gap-1 ${wide ? 'basis-full' : 'flex-1 basis-32'}`}>
      <label htmlFor={id} className="text-xs font-semibold text-[var(--text-secondary)]">
        {label}
      </label>
      <input
        id={id}
        type="text"
        inputMode={kind === 'decimal' ? 'decimal' : 'text'}
        autoComplete="off"
        spellCheck={false}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        className="w-full rounded-xl border border-[var(--border-color)] bg-[var(--bg-primary)] px-3 py-2 font-mono text-sm text-[var(--text-primary)] outline-none transition focus:border-emerald-400 focus:ring-2 focus:ring-emerald-400/40"
      />
    </div>
  );
}

/** Text fields keyed by name, each keeping exactly what was typed. */
function useFields<K extends string>(initial: Record<K, string>) {
  const [values, setValues] = useState(initial);
  const set = (key: K) => (value: string) => setValues((v) => ({ ...v, [key]: value }));
  return [values, set] as const;
}

function Steps({ steps }: { steps: readonly string[] }) {
  return (
    <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-4">
      <h3 className="text-xs font-bold tracking-wider text-[var(--text-secondary)]">计算过程</h3>
      <ol className="mt-2 space-y-1.5 text-sm text-[var(--text-primary)]">
        {steps.map((step, i) => (
          <li key={i} className="flex gap-2">
            <span className="mt-0.5 flex h-5 w-5 flex-none items-center justify-center rounded-full bg-emerald-500/15 text-xs font-bold text-emerald-700 dark:text-emerald-300">
              {i + 1}
            </span>
            <span className="min-w-0 break-words">{step}</span>
          </li>
        ))}
      </ol>
    </div>
  );
}

function ResultCard({ result }: { result: ToolResult }) {
  return (
    <div className="rounded-2xl bg-gradient-to-br from-emerald-600 to-cyan-700 p-4 text-white" data-testid="tool-result">
      <div className="text-xs font-semibold text-white/80">{result.label}</div>
      <div className="mt-1 break-words text-2xl font-black">{result.value}</div>
      <p className="mt-1 text-sm leading-relaxed text-white/90">{result.note}</p>
    </div>
  );
}

interface ToolCardProps {
  icon: LucideIcon;
  title: string;
  subtitle: string;
  inputs?: ReactNode;
  picture?: ReactNode;
  steps?: readonly string[];
  result?: ToolResult;
  children?: ReactNode;
  wide?: boolean;
}

function ToolCard({ icon: Icon, title, subtitle, inputs, picture, steps, result, children, wide = false }: ToolCardProps) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className={`${panel} flex min-w-0 flex-col gap-4 p-5 sm:p-6 ${wide ? '2xl:col-span-2' : ''}`}>
      <header className="flex items-start gap-3">
        <span className="flex h-11 w-11 flex-none items-center justify-center rounded-2xl bg-emerald-500/15 text-emerald-700 dark:text-emerald-300">
          <Icon className="h-5 w-5" aria-hidden="true" />
        </span>
        <div className="min-w-0">
          <h2 id={headingId} className="text-lg font-black text-[var(--text-primary)]">
            {title}
          </h2>
          <p className="text-sm text-[var(--text-secondary)]">{subtitle}</p>
        </div>
      </header>
      {inputs && <div className="flex flex-wrap gap-3">{inputs}</div>}
      {picture && <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-3">{picture}</div>}
      {children}
      {steps && <Steps steps={steps} />}
      {result && <ResultCard result={result} />}
    </section>
  );
}

function Picture({ width, height, label, children, className = '' }: { width: number; height: number; label: string; children: ReactNode; className?: string }) {
  return (
    <svg viewBox={`0 0 ${width} ${height}`} role="img" aria-label={label} className={`mx-auto h-auto w-full max-w-[28rem] ${className}`}>
      {children}
    </svg>
  );
}

function Bar({ label, pct, tone }: { label: string; pct: number; tone: string }) {
  return (
    <div>
      <div className="mb-1 text-sm font-semibold text-[var(--text-primary)]">{label}</div>
      <div className="h-3 overflow-hidden rounded-full bg-slate-500/15">
        <div className={`h-full rounded-full ${tone}`} style={{ width: `${pct}%` }} />
      </div>
    </div>
  );
}

// ---- The calculators ----

function ScaleTool() {
  const [v, set] = useFields({ d: '4.2', s: '50000' });
  const t = scaleTool(v.d, v.s);
  return (
    <ToolCard
      icon={Ruler}
      title="比例尺换算与距离感"
      subtitle="从图上厘米到真实空间尺度"
      inputs={
        <>
          <Field label="图上距离 cm" value={v.d} onChange={set('d')} />
          <Field label="比例尺分母" value={v.s} onChange={set('s')} />
        </>
      }
      picture={
        <div className="space-y-3">
          <div className="flex justify-between text-xs font-semibold uppercase tracking-[0.2em] text-[var(--text-secondary)]">
            <span>Map</span>
            <span>Ground</span>
          </div>
          <Bar label={t.mapBar.label} pct={t.mapBar.widthPct} tone="bg-cyan-500" />
          <Bar label={t.groundBar.label} pct={t.groundBar.widthPct} tone="bg-emerald-500" />
        </div>
      }
      steps={t.steps}
      result={t.result}
    />
  );
}

function SlopeTool() {
  const [v, set] = useFields({ dh: '180', l: '3.5' });
  const t = slopeTool(v.dh, v.l);
  const gradient = useId();
  return (
    <ToolCard
      icon={MapPin}
      title="坡度、坡角与地形风险"
      subtitle="高差不等于坡度，必须结合水平距离"
      inputs={
        <>
          <Field label="高差 m" value={v.dh} onChange={set('dh')} kind="signed" />
          <Field label="水平距离 km" value={v.l} onChange={set('l')} />
        </>
      }
      picture={
        <Picture width={360} height={190} label={t.labels.top}>
          <defs>
            <linearGradient id={gradient} x1="0" y1="1" x2="1" y2="0">
              <stop offset="0%" stopColor="#22c55e" stopOpacity="0.55" />
              <stop offset="100%" stopColor="#facc15" stopOpacity="0.7" />
            </linearGradient>
          </defs>
          {t.valid && (
            <>
              <polygon points={`42,150 306,150 306,${t.apexY}`} fill={`url(#${gradient})`} />
              <line x1={42} y1={150} x2={306} y2={t.apexY} stroke="#1e293b" strokeWidth={4} strokeLinecap="round" className="dark:stroke-slate-200" />
              <line x1={306} y1={150} x2={306} y2={t.apexY} stroke="#f43f5e" strokeWidth={2} strokeDasharray="5 4" />
              <text x={302} y={t.apexY - 8} textAnchor="end" fontSize={14} className="fill-rose-600 dark:fill-rose-300">
                {t.labels.rise}
              </text>
            </>
          )}
          <line x1={42} y1={150} x2={306} y2={150} stroke="#06b6d4" strokeWidth={2} strokeDasharray="6 5" />
          <text x={174} y={174} textAnchor="middle" fontSize={14} fill="currentColor" className="fill-[var(--text-secondary)]">
            {t.labels.ground}
          </text>
          <text x={42} y={24} fontSize={15} fontWeight={800} className="fill-[var(--text-primary)]">
            {t.labels.top}
          </text>
        </Picture>
      }
      steps={t.steps}
      result={t.result}
    />
  );
}

function RunoffTool() {
  const [v, set] = useFields({ r: '60', a: '2.4', c: '0.65' });
  const t = runoffTool(v.r, v.a, v.c);
  return (
    <ToolCard
      icon={Droplets}
      title="暴雨径流过程估算"
      subtitle="不是只算体积，要看降雨如何变成洪峰"
      inputs={
        <>
          <Field label="降雨量 mm" value={v.r} onChange={set('r')} />
          <Field label="汇水面积 km²" value={v.a} onChange={set('a')} />
          <Field label="径流系数" value={v.c} onChange={set('c')} />
        </>
      }
      picture={
        <div className="space-y-3">
          <div className="grid grid-cols-3 gap-2">
            {t.tiles.map((tile) => (
              <div key={tile.label} className="rounded-xl bg-slate-500/10 p-2 text-center">
                <div className="text-xs text-[var(--text-secondary)]">{tile.label}</div>
                <div className="break-all text-sm font-bold text-[var(--text-primary)]">{tile.value}</div>
              </div>
            ))}
          </div>
          <div className="flex h-3 overflow-hidden rounded-full bg-slate-500/15">
            <div className="h-full bg-emerald-500" style={{ width: `${t.runoffPct}%` }} />
            <div className="h-full bg-amber-400" style={{ width: `${t.retainedPct}%` }} />
          </div>
          <p className="text-xs text-[var(--text-secondary)]">绿色为径流比例，黄色为被下渗、植被、洼地或海绵设施削减的部分。</p>
        </div>
      }
      steps={t.steps}
      result={t.result}
    />
  );
}

function SunTool() {
  const [v, set] = useFields({ phi: '31', delta: '23.5', h: '2' });
  const t = sunTool(v.phi, v.delta, v.h);
  const g = t.geometry;
  const arcR = 26;
  const rad = (t.altitude * Math.PI) / 180;
  // The angle H at the shadow's tip, between the ground and the ray.
  const tipX = g.groundHit ? Math.min(g.groundHit.x, 352) : 0;
  const showArc = g.groundHit !== null && g.groundHit.x <= 352;
  return (
    <ToolCard
      icon={Sun}
      title="正午太阳高度与影长"
      subtitle="纬度、直射点位置和影子方向的核心难点"
      inputs={
        <>
          <Field label="当地纬度 °N" value={v.phi} onChange={set('phi')} kind="signed" />
          <Field label="太阳直射纬度 °" value={v.delta} onChange={set('delta')} kind="signed" />
          <Field label="物体高度 m" value={v.h} onChange={set('h')} />
        </>
      }
      picture={
        <Picture width={360} height={190} label={`${t.labels.altitude} ${t.labels.shadow}`}>
          {g.groundHit && <line x1={g.sun.x} y1={g.sun.y} x2={g.groundHit.x} y2={g.groundHit.y} stroke="#f59e0b" strokeWidth={2} strokeDasharray="7 4" />}
          {/* A sun at or under the horizon is drawn faint and dashed where it stands, below the ground line. */}
          <circle
            cx={g.sun.x}
            cy={g.sun.y}
            r={14}
            fill="#facc15"
            fillOpacity={g.sunUp ? 1 : 0.35}
            stroke="#f59e0b"
            strokeWidth={2}
            strokeDasharray={g.sunUp ? undefined : '4 3'}
          />
          <line x1={12} y1={150} x2={348} y2={150} stroke="#64748b" strokeWidth={2} />
          {g.shadowPx > 0 && <line x1={g.base} y1={150} x2={g.base + g.shadowPx} y2={150} stroke="#475569" strokeWidth={7} strokeLinecap="round" opacity={0.8} />}
          <rect x={190} y={g.topY} width={16} height={58} rx={3} fill="#0f766e" />
          {showArc && (
            <path
              d={`M ${tipX - arcR} 150 A ${arcR} ${arcR} 0 0 1 ${tipX - arcR * Math.cos(rad)} ${150 - arcR * Math.sin(rad)}`}
              fill="none"
              stroke="#16a34a"
              strokeWidth={2}
              strokeDasharray="3 3"
            />
          )}
          <text x={12} y={24} fontSize={15} fontWeight={800} className="fill-amber-600 dark:fill-amber-300">
            {t.labels.altitude}
          </text>
          <text x={g.sunUp ? 214 : 348} y={176} fontSize={14} textAnchor={g.sunUp ? 'start' : 'end'} className="fill-[var(--text-secondary)]">
            {t.labels.shadow}
          </text>
          <text x={186} y={g.topY - 8} fontSize={14} textAnchor="end" className="fill-teal-700 dark:fill-teal-300">
            {t.labels.height}
          </text>
        </Picture>
      }
      steps={t.steps}
      result={t.result}
    />
  );
}

function DensityTool() {
  const [v, set] = useFields({ n: '860000', a: '1260' });
  const t = densityTool(v.n, v.a);
  return (
    <ToolCard
      icon={Users}
      title="人口密度与空间压力"
      subtitle="把抽象人口数转成单位面积压力"
      inputs={
        <>
          <Field label="人口 人" value={v.n} onChange={set('n')} />
          <Field label="面积 km²" value={v.a} onChange={set('a')} />
        </>
      }
      picture={
        <div className="space-y-2">
          <div className="text-xs font-semibold uppercase tracking-[0.2em] text-[var(--text-secondary)]">1 km² pressure sample</div>
          <div className="grid w-40 grid-cols-6 gap-1" data-testid="density-grid" data-lit={t.lit}>
            {Array.from({ length: 36 }, (_, i) => (
              <span key={i} className={`aspect-square rounded ${i < t.lit ? 'bg-rose-500' : 'bg-slate-500/15'}`} />
            ))}
          </div>
          <p className="text-xs text-[var(--text-secondary)]">亮点越多，表示单位面积人口压力越大。判读时要继续联系就业、交通、供水、住房和生态容量。</p>
        </div>
      }
      steps={t.steps}
      result={t.result}
    />
  );
}

const CHECKLIST: ReadonlyArray<readonly [string, string]> = [
  ['位置', '经纬度、海陆位置、相邻区域、交通节点'],
  ['过程', '输入、转化、输出，找出主导因子和限制因子'],
  ['影响', '自然、人文、生态、安全四个角度组织答案'],
  ['尺度', '局地、区域、全球尺度不要混用'],
  ['时间', '季节变化、昼夜变化、长期趋势要分开'],
  ['证据', '用数值、图例、方向、分布差异支撑判断'],
];

function Checklist() {
  return (
    <ToolCard icon={ClipboardCheck} title="地理判读检查清单" subtitle="用于读图题、区域分析题和实验报告结论。" wide>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {CHECKLIST.map(([keyword, line]) => (
          <div key={keyword} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-4">
            <div className="text-base font-black text-emerald-700 dark:text-emerald-300">{keyword}</div>
            <div className="mt-1 text-sm text-[var(--text-secondary)]">{line}</div>
          </div>
        ))}
      </div>
    </ToolCard>
  );
}

function PyramidTool() {
  const [v, set] = useFields({ male: '42,38,30,22,14,8,4,2,1', female: '40,36,28,20,13,8,5,3,2' });
  const t = pyramidTool(v.male, v.female);
  return (
    <ToolCard
      icon={BarChart3}
      title="人口金字塔"
      subtitle="输入各年龄段男女人口比例或数量"
      inputs={
        <>
          <Field label="男性各年龄组（逗号分隔，低龄→高龄）" value={v.male} onChange={set('male')} kind="text" wide />
          <Field label="女性各年龄组" value={v.female} onChange={set('female')} kind="text" wide />
        </>
      }
      picture={
        <Picture width={400} height={200} label="人口金字塔">
          {t.male.map((b, i) => (
            <rect key={`m${i}`} data-bar="male" x={b.x} y={b.y} width={b.width} height={b.height} fill="#3b82f6" opacity={0.7} />
          ))}
          {t.female.map((b, i) => (
            <rect key={`f${i}`} data-bar="female" x={b.x} y={b.y} width={b.width} height={b.height} fill="#ec4899" opacity={0.7} />
          ))}
          <line x1={200} y1={15} x2={200} y2={185} stroke="#94a3b8" strokeWidth={1.5} />
          <text x={100} y={14} textAnchor="middle" fontSize={14} fontWeight={700} fill="#3b82f6">
            男
          </text>
          <text x={300} y={14} textAnchor="middle" fontSize={14} fontWeight={700} fill="#ec4899">
            女
          </text>
          {/* Ages rise from the base of the pyramid, so the axis label reads upward. */}
          <text x={24} y={100} textAnchor="middle" fontSize={14} transform="rotate(-90 24 100)" className="fill-[var(--text-secondary)]">
            年龄 →
          </text>
        </Picture>
      }
      result={t.result}
    />
  );
}

function LqTool() {
  const [v, set] = useFields({ e: '120', bigE: '800', n: '15000', t: '120000' });
  const t = lqTool(v.e, v.bigE, v.n, v.t);
  return (
    <ToolCard
      icon={Building2}
      title="产业区位商 (LQ)"
      subtitle="衡量某产业在区域中的专业化程度，LQ>1 表示该产业具有区域优势"
      inputs={
        <>
          <Field label="区域该产业产值/就业(万元或人)" value={v.e} onChange={set('e')} />
          <Field label="区域总产值/总就业" value={v.bigE} onChange={set('bigE')} />
          <Field label="全国该产业产值/就业" value={v.n} onChange={set('n')} />
          <Field label="全国总产值/总就业" value={v.t} onChange={set('t')} />
        </>
      }
    >
      <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-4" data-testid="lq-display">
        <div className="text-xs font-semibold uppercase tracking-[0.2em] text-[var(--text-secondary)]">Location Quotient</div>
        <div className="mt-1 text-3xl font-black" style={{ color: t.valueColor }}>
          {t.value}
        </div>
        <div className={`mt-1 text-sm font-semibold ${DATA_INK_CLASS}`} style={dataInkStyle(t.band.color)}>
          {t.band.text}
        </div>
        <div className="mt-3 h-2.5 overflow-hidden rounded-full bg-slate-500/15">
          <div className="h-full rounded-full bg-amber-500" style={{ width: `${t.barPct}%` }} />
        </div>
      </div>
    </ToolCard>
  );
}

function ProfileTool() {
  const [v, set] = useFields({ points: '0,0 50,40 100,20 150,60 200,30 250,80 300,10 350,50 400,0' });
  const g = profileGeometry(parsePoints(v.points));
  return (
    <ToolCard
      icon={Compass}
      title="等高线转地形剖面"
      subtitle="输入剖面线经过的点：x为沿剖面线的水平距离(m)，y为海拔(m)"
      inputs={<Field label={'剖面点序列 "x,y x,y ..."（单位 m）'} value={v.points} onChange={set('points')} kind="text" wide />}
      picture={
        <Picture width={420} height={210} label="地形剖面" className="rounded-xl bg-emerald-50 dark:bg-emerald-950/30">
          {g.yTicks.map((tick) => (
            <g key={tick.y}>
              <line x1={30} y1={tick.y} x2={380} y2={tick.y} stroke="#94a3b8" strokeOpacity={0.3} />
              <text x={384} y={tick.y + 5} fontSize={13} className="fill-[var(--text-secondary)]">
                {tick.label}
              </text>
            </g>
          ))}
          {g.xTicks.map((tick) => (
            <text key={tick.x} x={tick.x} y={PROFILE_BASE_Y + 17} fontSize={13} textAnchor="middle" className="fill-[var(--text-secondary)]">
              {tick.label}
            </text>
          ))}
          <polygon points={g.area} fill="rgba(13,148,136,0.15)" />
          <polyline points={g.line} fill="none" stroke="#0d9488" strokeWidth={3} strokeLinejoin="round" strokeLinecap="round" />
          {g.screen.map((p, i) => (
            <circle key={i} cx={p.x} cy={p.y} r={3} fill="#0d9488" />
          ))}
          <text x={14} y={PROFILE_BASE_Y - 70} fontSize={13} textAnchor="middle" transform={`rotate(-90 14 ${PROFILE_BASE_Y - 70})`} className="fill-[var(--text-secondary)]">
            海拔 (m)
          </text>
          <text x={205} y={PROFILE_BASE_Y + 40} fontSize={13} textAnchor="middle" className="fill-[var(--text-secondary)]">
            水平距离 (m) →
          </text>
        </Picture>
      }
    >
      <dl className="grid grid-cols-2 gap-3 sm:grid-cols-4" data-testid="profile-figures">
        {g.figures.map((f) => (
          <div key={f.label} className="flex flex-col-reverse rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-3">
            <dt className="text-xs text-[var(--text-secondary)]">{f.label}</dt>
            <dd className="text-lg font-black text-[var(--text-primary)]">{f.value}</dd>
          </div>
        ))}
      </dl>
    </ToolCard>
  );
}

function CoordinateTool() {
  const [v, set] = useFields({ lat: '31.23', lon: '121.47' });
  const cards = coordinateTool(v.lat, v.lon);
  return (
    <ToolCard
      icon={MapPin}
      title="坐标系转换"
      subtitle="经纬度 → UTM / 墨卡托投影信息"
      inputs={
        <>
          <Field label="纬度(°，南纬为负)" value={v.lat} onChange={set('lat')} kind="signed" />
          <Field label="经度(°，西经为负)" value={v.lon} onChange={set('lon')} kind="signed" />
        </>
      }
    >
      <dl className="grid grid-cols-2 gap-3 sm:grid-cols-3" data-testid="coordinate-cards">
        {cards.map((card) => (
          <div key={card.label} className="flex flex-col-reverse rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-3">
            <dt className="text-xs text-[var(--text-secondary)]">{card.label}</dt>
            <dd className="break-all text-lg font-black text-[var(--text-primary)]">{card.value}</dd>
          </div>
        ))}
      </dl>
    </ToolCard>
  );
}

function LocalTimeTool() {
  const [v, set] = useFields({ from: '120', time: '08:00', to: '0' });
  const t = localTimeTool(v.from, v.time, v.to);
  return (
    <ToolCard
      icon={Clock}
      title="地方时计算"
      subtitle="经度每隔 15° 地方时相差 1 小时，东加西减，跨日界线要调整日期"
      inputs={
        <>
          <Field label="已知地经度(°，西经为负)" value={v.from} onChange={set('from')} kind="signed" />
          <Field label="已知地地方时(时:分)" value={v.time} onChange={set('time')} kind="text" />
          <Field label="所求地经度(°，西经为负)" value={v.to} onChange={set('to')} kind="signed" />
        </>
      }
      steps={t.steps}
      result={t.result}
    />
  );
}

// ---- Projection comparison ----

function MercatorPicture() {
  const m = mercatorPicture();
  return (
    <Picture width={400} height={200} label="墨卡托投影示意">
      {m.parallels.map((p) => (
        <line key={p.lat} x1={0} y1={p.y} x2={400} y2={p.y} stroke="#ef4444" strokeOpacity={p.lat === 0 ? 0.6 : 0.3} />
      ))}
      {m.meridians.map((p) => (
        <line key={p.lon} x1={p.x} y1={0} x2={p.x} y2={200} stroke="#ef4444" strokeOpacity={0.3} />
      ))}
      <rect {...m.high} fill="#ef4444" fillOpacity={0.55} className="motion-safe:animate-pulse" />
      <rect {...m.equator} fill="#ef4444" fillOpacity={0.55} className="motion-safe:animate-pulse" />
      <text x={m.high.x - 6} y={m.high.y + m.high.height / 2 + 4} fontSize={12} textAnchor="end" fontWeight={700} fill="#ef4444">
        夸大→
      </text>
      <text x={m.equator.x + m.equator.width + 6} y={m.equator.y + m.equator.height / 2 + 4} fontSize={12} fontWeight={700} fill="#ef4444">
        正常
      </text>
      <text x={200} y={194} fontSize={11} textAnchor="middle" className="fill-[var(--text-secondary)]">
        高纬面积被放大
      </text>
    </Picture>
  );
}

function PlateCarreePicture() {
  const lines = [0, 1, 2, 3, 4, 5, 6, 7, 8];
  return (
    <Picture width={400} height={200} label="等距圆柱投影示意">
      <rect x={20} y={10} width={360} height={170} fill="none" stroke="#3b82f6" strokeWidth={1.5} />
      {lines.map((i) => (
        <line key={`h${i}`} x1={20} y1={10 + (170 * i) / 8} x2={380} y2={10 + (170 * i) / 8} stroke="#3b82f6" strokeOpacity={0.25} />
      ))}
      {lines.map((i) => (
        <line key={`v${i}`} x1={20 + 45 * i} y1={10} x2={20 + 45 * i} y2={180} stroke="#3b82f6" strokeOpacity={0.25} />
      ))}
      {[
        [65, 31],
        [155, 52],
        [245, 95],
        [110, 138],
        [290, 52],
      ].map(([x, y]) => (
        <rect key={`${x}-${y}`} x={x} y={y} width={45} height={21} fill="#3b82f6" fillOpacity={0.35} />
      ))}
      <text x={200} y={196} fontSize={11} textAnchor="middle" className="fill-[var(--text-secondary)]">
        等距网格
      </text>
    </Picture>
  );
}

function MollweidePicture() {
  return (
    <Picture width={400} height={200} label="摩尔维德投影示意">
      <ellipse cx={200} cy={95} rx={180} ry={85} fill="none" stroke="#22c55e" strokeWidth={2} className="motion-safe:animate-pulse" />
      {[60, 120].map((rx) => (
        <ellipse key={rx} cx={200} cy={95} rx={rx} ry={85} fill="none" stroke="#22c55e" strokeOpacity={0.4} />
      ))}
      <line x1={200} y1={10} x2={200} y2={180} stroke="#22c55e" strokeOpacity={0.4} />
      {[-60, -30, 0, 30, 60].map((dy) => {
        const half = 180 * Math.sqrt(1 - (dy / 85) ** 2);
        return <line key={dy} x1={200 - half} y1={95 + dy} x2={200 + half} y2={95 + dy} stroke="#22c55e" strokeOpacity={0.4} />;
      })}
      <text x={200} y={196} fontSize={11} textAnchor="middle" className="fill-[var(--text-secondary)]">
        椭圆等积
      </text>
    </Picture>
  );
}

const PROJECTIONS = [
  {
    name: '墨卡托 Mercator',
    color: '#ef4444',
    text: '等角投影，航海中常用。高纬度面积被严重夸大，格陵兰看起来比非洲还大。',
    Picture: MercatorPicture,
  },
  {
    name: '等距圆柱 Plate Carrée',
    color: '#3b82f6',
    // Parallels keep their true spacing, so only the east-west direction is stretched toward the poles.
    text: '经纬线都是等距直线。适合数据分析和计算机处理，但高纬度东西方向被拉伸，形状和面积变形大。',
    Picture: PlateCarreePicture,
  },
  {
    name: '摩尔维德 Mollweide',
    color: '#22c55e',
    text: '等面积投影，椭圆外形。保持面积比例准确，形状在高纬度有较大变形。',
    Picture: MollweidePicture,
  },
] as const;

function ProjectionComparison() {
  return (
    <ToolCard icon={Globe} title="地图投影对比" subtitle="墨卡托、等距圆柱、摩尔维德投影的变形特征对比" wide>
      <div className="grid gap-4 lg:grid-cols-3">
        {PROJECTIONS.map(({ name, color, text, Picture: Drawing }) => (
          <div key={name} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-primary)] p-4">
            <h3 className="flex items-center gap-2 font-bold text-[var(--text-primary)]">
              <span className="h-2.5 w-2.5 rounded-full" style={{ background: color }} aria-hidden="true" />
              {name}
            </h3>
            <div className="my-3">
              <Drawing />
            </div>
            <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{text}</p>
          </div>
        ))}
      </div>
    </ToolCard>
  );
}

// ---- The page ----

const CHAIN = ['单位统一：cm、m、km 先换算到同一尺度', '过程拆解：输入量、转化环节、输出结果分开看', '地理解释：结果必须回到地形、水文、人口或太阳视运动'];

export default function ToolsPage() {
  return (
    <div className="min-h-screen bg-gradient-to-br from-emerald-50/80 via-transparent to-cyan-50/80 dark:from-emerald-950/30 dark:to-cyan-950/30" data-page="ToolsPage">
      <div className="mx-auto max-w-7xl space-y-6 px-4 pb-20 pt-8 sm:px-6 lg:px-8">
        <header className="grid gap-6 lg:grid-cols-[1.4fr_1fr]">
          <div className={`${panel} p-6 sm:p-8`}>
            <span className="inline-flex items-center gap-1.5 rounded-full bg-emerald-500/10 px-3 py-1 text-xs font-semibold text-emerald-700 dark:text-emerald-300">
              <Calculator className="h-3.5 w-3.5" aria-hidden="true" /> Geography Toolkit
            </span>
            <h1 className="mt-3 text-3xl font-black text-[var(--text-primary)] sm:text-4xl">地理工具箱</h1>
            <p className="mt-2 max-w-2xl leading-relaxed text-[var(--text-secondary)]">
              把难点计算拆成公式、过程图和判读依据。这里不是简单输入输出，而是帮助看清“为什么这样算、结果说明什么”。
            </p>
          </div>
          <div className={`${panel} p-6 sm:p-8`}>
            <div className="text-xs font-semibold uppercase tracking-[0.2em] text-[var(--text-secondary)]">Problem Solving Chain</div>
            <ol className="mt-3 space-y-3">
              {CHAIN.map((row, i) => (
                <li key={row} className="flex items-start gap-3 text-sm text-[var(--text-primary)]">
                  <span className="flex h-6 w-6 flex-none items-center justify-center rounded-full bg-cyan-500/15 text-xs font-bold text-cyan-700 dark:text-cyan-300">{i + 1}</span>
                  {row}
                </li>
              ))}
            </ol>
          </div>
        </header>

        <div className="grid gap-6 2xl:grid-cols-2">
          <ScaleTool />
          <SlopeTool />
          <RunoffTool />
          <SunTool />
          <DensityTool />
          <Checklist />
          <PyramidTool />
          <LqTool />
          <ProfileTool />
          <CoordinateTool />
          <LocalTimeTool />
          <ProjectionComparison />
        </div>
      </div>
    </div>
  );
}
