import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { MotionConfig } from 'framer-motion';
import { useNavigate, useParams, useSearchParams } from 'react-router-dom';
import { NotFoundBlock } from '../../lib/PageParts';
import { recordRecentSim } from '../../data/recentSims';
import { updateStudyProgress } from '../../data/studyStore';
import { recordSimulationUse } from '../../planet/hub/store';
import { SimulationContext } from '../../simulation/SimulationContext';
import CourseLayout from './CourseLayout';
import { downloadText } from './download';
import ExhibitionLayout from './ExhibitionLayout';
import ExperimentLayout from './ExperimentLayout';
import {
  buildContextValue,
  buildReportMarkdown,
  createReadingsBoard,
  pointHref,
  reportFileName,
  resolveKnowledgePage,
} from './knowledgeModel';
import PresentationOverlay from './PresentationOverlay';

function requestFullScreen(): void {
  const root = document.documentElement;
  if (typeof root.requestFullscreen !== 'function') return;
  try {
    // A refusal (no user gesture, policy, unsupported) leaves the overlay without full screen.
    root.requestFullscreen().catch(() => undefined);
  } catch {
    /* older engines throw instead of rejecting */
  }
}

function leaveFullScreen(): void {
  if (!document.fullscreenElement || typeof document.exitFullscreen !== 'function') return;
  try {
    document.exitFullscreen().catch(() => undefined);
  } catch {
    /* nothing to undo */
  }
}

/** One knowledge point with its simulation, in course, experiment or exhibition mode. */
export default function KnowledgePage() {
  const { knowledgeId = '' } = useParams();
  const [searchParams] = useSearchParams();
  const exhibitionId = searchParams.get('exhibition');
  const navigate = useNavigate();

  const model = useMemo(() => resolveKnowledgePage(knowledgeId, exhibitionId), [knowledgeId, exhibitionId]);
  // Both survive moving to another point: the page stays mounted across ids.
  const [presenting, setPresenting] = useState(false);
  const [comparing, setComparing] = useState(false);
  // What the bench's views currently read, for the report; views hand it in as they change.
  const readings = useRef(createReadingsBoard()).current;

  const mode = model?.mode ?? 'course';
  const stop = model?.stop;
  const note = model?.note;
  const contextValue = useMemo(() => buildContextValue(mode, knowledgeId, stop, note), [mode, knowledgeId, stop, note]);

  const pointId = model?.point.id;
  useEffect(() => {
    if (!pointId) return;
    recordRecentSim(pointId);
    updateStudyProgress(pointId, { visited: true });
    recordSimulationUse(pointId);
  }, [pointId]);

  const startPresenting = useCallback(() => {
    setPresenting(true);
    requestFullScreen();
  }, []);

  const stopPresenting = useCallback(() => {
    setPresenting(false);
    leaveFullScreen();
  }, []);

  // Leaving full screen by any means (the browser's own key included) ends the presentation.
  useEffect(() => {
    const onChange = () => {
      if (!document.fullscreenElement) setPresenting(false);
    };
    document.addEventListener('fullscreenchange', onChange);
    return () => {
      document.removeEventListener('fullscreenchange', onChange);
      // Leaving the page (browser back while presenting) must not strand the learner in full screen.
      leaveFullScreen();
    };
  }, []);

  const previousId = model?.previous?.id;
  const nextId = model?.next?.id;
  const goPrevious = useCallback(() => {
    if (previousId) navigate(pointHref(previousId));
  }, [navigate, previousId]);
  const goNext = useCallback(() => {
    if (nextId) navigate(pointHref(nextId));
  }, [navigate, nextId]);

  useEffect(() => {
    if (!presenting) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        stopPresenting();
      } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        // Arrow keys belong to a focused slider or text field, not to stepping.
        const target = event.target;
        if (target instanceof Element && target.closest('input, textarea, select, [contenteditable="true"], [role="slider"]')) return;
        event.preventDefault();
        if (event.key === 'ArrowLeft') goPrevious();
        else goNext();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [presenting, stopPresenting, goPrevious, goNext]);

  const exportReport = useCallback(() => {
    if (!model?.note) return;
    const text = buildReportMarkdown(model.point.title, model.note, new Date(), readings.groups());
    downloadText(text, reportFileName(model.point.title), 'text/markdown;charset=utf-8');
  }, [model, readings]);

  if (!model) {
    return (
      <div data-layout="not-found">
        <NotFoundBlock title="未找到该知识点" />
      </div>
    );
  }

  const { point } = model;
  return (
    <SimulationContext.Provider value={contextValue}>
      <MotionConfig reducedMotion="user">
        <div className="mx-auto w-full max-w-7xl px-4 py-6 sm:px-6 lg:px-8" data-knowledge-id={point.id} data-mode={model.mode}>
          {model.mode === 'exhibition' ? (
            <ExhibitionLayout model={model} onPresent={startPresenting} />
          ) : model.mode === 'experiment' ? (
            <ExperimentLayout
              model={model}
              comparing={comparing}
              onToggleCompare={() => setComparing((on) => !on)}
              onExport={exportReport}
              readingsSink={readings.sink}
              onPresent={startPresenting}
            />
          ) : (
            <CourseLayout model={model} onPresent={startPresenting} />
          )}
        </div>
        {presenting ? (
          <PresentationOverlay
            point={point}
            isExperiment={model.isExperiment}
            previous={model.previous}
            next={model.next}
            onPrevious={goPrevious}
            onNext={goNext}
            onExit={stopPresenting}
          />
        ) : null}
      </MotionConfig>
    </SimulationContext.Provider>
  );
}
