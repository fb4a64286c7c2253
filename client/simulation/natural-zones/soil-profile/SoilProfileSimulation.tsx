import { useMemo, useState } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { sceneText, spreadLabels } from '../shared/layout';
import { useSceneWidth } from '../shared/useSceneWidth';
import {
  AGE_EXPONENT_RANGE,
  DEFAULT_EXPONENT,
  DEFAULT_STATE,
  HORIZON_NAMES,
  PRECIPITATION_RANGE,
  PRESETS,
  SHOWN_DEPTH_CM,
  SOIL_PROFILE_FRAME,
  SOIL_PROFILE_KEY_POINTS,
  SOIL_PROFILE_OBSERVE,
  TEMPERATURE_RANGE,
  VEGETATION_NAMES,
  profileReadout,
  soilProfile,
  yearsOf,
  yearsText,
  type Horizon,
  type SoilState,
  type Vegetation,
} from './model';

export const SoilProfileSimulation = framedView('SoilProfileSimulation', SOIL_PROFILE_FRAME, SoilProfileScene);
export default SoilProfileSimulation;

const VEGETATION_CHOICES = (Object.keys(VEGETATION_NAMES) as Vegetation[]).map((key) => ({ key, label: VEGETATION_NAMES[key] }));
const PRESET_CHOICES = PRESETS.map((p) => ({ key: p.key, label: p.label }));
const DEPTH_TICKS = [0, 10, 25, 50, 100, 200, 400];

function SoilProfileScene() {
  const [climate, setClimate] = useState<Omit<SoilState, 'years'>>(DEFAULT_STATE);
  const [exponent, setExponent] = useState(DEFAULT_EXPONENT);
  const state: SoilState = { ...climate, years: yearsOf(exponent) };
  const preset = PRESETS.find((p) => p.state.temperatureC === climate.temperatureC && p.state.precipitationMm === climate.precipitationMm && p.state.vegetation === climate.vegetation)?.key ?? null;
  const r = profileReadout(state);
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{SOIL_PROFILE_OBSERVE}</p>
      <ProfilePicture state={state} />
      <div className="control-panel grid gap-3 md:grid-cols-3">
        <div className="md:col-span-3">
          <div className="control-label mb-1">典型环境</div>
          <ChoiceButtons
            label="典型环境"
            choices={PRESET_CHOICES}
            value={preset}
            onChange={(key) => setClimate(PRESETS.find((p) => p.key === key)!.state)}
            className="grid grid-cols-2 gap-2 sm:grid-cols-4"
          />
        </div>
        <SliderControl label="年均温" value={climate.temperatureC} {...TEMPERATURE_RANGE} display={`${climate.temperatureC}°C`} onChange={(temperatureC) => setClimate((c) => ({ ...c, temperatureC }))} />
        <SliderControl label="年降水量" value={climate.precipitationMm} {...PRECIPITATION_RANGE} display={`${climate.precipitationMm} mm`} onChange={(precipitationMm) => setClimate((c) => ({ ...c, precipitationMm }))} />
        <SliderControl label="成土时间" value={exponent} {...AGE_EXPONENT_RANGE} display={yearsText(state.years)} onChange={setExponent} />
        <div className="md:col-span-3">
          <div className="control-label mb-1">植被</div>
          <ChoiceButtons label="植被" choices={VEGETATION_CHOICES} value={climate.vegetation} onChange={(vegetation) => setClimate((c) => ({ ...c, vegetation }))} className="grid grid-cols-2 gap-2 sm:grid-cols-4" />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <InfoCard title="土层厚度（O至B层）" value={r.soilCm} unit="cm" />
        <InfoCard title="腐殖质层有机质" value={r.humusPct} unit="%" />
        <InfoCard title="淋溶作用" value={r.leaching} kind="text" note={r.hasE ? '出现浅色的淋溶层' : '没有明显的淋溶层'} />
        <InfoCard title="成土时间" value={yearsText(state.years)} kind="text" />
      </div>
      <KeyPointList items={SOIL_PROFILE_KEY_POINTS} />
    </>
  );
}

function ProfilePicture({ state }: { state: SoilState }) {
  const [ref, width] = useSceneWidth<HTMLDivElement>();
  const text = sceneText(width);
  const profile = useMemo(() => soilProfile(state), [state]);
  const top = 40;
  const plotH = text.compact ? 380 : 440;
  const height = top + plotH + 16;
  // Model → screen: depth (cm) on a square-root scale, so a 2 cm litter layer stays visible next to metres of parent rock.
  const yOf = (cm: number) => top + plotH * Math.sqrt(Math.min(cm, SHOWN_DEPTH_CM) / SHOWN_DEPTH_CM);
  const axisW = text.compact ? 44 : 64;
  const pitX = axisW;
  const pitW = text.compact ? Math.max(90, width * 0.3) : Math.min(340, width * 0.36);
  const labelX = pitX + pitW + (text.compact ? 18 : 40);
  const rowH = text.main + text.small + 10;
  const ys = spreadLabels(
    profile.map((h) => (yOf(h.topCm) + yOf(h.bottomCm)) / 2),
    rowH,
    top,
    top + plotH,
  );
  return (
    <div ref={ref} className="w-full overflow-hidden rounded-2xl border border-[var(--border-color)] bg-gradient-to-b from-sky-50 to-stone-50 dark:from-slate-900 dark:to-slate-950">
      <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} role="img" aria-label={`土壤剖面：${profile.map((h) => h.id).join('、')}`} className="block" data-testid="soil-profile">
        <Surface state={state} x={pitX} w={pitW} y={top} />
        {profile.map((h) => (
          <rect key={h.id} x={pitX} y={yOf(h.topCm)} width={pitW} height={Math.max(0, yOf(h.bottomCm) - yOf(h.topCm))} fill={h.colour} data-horizon={h.id} />
        ))}
        <HorizonTexture profile={profile} x={pitX} w={pitW} yOf={yOf} />
        <rect x={pitX} y={top} width={pitW} height={plotH} fill="none" stroke="#44403c" strokeWidth={1.5} />
        {DEPTH_TICKS.map((cm) => (
          <g key={cm}>
            <line x1={pitX - 6} x2={pitX} y1={yOf(cm)} y2={yOf(cm)} stroke="#475569" />
            <text x={pitX - 8} y={yOf(cm) + text.small * 0.35} fontSize={text.small} textAnchor="end" fill="#475569" className="dark:fill-slate-300">
              {cm} cm
            </text>
          </g>
        ))}
        {profile.map((h, i) => {
          const y = ys[i];
          const cm = h.bottomCm - h.topCm;
          const main = `${h.id} ${HORIZON_NAMES[h.id]}`;
          const detail = h.id === 'R' ? '未风化的岩石' : `厚 ${cm < 10 ? cm.toFixed(1) : Math.round(cm)} cm · 有机质 ${h.organicPct}%`;
          return (
            <g key={`label-${h.id}`}>
              <line x1={pitX + pitW} y1={(yOf(h.topCm) + yOf(h.bottomCm)) / 2} x2={labelX - 6} y2={y} stroke="#64748b" />
              <rect x={labelX - 4} y={y - rowH / 2 + 3} width={8} height={rowH - 6} rx={2} fill={h.colour} stroke="#78716c" />
              <text x={labelX + 10} y={y - 2} fontSize={text.main} fontWeight={700} fill="#1e293b" className="dark:fill-slate-100">
                {main}
              </text>
              <text x={labelX + 10} y={y + text.small + 2} fontSize={text.small} fill="#475569" className="dark:fill-slate-300">
                {detail}
              </text>
            </g>
          );
        })}
      </svg>
    </div>
  );
}

/** Plants on the surface: what the vegetation choice puts there. */
function Surface({ state, x, w, y }: { state: SoilState; x: number; w: number; y: number }) {
  const n = 5;
  return (
    <g>
      {Array.from({ length: n }, (_, k) => {
        const px = x + (w * (k + 0.5)) / n;
        switch (state.vegetation) {
          case 'conifer':
            return <path key={k} d={`M ${px} ${y - 34} L ${px + 8} ${y} L ${px - 8} ${y} Z`} fill="#14532d" />;
          case 'broadleaf':
            return (
              <g key={k}>
                <rect x={px - 1.5} y={y - 16} width={3} height={16} fill="#6b4423" />
                <circle cx={px} cy={y - 22} r={10} fill="#4d7c0f" />
              </g>
            );
          case 'grass':
            return <path key={k} d={`M ${px - 8} ${y} l 3 -14 l 3 14 l 3 -18 l 3 18 l 3 -12`} stroke="#65a30d" strokeWidth={2} fill="none" />;
          default:
            return k % 2 ? <circle key={k} cx={px} cy={y - 4} r={4} fill="#84763a" /> : null;
        }
      })}
    </g>
  );
}

/** Stones in the parent material and cracks in the bedrock. */
function HorizonTexture({ profile, x, w, yOf }: { profile: readonly Horizon[]; x: number; w: number; yOf: (cm: number) => number }) {
  const c = profile.find((h) => h.id === 'C');
  const r = profile.find((h) => h.id === 'R')!;
  const cTop = c ? yOf(c.topCm) : 0;
  const cH = c ? yOf(c.bottomCm) - cTop : 0;
  const rTop = yOf(r.topCm);
  const rH = yOf(SHOWN_DEPTH_CM) - rTop;
  return (
    <g pointerEvents="none">
      {c && cH > 10
        ? Array.from({ length: 8 }, (_, k) => (
            <ellipse key={k} cx={x + 10 + (((k * 37) % 100) / 100) * (w - 20)} cy={cTop + (((k * 53) % 100) / 100) * (cH - 8) + 4} rx={Math.min(9, cH / 3)} ry={Math.min(5, cH / 5)} fill="#8b7d6b" opacity={0.7} />
          ))
        : null}
      {rH > 12
        ? Array.from({ length: 3 }, (_, k) => (
            <path key={k} d={`M ${x + w * (0.2 + 0.3 * k)} ${rTop + 4} l 8 ${rH * 0.3} l -6 ${rH * 0.3}`} stroke="#374151" strokeWidth={1.5} fill="none" />
          ))
        : null}
    </g>
  );
}
