import { useCallback, useEffect, useId, useMemo, useRef, useState, type KeyboardEvent as ReactKeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import { useNavigate } from 'react-router-dom';
import { motion } from 'framer-motion';
import {
  ArrowRight,
  BookOpen,
  Calculator,
  ChevronRight,
  FlaskConical,
  Globe2,
  Library,
  Route,
  Search,
  Star,
  X,
  type LucideIcon,
} from 'lucide-react';
import {
  isBlankQuery,
  modifierKeyLabel,
  moveSelection,
  paletteResults,
  quickPages,
  type PaletteIcon,
  type PaletteItem,
  type PaletteItemType,
} from './paletteModel';

/** Delay before the input takes focus, so the dialog is mounted and its entrance has begun. */
const FOCUS_DELAY_MS = 50;

const ICONS: Record<PaletteIcon, LucideIcon> = {
  globe: Globe2,
  calculator: Calculator,
  library: Library,
  star: Star,
  route: Route,
  flask: FlaskConical,
  book: BookOpen,
};

const TILE_CLASSES: Record<PaletteItemType, string> = {
  knowledge: 'bg-cyan-100 text-cyan-700 dark:bg-cyan-500/15 dark:text-cyan-300',
  exhibition: 'bg-amber-100 text-amber-700 dark:bg-amber-500/15 dark:text-amber-300',
  page: 'bg-slate-100 text-slate-600 dark:bg-slate-500/20 dark:text-slate-300',
};

/** The browser's own name for the platform it runs on. */
function platformName(): string {
  const nav = navigator as Navigator & { userAgentData?: { platform?: string } };
  return nav.userAgentData?.platform || nav.platform || '';
}

function isPaletteShortcut(event: KeyboardEvent): boolean {
  return (event.metaKey || event.ctrlKey) && (event.key === 'k' || event.key === 'K');
}

/**
 * The global search: a trigger for the header and a dialog over pages,
 * exhibition routes and knowledge points. Ctrl+K / Cmd+K toggles it anywhere.
 */
export function CommandPalette() {
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState('');
  const [selectedIndex, setSelectedIndex] = useState(0);
  const inputRef = useRef<HTMLInputElement>(null);
  const panelRef = useRef<HTMLDivElement>(null);
  const listRef = useRef<HTMLDivElement>(null);
  const returnFocusTo = useRef<HTMLElement | null>(null);
  const openRef = useRef(open);
  openRef.current = open;
  const listId = useId();
  const optionId = (index: number) => `${listId}-option-${index}`;

  const modifierKey = useMemo(() => modifierKeyLabel(platformName()), []);
  const blank = isBlankQuery(query);
  const results = useMemo(() => paletteResults(query), [query]);
  const rows: readonly PaletteItem[] = blank ? quickPages : results;

  // Where the focus was when the dialog opened, to hand it back on closing
  // (taken before the dialog's input autofocuses).
  const rememberFocus = useCallback(() => {
    const active = document.activeElement;
    returnFocusTo.current = active instanceof HTMLElement && active !== document.body ? active : null;
  }, []);

  const close = useCallback(() => {
    setOpen(false);
    setQuery('');
    setSelectedIndex(0);
  }, []);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (isPaletteShortcut(event)) {
        event.preventDefault();
        if (!openRef.current) rememberFocus();
        setOpen((wasOpen) => !wasOpen);
      } else if (event.key === 'Escape' && openRef.current) {
        event.preventDefault();
        close();
      }
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [close, rememberFocus]);

  useEffect(() => {
    if (!open) return undefined;
    const timer = window.setTimeout(() => inputRef.current?.focus(), FOCUS_DELAY_MS);
    return () => {
      window.clearTimeout(timer);
      // Hand focus back to whatever opened the dialog (the trigger, usually).
      const target = returnFocusTo.current;
      returnFocusTo.current = null;
      if (target && target.isConnected) target.focus();
    };
  }, [open]);

  // Keep the highlighted row visible while moving through a long list.
  useEffect(() => {
    if (!open) return;
    const row = listRef.current?.querySelector<HTMLElement>(`[data-index="${selectedIndex}"]`);
    row?.scrollIntoView?.({ block: 'nearest' });
  }, [open, selectedIndex]);

  const choose = (item: PaletteItem) => {
    close();
    navigate(item.route);
  };

  const onInputKeyDown = (event: ReactKeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      setSelectedIndex((index) => moveSelection(index, event.key as 'ArrowDown' | 'ArrowUp', rows.length));
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const item = rows[selectedIndex];
      if (item) choose(item);
    }
  };

  // Tab stays inside the dialog while it is open.
  const onPanelKeyDown = (event: ReactKeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'Tab' || !panelRef.current) return;
    const focusable = Array.from(
      panelRef.current.querySelectorAll<HTMLElement>('input, button:not([tabindex="-1"]), [href]'),
    );
    if (focusable.length === 0) return;
    const first = focusable[0];
    const last = focusable[focusable.length - 1];
    if (event.shiftKey && document.activeElement === first) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && document.activeElement === last) {
      event.preventDefault();
      first.focus();
    }
  };

  const renderRow = (item: PaletteItem, index: number, quick: boolean) => {
    const Icon = ICONS[item.icon];
    const selected = index === selectedIndex;
    return (
      <button
        key={`${item.type}:${item.id}`}
        id={optionId(index)}
        type="button"
        role="option"
        aria-selected={selected}
        tabIndex={-1}
        data-index={index}
        onClick={() => choose(item)}
        onMouseMove={() => {
          if (!selected) setSelectedIndex(index);
        }}
        className={`flex w-full items-center gap-3 rounded-xl px-3 py-2.5 text-left transition-colors ${
          selected ? 'bg-cyan-500/10 ring-1 ring-cyan-500/25 dark:bg-cyan-400/10' : 'hover:bg-[color:var(--bg-tertiary)]'
        }`}
      >
        <span className={`flex h-9 w-9 shrink-0 items-center justify-center rounded-lg ${TILE_CLASSES[item.type]}`}>
          <Icon className="h-4 w-4" aria-hidden="true" />
        </span>
        <span className="min-w-0 flex-1">
          <span className="block truncate text-sm font-medium text-[color:var(--text-primary)]">{item.title}</span>
          {item.subtitle && (
            <span className="block truncate text-xs text-[color:var(--text-tertiary)]">{item.subtitle}</span>
          )}
        </span>
        {quick ? (
          <ArrowRight
            className={`h-4 w-4 shrink-0 ${selected ? 'text-cyan-600 dark:text-cyan-300' : 'text-[color:var(--text-tertiary)]'}`}
            aria-hidden="true"
          />
        ) : (
          <ChevronRight
            className={`h-4 w-4 shrink-0 ${selected ? 'text-cyan-600 dark:text-cyan-300' : 'text-[color:var(--text-tertiary)]'}`}
            aria-hidden="true"
          />
        )}
      </button>
    );
  };

  // The dialog leaves at once when closed: a closing animation kept a second,
  // half-faded dialog in the page when it was reopened quickly, and the new
  // input lost the focus to it.
  const dialog = open && (
    <div className="fixed inset-0 z-[100]">
      <motion.div
        className="absolute inset-0 bg-slate-950/45 backdrop-blur-sm"
        initial={{ opacity: 0 }}
        animate={{ opacity: 1 }}
        transition={{ duration: 0.15 }}
        onClick={close}
        data-testid="palette-backdrop"
      />
      <div className="pointer-events-none absolute inset-x-0 top-[15%] flex justify-center px-0">
        <motion.div
          ref={panelRef}
          role="dialog"
          aria-modal="true"
          aria-label="全局搜索"
          onKeyDown={onPanelKeyDown}
          className="pointer-events-auto w-[90%] max-w-xl overflow-hidden rounded-2xl border border-[color:var(--border-color)] bg-white shadow-2xl shadow-slate-900/25 dark:bg-[#10223a] dark:shadow-black/50"
          initial={{ opacity: 0, scale: 0.95, y: -20 }}
          animate={{ opacity: 1, scale: 1, y: 0 }}
          transition={{ duration: 0.15, ease: 'easeOut' }}
        >
          <div className="flex items-center gap-3 border-b border-[color:var(--border-color)] px-4 py-3">
            <Search className="h-5 w-5 shrink-0 text-cyan-600 dark:text-cyan-300" aria-hidden="true" />
            <input
              ref={inputRef}
              autoFocus
              type="text"
              role="combobox"
              aria-label="搜索"
              aria-expanded={rows.length > 0}
              aria-controls={listId}
              aria-autocomplete="list"
              aria-activedescendant={rows.length > 0 ? optionId(selectedIndex) : undefined}
              autoComplete="off"
              spellCheck={false}
              placeholder="搜索知识点、展厅、工具..."
              value={query}
              onChange={(event) => {
                setQuery(event.target.value);
                setSelectedIndex(0);
              }}
              onKeyDown={onInputKeyDown}
              className="min-w-0 flex-1 bg-transparent text-base text-[color:var(--text-primary)] outline-none placeholder:text-[color:var(--text-tertiary)] focus-visible:outline-none"
            />
            <button
              type="button"
              onClick={close}
              aria-label="关闭"
              className="flex h-8 w-8 shrink-0 items-center justify-center rounded-lg text-[color:var(--text-tertiary)] transition-colors hover:bg-[color:var(--bg-tertiary)] hover:text-[color:var(--text-primary)]"
            >
              <X className="h-4 w-4" aria-hidden="true" />
            </button>
          </div>

          <div ref={listRef} className="max-h-[60vh] overflow-y-auto p-2">
            {blank ? (
              <>
                <p className="px-3 pb-1 pt-2 text-xs font-medium text-[color:var(--text-tertiary)]">快捷访问</p>
                <div id={listId} role="listbox" aria-label="快捷访问" className="flex flex-col gap-0.5">
                  {quickPages.map((item, index) => renderRow(item, index, true))}
                </div>
              </>
            ) : results.length === 0 ? (
              <div id={listId} className="flex flex-col items-center gap-2 px-4 py-10 text-center">
                <Search className="h-10 w-10 text-[color:var(--text-tertiary)] opacity-60" aria-hidden="true" />
                <p className="text-sm font-medium text-[color:var(--text-secondary)]">未找到匹配结果</p>
                <p className="text-xs text-[color:var(--text-tertiary)]">试试其他关键词</p>
              </div>
            ) : (
              <div id={listId} role="listbox" aria-label="搜索结果" className="flex flex-col gap-0.5">
                {results.map((item, index) => renderRow(item, index, false))}
              </div>
            )}
          </div>

          <div className="flex items-center justify-between gap-3 border-t border-[color:var(--border-color)] bg-[color:var(--bg-primary)] px-4 py-2 text-xs text-[color:var(--text-tertiary)]">
            <div className="flex items-center gap-3">
              <span>
                <kbd className="rounded border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] px-1.5 py-0.5 font-sans">↑↓</kbd> 导航
              </span>
              <span>
                <kbd className="rounded border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] px-1.5 py-0.5 font-sans">↵</kbd> 选择
              </span>
              <span>
                <kbd className="rounded border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] px-1.5 py-0.5 font-sans">Esc</kbd> 关闭
              </span>
            </div>
            <span className="whitespace-nowrap">澜澜地理 · 全局搜索</span>
          </div>
        </motion.div>
      </div>
    </div>
  );

  return (
    <>
      <button
        type="button"
        aria-label="搜索"
        onClick={() => {
          rememberFocus();
          setOpen(true);
        }}
        title={`搜索 (${modifierKey}+K)`}
        className="hidden h-10 min-w-[2.5rem] items-center justify-start gap-2 rounded-full border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] pl-3 pr-2 text-sm text-[color:var(--text-tertiary)] shadow-sm transition-colors hover:border-cyan-400/60 hover:text-[color:var(--text-secondary)] lg:flex"
      >
        <Search className="h-4 w-4 shrink-0" aria-hidden="true" />
        <span className="whitespace-nowrap pr-2 xl:pr-4">搜索知识点...</span>
        <span className="flex items-center gap-0.5" aria-hidden="true">
          <kbd className="flex h-6 min-w-[1.5rem] items-center justify-center rounded-md border border-[color:var(--border-color)] bg-[color:var(--bg-primary)] px-1 font-sans text-xs">{modifierKey}</kbd>
          <kbd className="flex h-6 min-w-[1.5rem] items-center justify-center rounded-md border border-[color:var(--border-color)] bg-[color:var(--bg-primary)] px-1 font-sans text-xs">K</kbd>
        </span>
      </button>
      {createPortal(dialog, document.body)}
    </>
  );
}
