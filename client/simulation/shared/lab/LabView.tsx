import { useCallback, useMemo, useState, type ComponentType } from 'react';
import { useReportReadings, useSimulationContext } from '../../SimulationContext';
import { SimulationWrapper } from '../../SimulationWrapper';
import { LabCard, LabHeader, LabScene, LabSlider, LabSliderGrid } from './LabParts';
import { labDefaults, paramReadings, type LabConfig, type LabReading, type LabValues } from './model';

/** What a lab's scene draws from: the slider values and the state derived from them. */
export interface LabSceneContentProps<K extends string, S> {
  values: LabValues<K>;
  state: S;
}

/**
 * A whole lab: its configuration, its pure model and its scene. `derive` and
 * `readings` live in the lab's model module (pure, tested); `Scene` draws the
 * SVG content inside the 920 × 430 scene from the derived state.
 */
export interface LabDefinition<K extends string, S> {
  config: LabConfig<K>;
  derive: (values: LabValues<K>) => S;
  /** The derived readings the report carries after the slider values ("颈部宽度" "79"). */
  readings: (state: S) => readonly LabReading[];
  Scene: ComponentType<LabSceneContentProps<K, S>>;
  /** Still shapes under the scene (terrain, large fills), painted in a layer of their own. */
  Backdrop?: ComponentType<LabSceneContentProps<K, S>>;
}

/**
 * Where the lab's title and description go. The experiment page's own header
 * already names the point, so there the frame shows no title and the card's
 * header carries the lab's one line; elsewhere the frame shows both and the
 * card only its badge. Each text appears once.
 */
export function useLabTexts(config: LabConfig<string>): { frameTitle?: string; frameDescription?: string; headerSubtitle?: string } {
  const { mode } = useSimulationContext();
  return mode === 'experiment'
    ? { headerSubtitle: config.description }
    : { frameTitle: config.title, frameDescription: config.description };
}

/**
 * One lab on screen: the frame with its texts, the card with header and scene,
 * and the three sliders. It mounts with the defaults, recomputes everything on
 * each slider change, and hands its current readings to the experiment report.
 */
export function LabView<K extends string, S>({ lab }: { lab: LabDefinition<K, S> }) {
  const { config, derive, readings, Scene, Backdrop } = lab;
  const [values, setValues] = useState<LabValues<K>>(() => labDefaults(config.params));
  const state = useMemo(() => derive(values), [derive, values]);
  const report = useMemo(() => [...paramReadings(config.params, values), ...readings(state)], [config.params, values, readings, state]);
  useReportReadings(report);

  const setValue = useCallback((key: K, value: number) => setValues((old) => ({ ...old, [key]: value })), []);
  const texts = useLabTexts(config);

  return (
    <SimulationWrapper title={texts.frameTitle} description={texts.frameDescription} facts={config.facts} tip={config.tip}>
      <div className="space-y-4 p-2 sm:p-3" data-lab={config.id}>
        <LabCard tone={config.tone} header={<LabHeader label={config.badge} subtitle={texts.headerSubtitle} tone={config.tone} />}>
          <LabScene background={config.background} label={config.title} backdrop={Backdrop ? <Backdrop values={values} state={state} /> : undefined}>
            <Scene values={values} state={state} />
          </LabScene>
        </LabCard>
        <LabSliderGrid>
          {config.params.map((p) => (
            <ParamSlider key={p.key} paramKey={p.key} label={p.label} min={p.min} max={p.max} unit={p.unit} value={values[p.key]} onChange={setValue} />
          ))}
        </LabSliderGrid>
      </div>
    </SimulationWrapper>
  );
}

interface ParamSliderProps<K extends string> {
  paramKey: K;
  label: string;
  min?: number;
  max?: number;
  unit?: string;
  value: number;
  onChange: (key: K, value: number) => void;
}

function ParamSlider<K extends string>({ paramKey, onChange, ...slider }: ParamSliderProps<K>) {
  const set = useCallback((value: number) => onChange(paramKey, value), [onChange, paramKey]);
  return <LabSlider {...slider} onChange={set} />;
}
