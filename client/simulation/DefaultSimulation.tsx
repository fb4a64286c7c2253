import type { LucideIcon } from 'lucide-react';
import { BookOpen, FlaskConical, Sparkles } from 'lucide-react';
import { useSimulationContext, type SimulationMode } from './SimulationContext';

interface Placeholder {
  icon: LucideIcon;
  title: string;
  text: string;
}

const placeholders: Record<SimulationMode, Placeholder> = {
  course: {
    icon: BookOpen,
    title: '课堂演示准备中',
    text: '该知识点的交互式课堂演示正在开发中，教师可先使用板书或PPT讲解。',
  },
  experiment: {
    icon: FlaskConical,
    title: '实验台搭建中',
    text: '该实验的交互式模拟正在开发中，建议先使用传统实验器材进行实操。',
  },
  exhibition: {
    icon: Sparkles,
    title: '展项制作中',
    text: '该展项的沉浸式体验正在制作中，敬请期待。',
  },
};

/** Stand-in view for a knowledge point that has no simulation of its own yet. */
export default function DefaultSimulation() {
  const { mode } = useSimulationContext();
  const { icon: Icon, title, text } = placeholders[mode] ?? placeholders.course;
  const dark = mode !== 'course';
  return (
    <div className="flex flex-col items-center justify-center px-6 py-16 text-center" data-testid="default-simulation">
      <div
        className="flex h-16 w-16 items-center justify-center rounded-full"
        style={{ background: 'var(--bg-tertiary)', color: 'var(--text-tertiary)' }}
      >
        <Icon className="h-7 w-7" aria-hidden="true" />
      </div>
      <h3 className={`mt-4 text-lg font-bold ${dark ? 'text-slate-100' : 'text-[var(--text-primary)]'}`}>{title}</h3>
      <p className={`mt-2 max-w-md text-sm leading-relaxed ${dark ? 'text-slate-400' : 'text-[var(--text-secondary)]'}`}>{text}</p>
    </div>
  );
}

export { DefaultSimulation };
