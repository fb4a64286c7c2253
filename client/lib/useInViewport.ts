import { useEffect, useState, type RefObject } from 'react';

/**
 * True while the element is (nearly) on screen, so decorative animations can
 * pause when scrolled away. Without IntersectionObserver it reports true.
 */
export function useInViewport(ref: RefObject<Element>, margin = '120px'): boolean {
  const [inView, setInView] = useState(true);
  useEffect(() => {
    const el = ref.current;
    if (!el || typeof IntersectionObserver === 'undefined') return undefined;
    const observer = new IntersectionObserver(
      (entries) => {
        const last = entries[entries.length - 1];
        if (last) setInView(last.isIntersecting);
      },
      { rootMargin: margin },
    );
    observer.observe(el);
    return () => observer.disconnect();
  }, [ref, margin]);
  return inView;
}
