import * as THREE from 'three';

export interface DisplayTextureOptions {
  /** Size to draw the image at, or null to keep the file's own size. */
  size: { width: number; height: number } | null;
  /** Colour images are sRGB; data images (relief, masks) are linear. */
  srgb?: boolean;
  /** Samples per texel at a slant; each one costs a texture read per pixel. */
  anisotropy?: number;
}

/**
 * Loads an image as a texture and hands it to `onLoad` once decoded (a still
 * scene must then draw again to show it). Decoding and any downscaling
 * happen off the page's thread. A failed load never calls `onLoad`, leaving
 * the material as it was. Returns the function that abandons a load still
 * under way.
 */
export function loadDisplayTexture(
  url: string,
  { size, srgb = false, anisotropy = 4 }: DisplayTextureOptions,
  onLoad: (texture: THREE.Texture) => void,
): () => void {
  let abandoned = false;
  const loader = new THREE.ImageBitmapLoader();
  loader.setOptions({
    imageOrientation: 'flipY',
    premultiplyAlpha: 'none',
    ...(size ? { resizeWidth: size.width, resizeHeight: size.height, resizeQuality: 'high' as const } : {}),
  });
  loader.load(
    url,
    (bitmap) => {
      if (abandoned) {
        bitmap.close();
        return;
      }
      const texture = new THREE.Texture(bitmap);
      // The bitmap is already the right way up.
      texture.flipY = false;
      if (srgb) texture.colorSpace = THREE.SRGBColorSpace;
      texture.anisotropy = anisotropy;
      texture.needsUpdate = true;
      onLoad(texture);
    },
    undefined,
    () => undefined,
  );
  return () => {
    abandoned = true;
    loader.abort();
  };
}

/** The size to draw an image of `width` × `height` at: no wider than `maxWidth`, same proportions. */
export function displaySize(width: number, height: number, maxWidth: number): { width: number; height: number } | null {
  if (width <= maxWidth) return null;
  return { width: maxWidth, height: Math.max(1, Math.round((height * maxWidth) / width)) };
}
