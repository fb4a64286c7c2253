/**
 * Building blocks of the parametric labs. Every lab is a configuration plus
 * its scene:
 *
 *   // model.ts (pure, tested)
 *   export const MEANDER_CONFIG: LabConfig<'q' | 'r' | 'h'> = { id, title, description, facts, tip,
 *     badge: 'Meander Experiment', tone: 'cyan', background: { angle: 135, stops: [['#082f49'], ['#0f172a', 48], ['#451a03']] },
 *     params: [{ key: 'q', label: '流量', defaultValue: 58 }, ...] };
 *   export function meanderState(v: LabValues<'q' | 'r' | 'h'>) { ... }      // formulas, clamps, thresholds
 *   export function meanderReadings(s): LabReading[] { ... }                  // rounded texts for the report
 *
 *   // MeanderLab.tsx
 *   function MeanderScene({ state, values }: LabSceneContentProps<K, S>) { return <g>...</g>; }
 *   const lab: LabDefinition<K, S> = { config: MEANDER_CONFIG, derive: meanderState, readings: meanderReadings, Scene: MeanderScene };
 *   export default function MeanderLab() { return <LabView lab={lab} />; }
 *
 * `LabView` renders the frame (title, description, facts, tip), the card with
 * `LabHeader` over the 920 × 430 `LabScene`, and the sliders; it keeps the
 * values (reset to the defaults on mount) and hands the slider values plus the
 * lab's readings to the experiment report. Keep the `lab` object at module
 * level so its functions stay the same between renders.
 *
 * Views with their own layout can use the pieces alone: `LabCard`, `LabHeader`,
 * `LabScene`, `LabSlider`/`LabSliderGrid`, `ReadoutPanel`, `LabMeter`, and the
 * motion `FlowingDashes`, `Pulse`, `PulseTransform`, `StandingColumn`,
 * `Particles` (all declarative SVG animation, still under reduced motion),
 * plus `useReportReadings` from the simulation context for the report.
 *
 * A lab's pure model imports from './model' of this folder (types, clamp,
 * defaults), not from this index, so it pulls in no React.
 */
export { FlowingDashes, Particles, Pulse, PulseTransform, StandingColumn, useLabMotion } from './animation';
export type { FlowingDashesProps, ParticlesProps, PulseProps, PulseTransformProps, StandingColumnProps } from './animation';
export { LabCard, LabHeader, LabMeter, LabScene, LabSlider, LabSliderGrid, ReadoutPanel, SCENE_HEIGHT, SCENE_MIN_WIDTH, SCENE_TEXT, SCENE_WIDTH } from './LabParts';
export type { LabCardProps, LabHeaderProps, LabMeterProps, LabSceneProps, LabSliderProps, ReadoutPanelProps } from './LabParts';
export { LabView, useLabTexts } from './LabView';
export type { LabDefinition, LabSceneContentProps } from './LabView';
export * from './model';
export { LAB_TONES } from './tones';
