export interface TriangleMarkerProps {
  id: string;
  color: string;
  /** Length of the head along the line, in stroke widths. */
  length?: number;
}

/**
 * A 10 × 7 triangular arrow head ("0 0, 10 3.5, 0 7", tip at 9) that follows
 * its line's direction and grows with the line's width, so thick and thin
 * arrows keep the same proportions.
 */
export function TriangleMarker({ id, color, length = 4 }: TriangleMarkerProps) {
  return (
    <marker
      id={id}
      viewBox="0 0 10 7"
      refX={9}
      refY={3.5}
      markerWidth={length}
      markerHeight={length * 0.7}
      markerUnits="strokeWidth"
      orient="auto"
    >
      <polygon points="0 0, 10 3.5, 0 7" fill={color} />
    </marker>
  );
}

export default TriangleMarker;
