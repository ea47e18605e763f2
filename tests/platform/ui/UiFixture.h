#pragma once
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

// An engine with helpers to build canvases and images and to read the draw list.
class UiFixture : public EngineFixture {
 protected:
  tn::GameObject* MakeCanvas(const std::string& name, tn::RenderMode mode = tn::RenderMode::Overlay, int order = 0,
                             const std::string& layer = "Default") {
    auto* o = Make(name);
    auto* c = o->AddComponent<tn::Canvas>();
    c->renderMode = mode;
    c->sortingOrder = order;
    c->sortingLayerName = layer;
    o->AddComponent<tn::CanvasScaler>();
    return o;
  }
  // An image of that size at an anchored position from its parent's centre.
  tn::Image* MakeImage(tn::GameObject* parent, const std::string& name, tn::Vec2 pos = {0, 0},
                       tn::Vec2 size = {100, 100}) {
    auto* o = Make(name, parent);
    auto* img = o->AddComponent<tn::Image>();
    o->transform().rect().anchoredPosition = pos;
    o->transform().rect().sizeDelta = size;
    return img;
  }
  // Names of the sources of the last frame's items, back to front.
  std::vector<std::string> Drawn() {
    Frames(1);
    std::vector<std::string> out;
    for (auto& it : engine.drawList().items) out.push_back(it.source ? it.source->name() : "<gui>");
    return out;
  }
  const tn::DrawItem* ItemOf(const std::string& name) {
    for (auto& it : engine.drawList().items)
      if (it.source && it.source->name() == name) return &it;
    return nullptr;
  }
};
