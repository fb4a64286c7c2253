/** Shown while a page's module is being fetched. */
export function LoadingFallback() {
  return (
    <div className="min-h-screen p-8 text-[color:var(--text-secondary)]" role="status">
      正在加载 澜澜带你看地理...
    </div>
  );
}
