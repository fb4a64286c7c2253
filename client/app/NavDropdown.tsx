import { useId, useRef, useState, type FocusEvent, type KeyboardEvent, type ReactNode } from 'react';
import { AnimatePresence, motion } from 'framer-motion';
import { ChevronDown, type LucideIcon } from 'lucide-react';

export interface NavDropdownProps {
  active: boolean;
  icon: LucideIcon;
  label: string;
  /** The panel's links. */
  children: ReactNode;
}

/** The pill of the header's navigation bar, shared by the home link and the dropdown buttons. */
export function navPillClasses(active: boolean): string {
  return `group flex items-center gap-2 whitespace-nowrap rounded-full py-1.5 pl-1.5 pr-3 text-sm font-medium transition-colors ${
    active
      ? 'bg-gradient-to-r from-cyan-500/15 to-emerald-500/15 text-emerald-700 shadow-sm ring-1 ring-emerald-500/25 dark:text-emerald-300'
      : 'text-[color:var(--text-secondary)] hover:bg-[color:var(--bg-tertiary)] hover:text-[color:var(--text-primary)]'
  }`;
}

/** The pill's icon in its small circle. */
export function NavPillIcon({ icon: Icon, active }: { icon: LucideIcon; active: boolean }) {
  return (
    <span
      className={`flex h-7 w-7 items-center justify-center rounded-full transition-colors ${
        active
          ? 'bg-gradient-to-br from-cyan-500 to-emerald-500 text-white'
          : 'bg-[color:var(--bg-tertiary)] text-[color:var(--text-secondary)] group-hover:text-emerald-600 dark:group-hover:text-emerald-300'
      }`}
    >
      <Icon className="h-4 w-4" aria-hidden="true" />
    </span>
  );
}

/**
 * A navigation button whose panel of links opens on hover, and for keyboard
 * users on focus or Enter; Escape closes it and returns focus to the button.
 */
export function NavDropdown({ active, icon: Icon, label, children }: NavDropdownProps) {
  const [open, setOpen] = useState(false);
  const panelId = useId();
  const rootRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  // Set while focus is handed back to the button so that it does not reopen the panel.
  const returningFocus = useRef(false);

  const links = () => Array.from(rootRef.current?.querySelectorAll<HTMLElement>('[data-nav-panel] a') ?? []);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape' && open) {
      event.preventDefault();
      setOpen(false);
      returningFocus.current = true;
      buttonRef.current?.focus();
      returningFocus.current = false;
      return;
    }
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const items = links();
      if (items.length === 0) return;
      event.preventDefault();
      const current = items.indexOf(document.activeElement as HTMLElement);
      const step = event.key === 'ArrowDown' ? 1 : -1;
      const next = current === -1 ? (step === 1 ? 0 : items.length - 1) : (current + step + items.length) % items.length;
      items[next].focus();
    }
  };

  const onBlur = (event: FocusEvent<HTMLDivElement>) => {
    if (!rootRef.current?.contains(event.relatedTarget as Node | null)) setOpen(false);
  };

  return (
    <div
      ref={rootRef}
      className="relative"
      onMouseEnter={() => setOpen(true)}
      onMouseLeave={() => setOpen(false)}
      onKeyDown={onKeyDown}
      onBlur={onBlur}
    >
      <button
        ref={buttonRef}
        type="button"
        aria-haspopup="true"
        aria-expanded={open}
        data-active={active ? '' : undefined}
        aria-controls={open ? panelId : undefined}
        onFocus={() => {
          if (!returningFocus.current) setOpen(true);
        }}
        onClick={() => setOpen(true)}
        className={navPillClasses(active)}
      >
        <NavPillIcon icon={Icon} active={active} />
        {label}
        <ChevronDown
          className={`h-3.5 w-3.5 opacity-60 transition-transform duration-200 ${open ? 'rotate-180' : ''}`}
          aria-hidden="true"
        />
      </button>
      <AnimatePresence>
        {open && (
          <motion.div
            id={panelId}
            data-nav-panel=""
            // The padding bridges the gap under the button so the pointer can travel into the panel.
            className="absolute left-1/2 top-full z-50 -ml-28 w-56 pt-2"
            initial={{ opacity: 0, y: 8 }}
            animate={{ opacity: 1, y: 0 }}
            exit={{ opacity: 0, y: 8 }}
            transition={{ duration: 0.16, ease: 'easeOut' }}
            onClick={(event) => {
              if ((event.target as HTMLElement).closest('a')) setOpen(false);
            }}
          >
            <div className="flex flex-col gap-0.5 rounded-2xl border border-[color:var(--border-color)] bg-white/95 p-1.5 shadow-xl shadow-slate-900/10 backdrop-blur-xl dark:bg-slate-900/95 dark:shadow-black/40">
              {children}
            </div>
          </motion.div>
        )}
      </AnimatePresence>
    </div>
  );
}
