import { Suspense, useEffect, useRef, useState } from 'react';
import { Link, Outlet, useLocation } from 'react-router-dom';
import { AnimatePresence, motion } from 'framer-motion';
import { Globe2, Home, Menu, Moon, Search, Sun, X } from 'lucide-react';
import { CommandPalette } from './CommandPalette';
import { NavDropdown, NavPillIcon, navPillClasses } from './NavDropdown';
import { isHomeActive, navGroups, type NavEntry } from './navigation';
import { useTheme } from './theme';
import { LoadingFallback } from './LoadingFallback';

/** Delay between closing the mobile menu and asking for the palette, so the two do not animate at once. */
const MENU_SEARCH_DELAY_MS = 100;

/** A link of a dropdown panel or of the mobile menu; the active one is tinted and marked as the current page. */
function MenuLink({
  entry,
  active,
  variant,
  onChoose,
}: {
  entry: NavEntry;
  active: boolean;
  variant: 'panel' | 'mobile';
  onChoose?: () => void;
}) {
  const Icon = entry.icon;
  const idle =
    variant === 'panel'
      ? 'text-[color:var(--text-secondary)] hover:bg-[color:var(--bg-tertiary)] hover:text-[color:var(--text-primary)]'
      : 'text-[color:var(--text-primary)] hover:bg-[color:var(--bg-tertiary)]';
  return (
    <Link
      to={entry.to}
      onClick={onChoose}
      aria-current={active ? 'page' : undefined}
      className={`flex items-center gap-3 rounded-xl px-3 text-sm transition-colors ${variant === 'panel' ? 'py-2' : 'py-2.5'} ${
        active ? 'bg-emerald-500/10 font-semibold text-emerald-700 dark:text-emerald-300' : idle
      }`}
    >
      <Icon className={`h-4 w-4 shrink-0 ${active ? '' : 'text-cyan-600 dark:text-cyan-300'}`} aria-hidden="true" />
      {entry.label}
    </Link>
  );
}

const HOME_ENTRY: NavEntry = { label: '首页', to: '/', icon: Home };

export function AppLayout() {
  const { theme, toggleTheme } = useTheme();
  const { pathname } = useLocation();
  const [menuOpen, setMenuOpen] = useState(false);
  const searchTimer = useRef<number | null>(null);

  useEffect(
    () => () => {
      if (searchTimer.current !== null) window.clearTimeout(searchTimer.current);
    },
    [],
  );

  useEffect(() => {
    if (!menuOpen) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setMenuOpen(false);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [menuOpen]);

  const closeMenu = () => setMenuOpen(false);

  const openSearchFromMenu = () => {
    setMenuOpen(false);
    if (searchTimer.current !== null) window.clearTimeout(searchTimer.current);
    searchTimer.current = window.setTimeout(() => {
      searchTimer.current = null;
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'k', ctrlKey: true, bubbles: true, cancelable: true }));
    }, MENU_SEARCH_DELAY_MS);
  };

  const homeActive = isHomeActive(pathname);
  const themeLabel = theme === 'dark' ? '切换到浅色模式' : '切换到深色模式';

  return (
    <div className="flex min-h-screen flex-col">
      <header className="sticky top-0 z-40 border-b border-[color:var(--border-color)] bg-white/90 shadow-[0_1px_12px_-6px_rgba(16,34,58,0.12)] dark:bg-[#0b1727]/90 dark:shadow-none">
        <div className="mx-auto flex h-16 max-w-7xl items-center gap-3 px-4 sm:px-6">
          <Link to="/" className="group flex shrink-0 items-center gap-3 rounded-xl" aria-label="澜澜带你看地理 首页">
            <span className="flex h-10 w-10 items-center justify-center rounded-xl bg-gradient-to-br from-cyan-500 via-teal-500 to-emerald-500 shadow-md shadow-teal-500/30 transition-transform duration-300 group-hover:rotate-6 group-hover:scale-105">
              <Globe2 className="h-5 w-5 text-white" aria-hidden="true" />
            </span>
            <span className="hidden whitespace-nowrap leading-tight sm:block lg:hidden xl:block">
              <span className="block text-base font-bold tracking-wide text-[color:var(--text-primary)]">澜澜带你看地理</span>
              <span className="block text-xs text-[color:var(--text-secondary)]">地理模拟·数字星球·工具箱</span>
            </span>
          </Link>

          <nav aria-label="主导航" className="hidden flex-1 justify-center lg:flex">
            <div className="flex items-center gap-1 rounded-full border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] p-1 shadow-sm">
              <Link to="/" aria-current={homeActive ? 'page' : undefined} className={navPillClasses(homeActive)}>
                <NavPillIcon icon={Home} active={homeActive} />
                首页
              </Link>
              {navGroups.map((group) => (
                <NavDropdown key={group.id} active={group.isActive(pathname)} icon={group.icon} label={group.label}>
                  {group.entries.map((entry) => (
                    <MenuLink key={entry.to} entry={entry} variant="panel" active={group.isEntryActive(entry, pathname)} />
                  ))}
                </NavDropdown>
              ))}
            </div>
          </nav>

          <div className="ml-auto flex items-center gap-2 lg:ml-0">
            <CommandPalette />
            <button
              type="button"
              onClick={toggleTheme}
              aria-label={themeLabel}
              title={themeLabel}
              className="flex h-10 w-10 items-center justify-center rounded-full bg-[color:var(--accent)] text-white shadow-md shadow-emerald-500/25 transition-transform hover:scale-105 active:scale-95 dark:text-[#0b1727]"
            >
              {theme === 'dark' ? <Sun className="h-5 w-5" aria-hidden="true" /> : <Moon className="h-5 w-5" aria-hidden="true" />}
            </button>
            <button
              type="button"
              onClick={() => setMenuOpen((open) => !open)}
              aria-label="菜单"
              aria-expanded={menuOpen}
              aria-controls="mobile-menu"
              className="flex h-10 w-10 items-center justify-center rounded-full border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] text-[color:var(--text-primary)] transition-colors hover:bg-[color:var(--bg-tertiary)] lg:hidden"
            >
              {menuOpen ? <X className="h-5 w-5" aria-hidden="true" /> : <Menu className="h-5 w-5" aria-hidden="true" />}
            </button>
          </div>
        </div>

        <AnimatePresence initial={false}>
          {menuOpen && (
            <motion.div
              id="mobile-menu"
              key="mobile-menu"
              className="overflow-hidden border-t border-[color:var(--border-color)] lg:hidden"
              initial={{ height: 0, opacity: 0 }}
              animate={{ height: 'auto', opacity: 1 }}
              exit={{ height: 0, opacity: 0 }}
              transition={{ duration: 0.22, ease: 'easeInOut' }}
            >
              <nav aria-label="移动导航" className="mx-auto max-h-[calc(100vh-4rem)] max-w-7xl overflow-y-auto px-4 pb-5 pt-3 sm:px-6">
                <button
                  type="button"
                  onClick={openSearchFromMenu}
                  className="mb-3 flex w-full items-center gap-3 rounded-xl border border-[color:var(--border-color)] bg-[color:var(--bg-secondary)] px-3 py-2.5 text-left text-sm text-[color:var(--text-tertiary)] shadow-sm transition-colors hover:border-cyan-400/60"
                >
                  <Search className="h-4 w-4 text-cyan-600 dark:text-cyan-300" aria-hidden="true" />
                  搜索知识点...
                </button>
                <MenuLink entry={HOME_ENTRY} variant="mobile" active={homeActive} onChoose={closeMenu} />
                <div className="mt-2 grid gap-x-4 sm:grid-cols-2">
                  {navGroups.map((group) => (
                    <section key={group.id} className="mt-2">
                      <h2 className="px-3 pb-1 pt-2 text-xs font-semibold uppercase tracking-wider text-[color:var(--text-tertiary)]">
                        {group.label}
                      </h2>
                      {group.entries.map((entry) => (
                        <MenuLink
                          key={entry.to}
                          entry={entry}
                          variant="mobile"
                          active={group.isEntryActive(entry, pathname)}
                          onChoose={closeMenu}
                        />
                      ))}
                    </section>
                  ))}
                </div>
              </nav>
            </motion.div>
          )}
        </AnimatePresence>
      </header>

      <main className="flex-1">
        {/* Keeps the header in place while a page's module is still loading. */}
        <Suspense fallback={<LoadingFallback />}>
          <Outlet />
        </Suspense>
      </main>

      <footer className="border-t border-[color:var(--border-color)] bg-[color:var(--bg-secondary)]">
        <div className="mx-auto max-w-7xl px-4 py-6 text-center text-xs text-[color:var(--text-tertiary)] sm:px-6">
          澜澜带你看地理
        </div>
      </footer>
    </div>
  );
}
