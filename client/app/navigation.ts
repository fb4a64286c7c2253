import {
  BookOpen,
  Calculator,
  FlaskConical,
  Globe,
  Globe2,
  Library,
  Map as MapIcon,
  Mountain,
  Route,
  Shield,
  Sparkles,
  Sun,
  Users,
  Wrench,
  type LucideIcon,
} from 'lucide-react';
import { categories } from '../data/catalogue';

/** One link inside a navigation group. */
export interface NavEntry {
  label: string;
  to: string;
  icon: LucideIcon;
}

export type NavGroupId = 'star' | 'courses' | 'experiments' | 'tools';

export interface NavGroup {
  id: NavGroupId;
  label: string;
  icon: LucideIcon;
  entries: NavEntry[];
  /** Whether the group's button is highlighted for the given router path. */
  isActive: (path: string) => boolean;
  /** Whether one of its entries is highlighted for the given router path. */
  isEntryActive: (entry: NavEntry, path: string) => boolean;
}

const CATEGORY_ICONS: Record<string, LucideIcon> = {
  globe: Globe2,
  users: Users,
  mountain: Mountain,
  map: MapIcon,
  shield: Shield,
  lab: FlaskConical,
};

/** The icon for a catalogue category's icon key; an unknown key gets the globe. */
export function categoryIcon(key: string): LucideIcon {
  return Object.prototype.hasOwnProperty.call(CATEGORY_ICONS, key) ? CATEGORY_ICONS[key] : Globe2;
}

/** The course modules: every category except the extra-curricular experiments, in catalogue order. */
export const courseEntries: NavEntry[] = categories
  .filter((c) => c.id !== 'experiments')
  .map((c) => ({ label: c.name, to: `/category/${c.id}`, icon: categoryIcon(c.icon) }));

const startsWithTarget = (entry: NavEntry, path: string) => path.startsWith(entry.to);

export const navGroups: NavGroup[] = [
  {
    id: 'star',
    label: '数字星球',
    icon: Globe,
    entries: [
      { label: '银河系', to: '/star/galaxy', icon: Sparkles },
      { label: '太阳系', to: '/star/solar', icon: Sun },
      { label: '数字地球', to: '/star/earth', icon: Globe },
    ],
    isActive: (path) => path.startsWith('/star'),
    isEntryActive: (entry, path) => path === entry.to,
  },
  {
    id: 'courses',
    label: '课程',
    icon: BookOpen,
    entries: courseEntries,
    isActive: (path) => courseEntries.some((entry) => path.startsWith(entry.to)),
    isEntryActive: startsWithTarget,
  },
  {
    id: 'experiments',
    label: '实验专项',
    icon: FlaskConical,
    entries: [
      { label: '课外实验', to: '/category/experiments', icon: FlaskConical },
      { label: '专题展厅', to: '/exhibitions', icon: Route },
    ],
    isActive: (path) => path.startsWith('/category/experiments') || path.startsWith('/exhibitions'),
    isEntryActive: startsWithTarget,
  },
  {
    id: 'tools',
    label: '工具',
    icon: Wrench,
    entries: [
      { label: '工具箱', to: '/tools', icon: Calculator },
      { label: '资源索引', to: '/resources', icon: Library },
    ],
    isActive: (path) => path.startsWith('/tools') || path.startsWith('/resources'),
    isEntryActive: startsWithTarget,
  },
];

export const isHomeActive = (path: string) => path === '/';
