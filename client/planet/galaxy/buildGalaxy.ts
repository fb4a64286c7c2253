import * as THREE from 'three';
import { prefersReducedMotion } from '../../lib/hooks';
import { shellPoints } from '../three/points';
import { pointCloud, textSprite } from '../three/objects';
import { createStage } from '../three/stage';
import type { SceneHandle } from '../three/useThreeScene';
import {
  ARM_COUNT,
  ARM_NAMES,
  DISC_SPIN,
  SPUR_HALF_LENGTH,
  SPUR_NAME,
  SUN_RADIUS,
  armLabelPosition,
  galaxyStars,
  spurAngle,
  starBuffers,
  sunPosition,
} from './model';

/** The turning Milky Way: disc, bulge, bar, the Sun's place and the arms' names, in `container`. */
export function buildGalaxy(container: HTMLElement): SceneHandle {
  const stage = createStage(container, { background: 0x020814, fov: 55, near: 0.1, far: 200, camera: [0, 10, 14] });
  const { scene, controls } = stage;
  const still = prefersReducedMotion();
  controls.enableDamping = true;
  controls.dampingFactor = 0.06;
  controls.minDistance = 4;
  controls.maxDistance = 30;
  controls.autoRotate = !still;
  controls.autoRotateSpeed = 0.15;

  // Everything that belongs to the disc turns with it, the Sun's marker and the names included.
  const disc = new THREE.Group();
  scene.add(disc);
  const { positions, colors } = starBuffers(galaxyStars());
  disc.add(pointCloud(positions, { size: 0.05, colors, opacity: 0.9, additive: true }));

  const core = new THREE.Mesh(
    new THREE.SphereGeometry(0.5, 32, 16),
    new THREE.MeshBasicMaterial({ color: 0xffeedd, transparent: true, opacity: 0.25, depthWrite: false }),
  );
  disc.add(core);
  const halo = new THREE.Mesh(
    new THREE.RingGeometry(0.5, 0.8, 64),
    new THREE.MeshBasicMaterial({ color: 0xffddaa, transparent: true, opacity: 0.15, side: THREE.DoubleSide, depthWrite: false }),
  );
  halo.rotation.x = -Math.PI / 2;
  disc.add(halo);

  const [sx, sy, sz] = sunPosition();
  const sun = new THREE.Mesh(new THREE.SphereGeometry(0.08, 16, 12), new THREE.MeshBasicMaterial({ color: 0xf1c40f }));
  sun.position.set(sx, sy, sz);
  disc.add(sun);
  const sunLabel = textSprite([{ text: '太阳系', font: 'bold 36px', color: '#f1c40f', x: 128, y: 32 }], {
    canvas: [256, 64],
    scale: [1.2, 0.3],
    onTop: true,
  });
  sunLabel.position.set(sx, sy + 0.3, sz);
  disc.add(sunLabel);
  const spurLabel = textSprite([{ text: `${SPUR_NAME}（分支）`, font: 'bold 32px', color: '#fde68a', x: 160, y: 32 }], {
    canvas: [320, 64],
    scale: [1.8, 0.36],
  });
  const spurEnd = SUN_RADIUS + SPUR_HALF_LENGTH;
  spurLabel.position.set(spurEnd * Math.cos(spurAngle(spurEnd)), 0.2, spurEnd * Math.sin(spurAngle(spurEnd)));
  disc.add(spurLabel);

  for (let arm = 0; arm < ARM_COUNT; arm += 1) {
    const label = textSprite([{ text: ARM_NAMES[arm], font: 'bold 36px', color: '#93c5fd', x: 160, y: 32 }], {
      canvas: [320, 64],
      scale: [2, 0.4],
    });
    label.position.set(...armLabelPosition(arm));
    disc.add(label);
  }

  scene.add(pointCloud(shellPoints(2000, 25, 50), { size: 0.03, color: 0xffffff, opacity: 0.4 }));

  const glow = new THREE.PointLight(0xffeedd, 2, 12);
  glow.position.set(0, 0.5, 0);
  scene.add(glow, new THREE.AmbientLight(0x223344, 0.8));

  stage.start(() => {
    if (!still) disc.rotation.y += DISC_SPIN;
    return !still;
  });
  return { dispose: stage.dispose };
}
