/*
 * Builds canvases, images, labels and a fader as scene objects laid out in code. Image and Label
 * each create a child under the given parent, set its anchored position and size, and return the
 * added component so the caller can adjust it further. Stretched goes through Image first and then
 * widens the anchors, so a change to how Image creates its object reaches both.
 */
#include "scenes/shell/ShellWidgets.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ScreenFader.h"

tn::GameObject* ShellWidgets::Canvas(tn::Scene& scene, const std::string& name, tn::Vec2 reference) {
  tn::GameObject* o = scene.CreateObject(name);
  o->transform().rect();
  o->AddComponent<tn::Canvas>();
  o->AddComponent<tn::CanvasScaler>()->referenceResolution = reference;
  return o;
}

tn::Image* ShellWidgets::Image(tn::GameObject* parent, const std::string& name, const std::string& sprite,
                               tn::Vec2 pos, tn::Vec2 size) {
  tn::GameObject* o = tn::GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  auto* img = o->AddComponent<tn::Image>();
  img->sprite = sprite;
  return img;
}

tn::Image* ShellWidgets::Stretched(tn::GameObject* parent, const std::string& name, const std::string& sprite) {
  // Zero offset and zero size matter here: with the anchors on the parent's corners, a size delta
  // of zero means exactly the parent's size.
  tn::Image* img = Image(parent, name, sprite, {0, 0}, {0, 0});
  tn::RectLayout& r = img->gameObject()->transform().rect();
  // From here the image follows the parent's size instead of keeping a fixed one.
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  return img;
}

tn::Text* ShellWidgets::Label(tn::GameObject* parent, const std::string& name, const std::string& text,
                              tn::Vec2 pos, tn::Vec2 size, float fontSize) {
  tn::GameObject* o = tn::GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  auto* t = o->AddComponent<tn::Text>();
  t->text = text;
  t->fontSize = fontSize;
  return t;
}

void ShellWidgets::Fader(tn::Scene& scene) { scene.CreateObject("ScreenFader")->AddComponent<ScreenFader>(); }
