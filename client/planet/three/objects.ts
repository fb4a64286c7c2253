import * as THREE from 'three';

/** Font stack for text drawn into label canvases (Chinese faces first). */
export const CANVAS_FONT_FAMILY = '"Microsoft YaHei", "PingFang SC", "Noto Sans CJK SC", "WenQuanYi Micro Hei", sans-serif';

export interface CanvasText {
  text: string;
  /** CSS font without the family, e.g. "bold 36px". */
  font: string;
  color: string;
  x: number;
  y: number;
  align?: CanvasTextAlign;
  shadow?: { blur: number; offset: number };
}

export interface TextSpriteOptions {
  canvas: readonly [number, number];
  /** Width and height of the sprite in scene units. */
  scale: readonly [number, number];
  /** Drawn over everything, never hidden by the model. */
  onTop?: boolean;
}

/** A camera-facing label drawn once on a transparent canvas. */
export function textSprite(lines: readonly CanvasText[], { canvas: [w, h], scale, onTop = false }: TextSpriteOptions): THREE.Sprite {
  const canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = h;
  const ctx = canvas.getContext('2d');
  if (ctx) {
    ctx.textBaseline = 'middle';
    for (const line of lines) {
      ctx.save();
      ctx.font = `${line.font} ${CANVAS_FONT_FAMILY}`;
      ctx.fillStyle = line.color;
      ctx.textAlign = line.align ?? 'center';
      if (line.shadow) {
        ctx.shadowColor = 'rgba(0, 0, 0, 0.85)';
        ctx.shadowBlur = line.shadow.blur;
        ctx.shadowOffsetX = line.shadow.offset;
        ctx.shadowOffsetY = line.shadow.offset;
      }
      ctx.fillText(line.text, line.x, line.y);
      ctx.restore();
    }
  }
  const texture = new THREE.CanvasTexture(canvas);
  texture.colorSpace = THREE.SRGBColorSpace;
  texture.minFilter = THREE.LinearFilter;
  texture.generateMipmaps = false;
  const material = new THREE.SpriteMaterial({ map: texture, transparent: true, depthWrite: false, depthTest: !onTop });
  const sprite = new THREE.Sprite(material);
  sprite.scale.set(scale[0], scale[1], 1);
  if (onTop) sprite.renderOrder = 10;
  return sprite;
}

export interface PointCloudOptions {
  size: number;
  color?: number;
  opacity: number;
  /** Per-point colours as flat r, g, b triples. */
  colors?: Float32Array;
  additive?: boolean;
}

/** Points that shrink with distance, e.g. a star field or a belt. */
export function pointCloud(positions: Float32Array, options: PointCloudOptions): THREE.Points {
  const geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
  if (options.colors) geometry.setAttribute('color', new THREE.BufferAttribute(options.colors, 3));
  const material = new THREE.PointsMaterial({
    size: options.size,
    sizeAttenuation: true,
    color: options.colors ? 0xffffff : (options.color ?? 0xffffff),
    vertexColors: Boolean(options.colors),
    transparent: true,
    opacity: options.opacity,
    depthWrite: !options.additive,
    blending: options.additive ? THREE.AdditiveBlending : THREE.NormalBlending,
  });
  return new THREE.Points(geometry, material);
}

/** A line through the given points. */
export function polyline(points: readonly (readonly [number, number, number])[], color: number | string, opacity: number): THREE.Line {
  const geometry = new THREE.BufferGeometry().setFromPoints(points.map(([x, y, z]) => new THREE.Vector3(x, y, z)));
  return new THREE.Line(geometry, new THREE.LineBasicMaterial({ color, transparent: true, opacity }));
}
