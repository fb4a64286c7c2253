import { useEffect } from 'react';
import { useLocation } from 'react-router-dom';

/** Starts every newly opened page at the top; a change of the query alone keeps the position. */
export function ScrollToTop() {
  const { pathname } = useLocation();
  useEffect(() => {
    // 'instant' so the page's smooth scrolling does not animate the jump.
    window.scrollTo({ top: 0, left: 0, behavior: 'instant' });
  }, [pathname]);
  return null;
}
