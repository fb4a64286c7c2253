import { useCallback, useState } from 'react';
import { prefersReducedMotion, useInterval } from '../../lib/hooks';

export interface PlaybackOptions {
  /** Whether the view plays from mount; a reduced-motion preference keeps it still until play is pressed. */
  autoplay: boolean;
  /** Speed multiplier at mount. */
  speed?: number;
  /** Fixed timer period. */
  periodMs: number;
  /** One step of the animation at the current speed. */
  onTick: (speed: number) => void;
}

export interface Playback {
  playing: boolean;
  togglePlaying: () => void;
  speed: number;
  setSpeed: (speed: number) => void;
}

/**
 * Playing and speed of an animated view, with its interval timer. The timer
 * restarts when play is toggled and stops on pause and on unmount; a speed
 * change takes effect on the next tick without restarting it.
 */
export function usePlayback({ autoplay, speed: initialSpeed = 1, periodMs, onTick }: PlaybackOptions): Playback {
  const [playing, setPlaying] = useState(() => autoplay && !prefersReducedMotion());
  const [speed, setSpeed] = useState(initialSpeed);
  useInterval(() => onTick(speed), playing ? periodMs : null);
  const togglePlaying = useCallback(() => setPlaying((p) => !p), []);
  return { playing, togglePlaying, speed, setSpeed };
}
