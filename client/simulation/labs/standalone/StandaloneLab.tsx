import { useCallback, useMemo, useState, type ComponentType } from 'react';
import { useReportReadings } from '../../SimulationContext';
import { SimulationWrapper } from '../../SimulationWrapper';
import { LabCard, LabHeader, LabScene, LabSlider, LabSliderGrid, type LabDefinition, type LabSceneContentProps } from '../../shared/lab';
import { useLabTexts } from '../../shared/lab/LabView';
import { labDefaults, paramReadings, type LabValues } from '../../shared/lab/model';

/** A lab whose still shapes (terrain, large fills) may sit in a layer of their own under the moving scene. */
export type LayeredLab<K extends string, S> = LabDefinition<K, S> & {
  Backdrop?: ComponentType<LabSceneContentProps<K, S>>;
};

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
 * A lab with its own layout: the parametric lab layout, optionally with a
 * result box beside the header. Values reset to the defaults on mount; the report carries the
 * slider values and the lab's readings.
 */
export function StandaloneLab<K extends string, S>({ lab, aside }: { lab: LayeredLab<K, S>; aside?: LabAside<S> }) {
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

  const texts = useLabTexts(config);
  const header = <LabHeader label={config.badge} subtitle={texts.headerSubtitle} tone={config.tone} />;
  return (
    <SimulationWrapper title={texts.frameTitle} description={texts.frameDescription} facts={config.facts} tip={config.tip}>
      <div className="space-y-4 p-2 sm:p-3" data-lab={config.id}>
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
            <LabSlider key={p.key} label={p.label} min={p.min} max={p.max} unit={p.unit} value={values[p.key]} onChange={setValue(p.key)} />
          ))}
        </LabSliderGrid>
      </div>
    </SimulationWrapper>
  );
}
