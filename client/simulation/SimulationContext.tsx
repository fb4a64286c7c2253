import { createContext, useContext, useEffect, useRef } from 'react';

export type SimulationMode = 'course' | 'experiment' | 'exhibition';

/** The texts of an exhibition stop that a view may show beside its scene. */
export interface SimulationExhibitionStop {
  title: string;
  focus: string;
  scene: string;
  evidence: string;
}

/** The experiment note of a lab point: mechanism, method and expected finding. */
export interface SimulationExperimentNote {
  background: string;
  method: string;
  conclusion: string;
}

/** How the host page is showing the current view. */
export interface SimulationContextValue {
  mode: SimulationMode;
  /** The knowledge point's id, or '' outside the knowledge page. */
  knowledgeId: string;
  exhibitionStop?: SimulationExhibitionStop;
  experimentNote?: SimulationExperimentNote;
}

/** What a view sees without a provider (for example when embedded in the Earth page). */
export const defaultSimulationContext: SimulationContextValue = Object.freeze({
  mode: 'course',
  knowledgeId: '',
}) as SimulationContextValue;

export const SimulationContext = createContext<SimulationContextValue>(defaultSimulationContext);
SimulationContext.displayName = 'SimulationContext';

export function useSimulationContext(): SimulationContextValue {
  return useContext(SimulationContext);
}

/** The five teaching steps of a course lesson, shown by the frame and the knowledge page. */
export const courseSteps: readonly string[] = [
  '观察核心地理现象',
  '识别主要组成要素',
  '改变关键条件或情境',
  '描述动态过程与空间关系',
  '总结规律并联系真实案例',
];

/** The five steps of a scientific inquiry at the experiment bench. */
export const experimentSteps: readonly string[] = [
  '提出实验问题并观察初始状态',
  '调整一个变量，保持其他条件不变',
  '观察过程响应和阈值变化',
  '对比不同变量组合下的结果',
  '用实验结论解释真实地理现象',
];

/** One current reading of a view ("流量" "58"), for the experiment report. */
export interface SimulationReading {
  label: string;
  value: string;
}

/** Takes a view's current readings; null when the view goes away. */
export type SimulationReadingsSink = (readings: readonly SimulationReading[] | null) => void;

/**
 * Where the views of one bench hand their readings for the report. Only the
 * experiment bench provides it (one per compare group); elsewhere it is null
 * and views' readings go nowhere.
 */
export const SimulationReadingsContext = createContext<SimulationReadingsSink | null>(null);
SimulationReadingsContext.displayName = 'SimulationReadingsContext';

/** Hands the view's current readings to the bench's report, and withdraws them on unmount. */
export function useReportReadings(readings: readonly SimulationReading[]): void {
  const sink = useContext(SimulationReadingsContext);
  const latest = useRef(readings);
  latest.current = readings;
  // Views rebuild their lists on every render; only a changed text is handed on.
  const key = readings.map((r) => `${r.label}\u0000${r.value}`).join('\u0001');
  useEffect(() => {
    if (!sink) return undefined;
    sink(latest.current);
    return () => sink(null);
  }, [sink, key]);
}
