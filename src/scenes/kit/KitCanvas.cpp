/*
 * Makes a scene's root canvases, turns the device and adds the fader. Both canvas builders start
 * from one helper that attaches the canvas and its scaler, then set their own sorting. Sizes in a
 * scene are measured against the reference resolution chosen here, so the orientation given to a
 * canvas should match the one given to Orient.
 */
#include "scenes/kit/KitCanvas.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "scenes/kit/KitStyle.h"
#include "shell/KwCanvasScaler.h"
#include "shell/ScreenFader.h"

namespace Kit {

namespace {

tn::GameObject* ScaledCanvas(tn::Scene& scene, const std::string& name, tn::Orientation o) {
  tn::GameObject* obj = scene.CreateObject(name);
  obj->transform().rect();
  obj->AddComponent<tn::Canvas>();
  obj->AddComponent<tn::CanvasScaler>()->referenceResolution = ReferenceOf(o);
  // The screen-shape rule is a portrait one; landscape canvases match the width.
  if (o == tn::Orientation::Portrait) obj->AddComponent<KwCanvasScaler>();
  return obj;
}

}  // namespace

// Anything other than Portrait counts as landscape.
tn::Vec2 ReferenceOf(tn::Orientation o) { return o == tn::Orientation::Portrait ? kPortrait : kLandscape; }

void Orient(tn::Orientation o) { tn::Engine::Get().device().SetOrientation(o); }

tn::GameObject* Canvas(tn::Scene& scene, const std::string& name, tn::Orientation o, int order) {
  tn::GameObject* obj = ScaledCanvas(scene, name, o);
  obj->GetComponent<tn::Canvas>()->sortingOrder = order;
  return obj;
}

tn::GameObject* CameraCanvas(tn::Scene& scene, const std::string& name, tn::Orientation o, const std::string& layer,
                             int order) {
  tn::GameObject* obj = ScaledCanvas(scene, name, o);
  auto* c = obj->GetComponent<tn::Canvas>();
  // Camera mode is what lets the sorting layer place this canvas among world sprites; the overlay
  // kind sets only an order.
  c->renderMode = tn::RenderMode::Camera;
  c->sortingLayerName = layer;
  c->sortingOrder = order;
  return obj;
}

void Fader(tn::Scene& scene) { scene.CreateObject("ScreenFader")->AddComponent<ScreenFader>(); }

}  // namespace Kit
