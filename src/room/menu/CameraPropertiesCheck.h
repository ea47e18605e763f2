#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// Sizes the camera so that the screen's width spans `abc` world units, once per
// installation: the size is stored as "CameraSize" and reused by every scene that
// carries this script.
class CameraPropertiesCheck : public tn::Component {
 public:
  tn::Ref<tn::Camera> mainCam;
  // Markers placed at the screen's left and right edges.
  tn::Ref<tn::GameObject> leftSide, rightSide;
  // The wanted world distance between the markers.
  float abc = 19.2f;
  // The size in use by the last scene that fitted its camera.
  static inline float cameraSize = 0;

  void Start() override;

  // The stored size, or 0 when none was computed yet (or the store holds nonsense).
  static float StoredSize();

 private:
  // Puts the markers on the screen's edges; their distance apart.
  float PlaceMarkers() const;
};
