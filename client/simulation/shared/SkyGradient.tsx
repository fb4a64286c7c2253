/** Top, middle and bottom colours of a vertical backdrop. */
export type SkyStops = readonly [string, string, string];

/** A vertical three-colour gradient for a scene's sky or backdrop, top to bottom. */
export function SkyGradient({ id, stops, middle = '55%' }: { id: string; stops: SkyStops; middle?: string }) {
  return (
    <linearGradient id={id} x1="0" y1="0" x2="0" y2="1">
      <stop offset="0%" stopColor={stops[0]} />
      <stop offset={middle} stopColor={stops[1]} />
      <stop offset="100%" stopColor={stops[2]} />
    </linearGradient>
  );
}

export default SkyGradient;
