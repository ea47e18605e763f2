#include "room/menu/MouseCustom.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "shell/kit/Widget.h"

namespace {

// Offset of the object from the pointer, in world units.
constexpr tn::Vec2 kOffset{0.4f, -0.4f};

void ShowPicture(tn::GameObject* o, bool on) {
  if (auto* r = o->GetComponent<tn::SpriteRenderer>()) r->SetEnabled(on);
  if (auto* i = o->GetComponent<tn::Image>()) i->SetEnabled(on);
}

}  // namespace

void MouseCustom::Start() {
  tn::Engine::Get().device().SetCursorVisible(false);
  Update();
}

void MouseCustom::Update() {
  tn::Engine& engine = tn::Engine::Get();
  const tn::Input& in = engine.input();
  // Nothing to follow before the pointer first comes over the window.
  ShowPicture(gameObject(), in.pointerPresent());
  tn::Camera* cam = tn::Camera::main();
  if (!cam) return;
  const tn::Vec2 p = in.mousePosition();
  if (transform().IsRect()) {
    const float ppu = cam->PixelsPerUnit();
    // Screen y grows downward.
    Widget::PlaceAt(gameObject(), {p.x + kOffset.x * ppu, p.y - kOffset.y * ppu});
    return;
  }
  tn::Vec3 w = cam->ScreenToWorldPoint(p);
  transform().SetPosition({w.x + kOffset.x, w.y + kOffset.y, 0});
}

void MouseCustom::OnDestroy() { tn::Engine::Get().device().SetCursorVisible(true); }
