import { createContext, useContext, useEffect, useRef, type ReactNode, type SVGProps } from 'react';
import { useReducedMotion } from 'framer-motion';
import { useInViewport } from '../../lib/useInViewport';

/**
 * Whether the declarative SVG animations of a scene may run. Off under the
 * reduced-motion preference: the animation elements are then left out, so
 * every shape shows the rest state written on its own attributes.
 */
const SmilContext = createContext(true);

/** True when the scene's declarative animations may run. */
export function useSmilAllowed(): boolean {
  return useContext(SmilContext);
}

type AnimateProps = SVGProps<SVGAnimateElement>;

/** An endless `<animate>` that is left out under reduced motion. */
export function Animate({ repeatCount = 'indefinite', ...props }: AnimateProps) {
  return useSmilAllowed() ? <animate repeatCount={repeatCount} {...props} /> : null;
}

/** An endless `<animateTransform>` that is left out under reduced motion. */
export function AnimateTransform({ repeatCount = 'indefinite', ...props }: SVGProps<SVGAnimateTransformElement>) {
  return useSmilAllowed() ? <animateTransform repeatCount={repeatCount} {...props} /> : null;
}

/** An endless `<animateMotion>` along a path that is left out under reduced motion. */
export function AnimateMotion({ repeatCount = 'indefinite', ...props }: SVGProps<SVGAnimateMotionElement>) {
  return useSmilAllowed() ? <animateMotion repeatCount={repeatCount} {...props} /> : null;
}

/** A dash pattern that runs along its line: the dash offset goes from `from` to 0 every `dur`. */
export function DashFlow({ from, dur, begin }: { from: number; dur: string; begin?: string }) {
  return <Animate attributeName="stroke-dashoffset" values={`${from};0`} dur={dur} begin={begin} />;
}

export interface SmilSvgProps extends Omit<SVGProps<SVGSVGElement>, 'ref'> {
  children: ReactNode;
}

/**
 * An SVG whose declarative animations honour the reduced-motion preference
 * and hold still while the picture is scrolled out of sight.
 */
export function SmilSvg({ children, ...svg }: SmilSvgProps) {
  const reduced = useReducedMotion();
  const ref = useRef<SVGSVGElement>(null);
  const shown = useInViewport(ref);
  const allowed = !reduced;

  useEffect(() => {
    const el = ref.current;
    if (!allowed || !el || typeof el.pauseAnimations !== 'function') return;
    if (shown) el.unpauseAnimations();
    else el.pauseAnimations();
  }, [allowed, shown]);

  return (
    <svg ref={ref} {...svg}>
      <SmilContext.Provider value={allowed}>{children}</SmilContext.Provider>
    </svg>
  );
}
