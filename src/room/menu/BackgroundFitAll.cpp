/*
 * Sets the background's scale once at start, from the aspect of cameraBG; later changes of the
 * screen's shape are not followed.
 */
#include "room/menu/BackgroundFitAll.h"

#include "platform/Transform.h"

void BackgroundFitAll::Start() {
  transform().SetLocalScale(1);
  tn::Camera* cam = cameraBG.get();
  if (!cam || !(targetAspect > 0)) return;
  const float aspect = cam->aspect();
  // The 0.05 is a margin past the exact fit: aspect 0.75 against 0.5625 gives 1.333 + 0.05 =
  // 1.383.
  if (targetAspect < aspect) transform().SetLocalScale(aspect / targetAspect + 0.05f);
}
