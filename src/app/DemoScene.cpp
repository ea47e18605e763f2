#include "app/DemoScene.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

void RegisterDemoScene(tn::Engine& engine) {
  engine.scenes().Register("Demo", [](tn::Scene& scene) {
    tn::GameObject* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<tn::Camera>();
  });
}
