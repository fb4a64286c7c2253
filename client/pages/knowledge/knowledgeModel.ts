import {
  getAllKnowledgePoints,
  getCategoryById,
  getKnowledgePointById,
  type Category,
  type KnowledgePoint,
} from '../../data/catalogue';
import { getExhibitionById, type ExhibitionRoute, type ExhibitionStop } from '../../data/exhibitions';
import { getExperimentNote, type ExperimentNote } from '../../data/experimentNotes';
import type {
  SimulationContextValue,
  SimulationMode,
  SimulationReading,
  SimulationReadingsSink,
} from '../../simulation/SimulationContext';
import { inkOn } from '../../lib/display';

export const EXPERIMENT_CATEGORY_ID = 'experiments';

/** Everything the knowledge page derives from its route parameter and query. */
export interface KnowledgePageModel {
  point: KnowledgePoint;
  category: Category | undefined;
  previous: KnowledgePoint | undefined;
  next: KnowledgePoint | undefined;
  isExperiment: boolean;
  note: ExperimentNote | undefined;
  /** Set only when the route exists and contains the point. */
  route: ExhibitionRoute | undefined;
  stop: ExhibitionStop | undefined;
  /** Position of the stop in its route, from 0; -1 without a stop. */
  stopIndex: number;
  mode: SimulationMode;
}

/** Exhibition when the route holds the point; else experiment for lab points; else course. */
export function chooseMode(hasStop: boolean, isExperiment: boolean): SimulationMode {
  if (hasStop) return 'exhibition';
  return isExperiment ? 'experiment' : 'course';
}

/** Neighbours of `id` in `sequence`; none at either end or for an id not in it. */
export function sequenceNeighbours<T extends { id: string }>(
  sequence: readonly T[],
  id: string,
): { previous: T | undefined; next: T | undefined } {
  const index = sequence.findIndex((item) => item.id === id);
  if (index < 0) return { previous: undefined, next: undefined };
  return { previous: index > 0 ? sequence[index - 1] : undefined, next: sequence[index + 1] };
}

/** Points with a simulation, in catalogue order: the presentation sequence. */
export function simulationSequence(): KnowledgePoint[] {
  return getAllKnowledgePoints().filter((point) => point.hasSimulation);
}

/** The page model, or null for an id the catalogue does not hold. */
export function resolveKnowledgePage(knowledgeId: string, exhibitionId: string | null): KnowledgePageModel | null {
  const point = getKnowledgePointById(knowledgeId);
  if (!point) return null;
  const isExperiment = point.category === EXPERIMENT_CATEGORY_ID;
  const note = isExperiment ? getExperimentNote(point.id) : undefined;
  const candidate = exhibitionId ? getExhibitionById(exhibitionId) : undefined;
  const stopIndex = candidate ? candidate.stops.findIndex((s) => s.knowledgeId === point.id) : -1;
  const route = stopIndex >= 0 ? candidate : undefined;
  const stop = route ? route.stops[stopIndex] : undefined;
  const { previous, next } = sequenceNeighbours(simulationSequence(), point.id);
  return {
    point,
    category: getCategoryById(point.category),
    previous,
    next,
    isExperiment,
    note,
    route,
    stop,
    stopIndex: stop ? stopIndex : -1,
    mode: chooseMode(stop !== undefined, isExperiment),
  };
}

/** The simulation context for a view: stop texts only with a stop, note texts only with a note. */
export function buildContextValue(
  mode: SimulationMode,
  knowledgeId: string,
  stop: ExhibitionStop | undefined,
  note: ExperimentNote | undefined,
): SimulationContextValue {
  const value: SimulationContextValue = { mode, knowledgeId };
  if (stop) value.exhibitionStop = { title: stop.title, focus: stop.focus, scene: stop.scene, evidence: stop.evidence };
  if (note) value.experimentNote = { background: note.background, method: note.method, conclusion: note.conclusion };
  return value;
}

/** The description up to its first "，" (all of it when there is none). */
export function coreConcept(description: string): string {
  const cut = description.indexOf('，');
  return cut >= 0 ? description.slice(0, cut) : description;
}

/** The key-concept sentence: the core concept closed by one full stop. */
export function keyConceptSentence(description: string): string {
  return `${coreConcept(description).replace(/。+$/, '')}。`;
}

/** "LAB-" plus the first six characters of the id. */
export function labNumber(knowledgeId: string): string {
  return `LAB-${knowledgeId.slice(0, 6)}`;
}

/** Local date and time as YYYY-MM-DD HH:MM:SS. */
export function formatLocalDateTime(date: Date): string {
  const pad = (n: number) => String(n).padStart(2, '0');
  return (
    `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())} ` +
    `${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}`
  );
}

/** The current readings of one bench instance; `group` is '' outside compare mode. */
export interface ReportReadingGroup {
  group: string;
  readings: readonly SimulationReading[];
}

/** The readings lines under the observation heading: one item per reading, a sub-heading per compare group. */
export function reportReadingLines(groups: readonly ReportReadingGroup[]): string[] {
  const lines: string[] = [];
  for (const { group, readings } of groups) {
    if (readings.length === 0) continue;
    if (group) lines.push(`### ${group}`);
    for (const r of readings) lines.push(`- ${r.label}：${r.value}`);
  }
  return lines;
}

/** The Markdown experiment report, one line per entry; the views' current readings follow the observation line. */
export function buildReportMarkdown(
  title: string,
  note: ExperimentNote,
  exportedAt: Date,
  readings: readonly ReportReadingGroup[] = [],
): string {
  return [
    `# ${title} 实验报告`,
    '## 实验背景',
    note.background,
    '## 实验方法',
    note.method,
    '## 观测指标',
    '变量、阈值、结果',
    ...reportReadingLines(readings),
    '## 实验结论',
    note.conclusion,
    `导出时间：${formatLocalDateTime(exportedAt)}`,
  ].join('\n');
}

/**
 * The readings the bench's views hand in, by compare group. Held outside React
 * state: a slider move must not re-render the page, and only an export reads it.
 */
export interface ReadingsBoard {
  /** The sink of one group; the same function for the same group every time. */
  sink(group: string): SimulationReadingsSink;
  /** Current readings, the single bench first, then the groups in name order. */
  groups(): ReportReadingGroup[];
}

export function createReadingsBoard(): ReadingsBoard {
  const current = new Map<string, readonly SimulationReading[]>();
  const sinks = new Map<string, SimulationReadingsSink>();
  return {
    sink(group) {
      let sink = sinks.get(group);
      if (!sink) {
        sink = (readings) => {
          if (readings) current.set(group, readings);
          else current.delete(group);
        };
        sinks.set(group, sink);
      }
      return sink;
    },
    groups() {
      return [...current.entries()]
        .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
        .map(([group, readings]) => ({ group, readings }));
    },
  };
}

export function reportFileName(title: string): string {
  return `${title}-实验报告.md`;
}

/** The guide's closing hint at stop `stopNumber` (from 1) of a route. */
export function guideHint(routeTitle: string, stopNumber: number): string {
  return `建议按编号依次进入展项：先观察现象，再调节变量，最后回到路线解释链，形成一段完整讲解。当前位于「${routeTitle}」路线第 ${stopNumber} 站。`;
}

/** Address of a stop inside its route. */
export function stopHref(routeId: string, knowledgeId: string): string {
  return `/knowledge/${knowledgeId}?exhibition=${encodeURIComponent(routeId)}`;
}

/** Address of a point outside any route. */
export function pointHref(knowledgeId: string): string {
  return `/knowledge/${knowledgeId}`;
}

/** White or ink, whichever reads on a route's colour (most route colours are light). */
export const readableTextOn = inkOn;
