/*
 * Sets the main camera's size once at start, from the aspect of the referenced camera, which may
 * be a different one.
 */
#include "room/menu/CameraFitWidth.h"

void CameraFitWidth::Start() {
  tn::Camera* cam = camera.get();
  tn::Camera* main = tn::Camera::main();
  if (!cam || !main) return;
  const float aspect = cam->aspect();
  if (!(aspect > 0)) return;
  // Width is proportional to size x aspect, so this keeps it constant: at aspect 0.45 the size is
  // 11.04 x 0.5625 / 0.45 = 13.8.
  main->orthographicSize = initialSize * targetAspect / aspect;
}
