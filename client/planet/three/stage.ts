import * as THREE from 'three';
import { OrbitControls } from 'three/examples/jsm/controls/OrbitControls.js';

/** Size used when the container reports none (not laid out yet, or hidden). */
export const FALLBACK_SIZE = { width: 800, height: 520 } as const;

/** More than 1.5 device pixels per CSS pixel costs frames, not visible sharpness. */
export const PIXEL_RATIO_CAP = 1.5;
/**
 * With software GL (a classroom PC without a graphics driver, or headless
 * Chromium) every pixel is shaded on the CPU: draw without multisampling and
 * at most at three quarters of the CSS size, less while frames come slowly.
 */
export const SOFTWARE_PIXEL_RATIO = 0.75;

let softwareGl: boolean | null = null;

/** True when the browser's WebGL is a software renderer; asked once with a throw-away context. */
export function isSoftwareGl(): boolean {
  if (softwareGl !== null) return softwareGl;
  softwareGl = false;
  try {
    const gl = document.createElement('canvas').getContext('webgl2');
    if (gl) {
      const info = gl.getExtension('WEBGL_debug_renderer_info');
      const renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
      softwareGl = /swiftshader|llvmpipe|softpipe|software|basic render/i.test(renderer);
      gl.getExtension('WEBGL_lose_context')?.loseContext();
    }
  } catch {
    softwareGl = false;
  }
  return softwareGl;
}

export interface StageOptions {
  background?: number;
  fov: number;
  near: number;
  far: number;
  camera: readonly [number, number, number];
  /** A transparent drawing buffer, for scenes drawn over the page. */
  alpha?: boolean;
}

export interface Stage {
  scene: THREE.Scene;
  camera: THREE.PerspectiveCamera;
  renderer: THREE.WebGLRenderer;
  controls: OrbitControls;
  /**
   * Starts the one frame loop of this stage. `onFrame` runs before the
   * controls update; it returns true when it moved something. A frame is
   * drawn only when something changed: `onFrame` said so, the camera moved,
   * the canvas was resized or `invalidate` was called.
   */
  start(onFrame: () => boolean): void;
  /** Asks for a draw in the next frame (a texture arrived, a highlight changed). */
  invalidate(): void;
  /** Stops the loop and releases the renderer, the controls and everything in the scene. */
  dispose(): void;
}

function containerSize(container: HTMLElement): { width: number; height: number } {
  const width = container.clientWidth;
  const height = container.clientHeight;
  return width > 0 && height > 0 ? { width, height } : FALLBACK_SIZE;
}

/** Releases every geometry, material and texture under `root`. */
export function disposeTree(root: THREE.Object3D): void {
  root.traverse((object) => {
    const mesh = object as Partial<THREE.Mesh>;
    mesh.geometry?.dispose();
    const material = mesh.material;
    const materials = Array.isArray(material) ? material : material ? [material] : [];
    for (const m of materials) {
      for (const value of Object.values(m)) {
        if (!(value instanceof THREE.Texture)) continue;
        value.dispose();
        // A decoded bitmap holds its pixels until closed, whatever the collector does.
        if (typeof ImageBitmap !== 'undefined' && value.image instanceof ImageBitmap) value.image.close();
      }
      m.dispose();
    }
  });
}

/**
 * Whether a frame needs drawing. With software GL a draw of a still scene
 * costs as much as one that moves, so a frame is drawn only after a change;
 * a change while the scene is off screen is drawn once it is back in view.
 */
export class RedrawGate {
  private dirty = true;

  invalidate(): void {
    this.dirty = true;
  }

  /** True once per change while `visible`; consumes the change. */
  shouldDraw(visible: boolean): boolean {
    if (!visible || !this.dirty) return false;
    this.dirty = false;
    return true;
  }
}

/** Drawing-buffer scales a software-drawn scene steps between, sharpest first. */
export const SOFTWARE_PIXEL_RATIOS = [SOFTWARE_PIXEL_RATIO, 0.6, 0.5] as const;

/**
 * Picks the drawing-buffer scale of a software-drawn scene from how fast its
 * frames come: a few coarser pixels keep a globe turning smoothly on a busy
 * classroom PC, and the sharp picture returns once frames are quick again.
 * Judges a window of frames at a time, with a band between the two
 * thresholds where it holds, so it does not flicker between scales.
 */
export class ResolutionGovernor {
  private level = 0;
  private sum = 0;
  private count = 0;

  constructor(
    private readonly ratios: readonly number[] = SOFTWARE_PIXEL_RATIOS,
    private readonly window = 20,
    /** Mean interval (ms) above which the scale steps down: under 25 frames a second. */
    private readonly slowMs = 40,
    /** Mean interval (ms) below which it steps back up. */
    private readonly quickMs = 22,
  ) {}

  get ratio(): number {
    return this.ratios[this.level];
  }

  /** Feeds the interval between two frames drawn one after the other; returns the scale to draw at. */
  sample(intervalMs: number): number {
    this.sum += intervalMs;
    this.count += 1;
    if (this.count < this.window) return this.ratio;
    const mean = this.sum / this.count;
    this.sum = 0;
    this.count = 0;
    if (mean > this.slowMs && this.level < this.ratios.length - 1) this.level += 1;
    else if (mean < this.quickMs && this.level > 0) this.level -= 1;
    return this.ratio;
  }
}

/**
 * The camera's vertical field of view (degrees) for a viewport of `aspect`
 * (width / height): `fov` as given on a wide viewport; on a tall one (a phone
 * held upright) widened so the horizontal view is still `fov` and the scene's
 * sides and labels stay in the picture.
 */
export function verticalFov(fov: number, aspect: number): number {
  if (!(aspect > 0) || aspect >= 1) return fov;
  const half = (fov * Math.PI) / 360;
  return (360 / Math.PI) * Math.atan(Math.tan(half) / aspect);
}

/**
 * A scene with its camera, renderer and orbit control in `container`. The
 * canvas follows the container's size; frames are drawn only while the
 * container is on screen, so a page with two scenes pays for the one in view.
 */
export function createStage(container: HTMLElement, options: StageOptions): Stage {
  const { width, height } = containerSize(container);
  const software = isSoftwareGl();
  const governor = software ? new ResolutionGovernor() : null;
  const renderer = new THREE.WebGLRenderer({ antialias: !software, alpha: options.alpha ?? false });
  renderer.setPixelRatio(governor ? governor.ratio : Math.min(window.devicePixelRatio || 1, PIXEL_RATIO_CAP));
  renderer.setSize(width, height);
  renderer.domElement.style.display = 'block';
  renderer.domElement.style.width = '100%';
  renderer.domElement.style.height = '100%';
  container.appendChild(renderer.domElement);

  const scene = new THREE.Scene();
  if (options.background !== undefined) scene.background = new THREE.Color(options.background);
  const camera = new THREE.PerspectiveCamera(verticalFov(options.fov, width / height), width / height, options.near, options.far);
  camera.position.set(...options.camera);
  camera.lookAt(0, 0, 0);
  const controls = new OrbitControls(camera, renderer.domElement);
  controls.target.set(0, 0, 0);

  const gate = new RedrawGate();
  const invalidate = () => gate.invalidate();
  const resize = () => {
    const size = containerSize(container);
    camera.aspect = size.width / size.height;
    camera.fov = verticalFov(options.fov, camera.aspect);
    camera.updateProjectionMatrix();
    renderer.setSize(size.width, size.height);
    gate.invalidate();
  };
  window.addEventListener('resize', resize);
  const resizeObserver = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(resize);
  resizeObserver?.observe(container);

  let visible = true;
  const visibility =
    typeof IntersectionObserver === 'undefined'
      ? null
      : new IntersectionObserver((entries) => {
          const last = entries[entries.length - 1];
          if (last) visible = last.isIntersecting;
        });
  visibility?.observe(container);

  controls.addEventListener('change', invalidate);

  let frame = 0;
  let running = false;
  return {
    scene,
    camera,
    renderer,
    controls,
    invalidate,
    start(onFrame) {
      if (running) return;
      running = true;
      // Time of the previous frame, when that frame was drawn.
      let lastDrawn: number | null = null;
      const tick = (now: number) => {
        if (!running) return;
        frame = window.requestAnimationFrame(tick);
        if (onFrame()) gate.invalidate();
        // Emits 'change' while damping or auto-rotation move the camera.
        controls.update();
        if (!gate.shouldDraw(visible)) {
          lastDrawn = null;
          return;
        }
        if (governor && lastDrawn !== null) {
          const ratio = governor.sample(now - lastDrawn);
          if (ratio !== renderer.getPixelRatio()) renderer.setPixelRatio(ratio);
        }
        lastDrawn = now;
        renderer.render(scene, camera);
      };
      frame = window.requestAnimationFrame(tick);
    },
    dispose() {
      running = false;
      window.cancelAnimationFrame(frame);
      window.removeEventListener('resize', resize);
      resizeObserver?.disconnect();
      visibility?.disconnect();
      controls.removeEventListener('change', invalidate);
      controls.dispose();
      disposeTree(scene);
      scene.clear();
      renderer.dispose();
      // Browsers cap live WebGL contexts; give this one back now rather than at collection.
      renderer.forceContextLoss();
      renderer.domElement.remove();
    },
  };
}

/** Normalised device coordinates of a pointer event over `element`. */
export function pointerNdc(event: { clientX: number; clientY: number }, element: HTMLElement): THREE.Vector2 {
  const rect = element.getBoundingClientRect();
  return new THREE.Vector2(((event.clientX - rect.left) / rect.width) * 2 - 1, -((event.clientY - rect.top) / rect.height) * 2 + 1);
}

/**
 * Calls `onClick` for a click that was not the end of a drag: orbiting the
 * camera must not pick what happens to lie under the pointer when it stops.
 * Returns the function that removes the listeners.
 */
export function onCleanClick(element: HTMLElement, onClick: (ndc: THREE.Vector2) => void): () => void {
  let down: { x: number; y: number } | null = null;
  const onDown = (e: PointerEvent) => {
    down = { x: e.clientX, y: e.clientY };
  };
  const onUp = (e: PointerEvent) => {
    if (down && Math.hypot(e.clientX - down.x, e.clientY - down.y) < 5) onClick(pointerNdc(e, element));
    down = null;
  };
  element.addEventListener('pointerdown', onDown);
  element.addEventListener('pointerup', onUp);
  return () => {
    element.removeEventListener('pointerdown', onDown);
    element.removeEventListener('pointerup', onUp);
  };
}
