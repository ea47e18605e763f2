#include "room/menu/CameraPropertiesCheck.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

constexpr const char* kKey = "CameraSize";
// Markers stand this far in front of the camera.
constexpr float kDepth = 10;
// Distances this close count as equal: the camera keeps its size.
constexpr float kSame = 1e-4f;
// Sizes a screen of ours can have; a stored size outside them (a hand edit) would draw
// an empty room for good, so it is worked out again.
constexpr float kMinSize = 0.5f;
constexpr float kMaxSize = 50;

}  // namespace

float CameraPropertiesCheck::StoredSize() {
  tn::PreferenceStore& prefs = tn::Engine::Get().prefs();
  if (!prefs.HasKey(kKey)) return 0;
  const float v = prefs.GetFloat(kKey, 0);
  if (v >= kMinSize && v <= kMaxSize) return v;
  std::fprintf(stderr, "tilenest: stored \"%s\" %g is outside %g to %g; the camera size is worked out again\n", kKey,
               static_cast<double>(v), static_cast<double>(kMinSize), static_cast<double>(kMaxSize));
  return 0;
}

float CameraPropertiesCheck::PlaceMarkers() const {
  tn::Camera* cam = mainCam.get();
  const tn::Vec2 screen = tn::Engine::Get().device().screenSize();
  tn::Vec3 left = cam->ScreenToWorldPoint({0, 0});
  tn::Vec3 right = cam->ScreenToWorldPoint({screen.x, 0});
  left.z = right.z = cam->transform().position().z + kDepth;
  if (tn::GameObject* o = leftSide.get()) o->transform().SetPosition(left);
  if (tn::GameObject* o = rightSide.get()) o->transform().SetPosition(right);
  return std::hypot(right.x - left.x, right.y - left.y);
}

void CameraPropertiesCheck::Start() {
  tn::Camera* cam = mainCam.get();
  if (!cam) return;
  if (float stored = StoredSize(); stored > 0) {
    cameraSize = stored;
    cam->orthographicSize = stored;
    return;
  }
  const float aspect = cam->aspect();
  if (!(abc > 0) || !std::isfinite(abc) || !(aspect > 0)) {
    std::fprintf(stderr, "tilenest: camera fit needs a width above 0 (got %g); the camera keeps its size\n", abc);
    return;
  }
  // The screen spans 2 x size x aspect world units, so the size follows in one step
  // (stepping the size by hundredths would find the same within a hundredth).
  const float d = PlaceMarkers();
  if (std::fabs(d - abc) > kSame) {
    cam->orthographicSize = abc / (2 * aspect);
    PlaceMarkers();
  }
  cameraSize = cam->orthographicSize;
  tn::Engine::Get().prefs().SetFloat(kKey, cameraSize);
}
