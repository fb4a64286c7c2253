/**
 * Ink of the light landform pictures. Their backgrounds stay light in both
 * themes, so the labels keep fixed dark colours instead of the theme's text
 * colours, which turn light in the dark theme.
 */
export const INK = '#1e293b';
export const INK_SOFT = '#475569';
/** The light theme's accent, for arrows and highlights drawn in the pictures. */
export const ACCENT = '#16a34a';
