import type { LucideIcon } from 'lucide-react';
import { motion } from 'framer-motion';
import {
  Bookmark,
  BookOpen,
  Compass,
  Eye,
  Layers,
  Lightbulb,
  Monitor,
  PenLine,
  SlidersHorizontal,
  Target,
} from 'lucide-react';
import { getLessonNote } from '../../data/lessonNotes';
import { getTopicOverview } from '../../data/topicOverviews';
import { courseSteps } from '../../simulation/SimulationContext';
import Breadcrumb from './Breadcrumb';
import { CardHeading, DemoCardHeader, HeroKeywords, NoteTile, ProcessCard, ProcessChain, courseHeading, pointCrumbs } from './LayoutParts';
import { coreConcept, keyConceptSentence, type KnowledgePageModel } from './knowledgeModel';
import SelfTestPanel from './SelfTestPanel';
import { SimulationSlot } from './SimulationSlot';

const lessonSteps: ReadonlyArray<{ label: string; icon: LucideIcon }> = [
  { label: '观察现象', icon: Eye },
  { label: '识别要素', icon: Target },
  { label: '改变条件', icon: SlidersHorizontal },
  { label: '描述过程', icon: Compass },
  { label: '总结规律', icon: Lightbulb },
];

const card = 'rounded-3xl border border-[var(--border-color)] bg-[var(--bg-secondary)] shadow-sm';

interface CourseLayoutProps {
  model: KnowledgePageModel;
  onPresent: () => void;
}

/** The lesson: hero, step strip, demonstration with side cards, teaching notes and the self-test. */
export default function CourseLayout({ model, onPresent }: CourseLayoutProps) {
  const { point, category } = model;
  const overview = getTopicOverview(point.id);
  const notes = getLessonNote(point.id);
  return (
    <div className="space-y-6" data-layout="course">
      {/* Slides into place without fading: its text is painted in the first frame. */}
      <motion.header
        className="relative overflow-hidden rounded-3xl bg-gradient-to-br from-cyan-500 via-sky-500 to-blue-600 p-6 text-white shadow-lg shadow-cyan-500/20 sm:p-8"
        initial={{ y: 10 }}
        animate={{ y: 0 }}
        transition={{ duration: 0.4 }}
      >
        <div className="pointer-events-none absolute -right-16 -top-20 h-64 w-64 rounded-full bg-white/10 blur-2xl" aria-hidden="true" />
        <Breadcrumb
          items={pointCrumbs(point, category)}
          linkClass="text-white/80 hover:text-white hover:underline underline-offset-4"
          currentClass="font-semibold text-white"
          separatorClass="text-white/60"
        />
        <span className="mt-5 inline-flex items-center gap-1.5 rounded-full bg-white/20 px-3 py-1 text-xs font-semibold backdrop-blur">
          <BookOpen className="h-3.5 w-3.5" aria-hidden="true" />
          课程讲解
        </span>
        <h1 className="mt-3 text-3xl font-extrabold tracking-tight sm:text-4xl">{point.title}</h1>
        <p className="mt-3 max-w-3xl leading-relaxed text-white/90">{point.description}</p>
        <HeroKeywords keywords={point.keywords} chipClass="border-white/30 bg-white/15" />
      </motion.header>

      <ol className={`${card} flex items-center overflow-x-auto px-4 py-3 sm:px-6`} aria-label="课堂步骤">
        {lessonSteps.map(({ label, icon: Icon }, i) => (
          <li key={label} className="flex shrink-0 items-center">
            {i > 0 ? (
              <motion.span
                aria-hidden="true"
                className="mx-2 block h-0.5 w-6 origin-left rounded-full bg-cyan-300 dark:bg-cyan-500/60 sm:mx-3 sm:w-10"
                initial={{ scaleX: 0 }}
                animate={{ scaleX: 1 }}
                transition={{ duration: 0.3, delay: 0.08 * i }}
              />
            ) : null}
            <span className="flex items-center gap-2">
              <span className="flex h-8 w-8 items-center justify-center rounded-full bg-cyan-100 text-cyan-700 dark:bg-cyan-400/15 dark:text-cyan-300">
                <Icon className="h-4 w-4" aria-hidden="true" />
              </span>
              <span className="text-sm font-semibold text-[var(--text-primary)]">{label}</span>
            </span>
          </li>
        ))}
      </ol>

      <div className="grid gap-6 lg:grid-cols-[minmax(0,1fr)_280px]">
        <section className={`${card} min-w-0 p-4 sm:p-6`} aria-labelledby="course-demo-heading">
          <DemoCardHeader
            icon={Monitor}
            tone={courseHeading}
            id="course-demo-heading"
            title="课堂演示"
            presentLabel="全屏演示"
            presentClass="bg-cyan-700 px-4 py-1.5 text-white shadow-sm hover:bg-cyan-800"
            onPresent={onPresent}
          />
          <SimulationSlot key={`${point.id}:course`} knowledgeId={point.id} placeholder="加载课堂演示..." />
        </section>

        <aside className="space-y-4">
          <section className={`${card} p-5`}>
            <CardHeading icon={Target} tone={courseHeading}>学习目标</CardHeading>
            <ul className="mt-3 space-y-2">
              {point.keywords.slice(0, 4).map((keyword) => (
                <li key={keyword} className="flex items-start gap-2 text-sm text-[var(--text-secondary)]">
                  <span className="mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full bg-cyan-500" aria-hidden="true" />
                  {keyword}
                </li>
              ))}
            </ul>
          </section>
          <section className={`${card} p-5`}>
            <CardHeading icon={Bookmark} tone={courseHeading}>关键概念</CardHeading>
            <p className="mt-3 text-sm leading-relaxed text-[var(--text-secondary)]">{keyConceptSentence(point.description)}</p>
          </section>
          <section className={`${card} p-5`}>
            <CardHeading icon={Layers} tone={courseHeading}>所属模块</CardHeading>
            <p className="mt-3 text-sm font-medium text-[var(--text-primary)]">{category?.name ?? ''}</p>
          </section>
        </aside>
      </div>

      <ProcessCard
        cardClass={card}
        tone={courseHeading}
        title="课堂讲授流程"
        steps={courseSteps}
        prefix="环节"
        tileClass="border-cyan-100 bg-cyan-50/70 dark:border-cyan-400/20 dark:bg-cyan-400/10"
        prefixClass="text-cyan-700 dark:text-cyan-300"
        textClass="text-[var(--text-primary)]"
      />

      <section className={`${card} p-5 sm:p-6`}>
        <CardHeading icon={PenLine} tone={courseHeading}>课堂笔记</CardHeading>
        <dl className="mt-4 grid gap-3 md:grid-cols-3">
          <NoteTile term="核心概念">{coreConcept(point.description)}</NoteTile>
          {notes ? (
            <>
              <NoteTile term="关键过程">
                <ProcessChain steps={notes.process} />
              </NoteTile>
              <NoteTile term="典型案例">{notes.example}</NoteTile>
            </>
          ) : null}
        </dl>
      </section>

      {overview ? (
        <section className={`${card} p-5 sm:p-6`}>
          <CardHeading icon={BookOpen} tone={courseHeading}>教学内容</CardHeading>
          <p className="mt-4 leading-relaxed text-[var(--text-secondary)]">{overview.overview}</p>
          <ul className="mt-4 space-y-2">
            {overview.keyPoints.map((keyPoint) => (
              <li key={keyPoint} className="flex items-start gap-2 text-sm text-[var(--text-primary)]">
                <span className="mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full bg-emerald-500" aria-hidden="true" />
                {keyPoint}
              </li>
            ))}
          </ul>
          {overview.caseStudies.length > 0 ? (
            <div className="mt-5 rounded-2xl border border-amber-200 bg-amber-50 p-4 dark:border-amber-400/30 dark:bg-amber-400/10">
              <h3 className="text-sm font-bold text-amber-800 dark:text-amber-200">案例链接</h3>
              <ul className="mt-2 space-y-1.5">
                {overview.caseStudies.map((study) => (
                  <li key={study} className="text-sm leading-relaxed text-amber-900 dark:text-amber-100">
                    {study}
                  </li>
                ))}
              </ul>
            </div>
          ) : null}
        </section>
      ) : null}

      <SelfTestPanel knowledgeId={point.id} />
    </div>
  );
}
