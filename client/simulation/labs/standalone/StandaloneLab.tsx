import { useCallback, useMemo, useState } from 'react';
import { useReportReadings } from '../../SimulationContext';
import { SimulationWrapper } from '../../SimulationWrapper';
import { LabCard, LabHeader, LabScene, LabSlider, LabSliderGrid, type LabDefinition } from '../../shared/lab';
import { labDefaults, paramReadings, type LabValues } from '../../shared/lab/model';

/** One line of the result box beside the header: its text and a Tailwind text colour class. */
export interface AsideLine {
  text: string;
  className: string;
}

/** The translucent result box to the right of the header (from large screens up). */
export interface LabAside<S> {
  title: string;
  /** Column width: 20rem when wide, else 18rem. */
  wide: boolean;
  lines: (state: S) => readonly AsideLine[];
}

/**
 * A lab with its own view: the parametric lab layout plus a result box beside
 * the header. Values reset to the defaults on mount; the report carries the
 * slider values and the lab's readings.
 */
export function StandaloneLab<K extends string, S>({ lab, aside }: { lab: LabDefinition<K, S>; aside?: LabAside<S> }) {
  const { config, derive, readings, Scene, Backdrop } = lab;
  const [values, setValues] = useState<LabValues<K>>(() => labDefaults(config.params));
  const state = useMemo(() => derive(values), [derive, values]);
  const report = useMemo(() => [...paramReadings(config.params, values), ...readings(state)], [config.params, values, readings, state]);
  useReportReadings(report);
  const setters = useMemo(
    () => Object.fromEntries(config.params.map((p) => [p.key, (v: number) => setValues((old) => ({ ...old, [p.key]: v }))])) as Record<K, (v: number) => void>,
    [config.params],
  );
  const setValue = useCallback((key: K) => setters[key], [setters]);

  const header = <LabHeader label={config.badge} title={config.title} subtitle={config.description} tone={config.tone} />;
  return (
    <SimulationWrapper title={config.title} description={config.description} facts={config.facts} tip={config.tip}>
      <div className="space-y-6 p-3 sm:p-4" data-lab={config.id}>
        <LabCard
          tone={config.tone}
          header={
            aside ? (
              <div className={`grid ${aside.wide ? 'lg:grid-cols-[minmax(0,1fr)_20rem]' : 'lg:grid-cols-[minmax(0,1fr)_18rem]'}`}>
                {header}
                <div className="mx-5 mb-5 self-center rounded-3xl border border-white/10 bg-white/5 p-4 lg:mx-0 lg:mr-6 lg:mt-5">
                  <p className="text-xs font-bold tracking-widest text-slate-400">{aside.title}</p>
                  <ul className="mt-2 space-y-1">
                    {aside.lines(state).map((line) => (
                      <li key={line.text} className={`text-sm font-extrabold tabular-nums ${line.className}`}>
                        {line.text}
                      </li>
                    ))}
                  </ul>
                </div>
              </div>
            ) : (
              header
            )
          }
        >
          <LabScene background={config.background} label={config.title} backdrop={Backdrop ? <Backdrop values={values} state={state} /> : undefined}>
            <Scene values={values} state={state} />
          </LabScene>
        </LabCard>
        <LabSliderGrid>
          {config.params.map((p) => (
            <LabSlider key={p.key} label={p.label} min={p.min} max={p.max} value={values[p.key]} onChange={setValue(p.key)} />
          ))}
        </LabSliderGrid>
      </div>
    </SimulationWrapper>
  );
}
