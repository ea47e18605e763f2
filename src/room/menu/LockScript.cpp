/*
 * Keeps a button locked or unlocked according to a stored integer. Update reads the key every
 * frame and sets the button's image and canvas to match, so an unlock made elsewhere shows without
 * any notification. The marker's own click animation runs separately: OnMouseDown plays it, and
 * the end callback set in Start resets it.
 */
#include "room/menu/LockScript.h"

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/KwUIButton.h"

namespace {

// The grey of a locked button: (200, 200, 200, 128) out of 255.
constexpr tn::Color kLockedTint{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};

// Starts with the object itself and climbs the parents; the nearest canvas wins, and null means
// there is none up to the root.
tn::Canvas* CanvasOf(tn::GameObject* o) {
  for (; o; o = o->parent())
    if (auto* c = o->GetComponent<tn::Canvas>()) return c;
  return nullptr;
}

}  // namespace

void LockScript::Start() {
  // The filter on the clip name keeps the end of any other clip from resetting the marker.
  if (auto* anim = gameObject()->GetComponent<tn::Animation>())
    anim->onEnd = [this](const std::string& clip) {
      if (clip == "clickAnimation") AnimationEnd();
    };
}

// A key that was never stored reads as 0, which means locked. Renaming the marker object changes
// the key it watches.
bool LockScript::Unlocked() const { return tn::Engine::Get().prefs().GetInt(gameObject()->name(), 0) != 0; }

void LockScript::Update() {
  tn::GameObject* button = nextButton.get();
  if (!button || (!button->GetComponent<tn::Button>() && !button->GetComponent<KwUIButton>())) return;
  auto* image = button->GetComponent<tn::Image>();
  if (Unlocked()) {
    if (tn::Canvas* canvas = CanvasOf(button)) canvas->sortingLayerName = "UI_Layer";
    // Undoes the raycast block set below while the button was locked.
    if (image) image->raycastTarget = true;
    return;
  }
  if (!image) return;
  image->color = kLockedTint;
  // A locked button must not open anything: the press goes to the marker instead.
  image->raycastTarget = false;
}

void LockScript::OnMouseDown() {
  if (auto* anim = gameObject()->GetComponent<tn::Animation>()) anim->Play("clickAnimation");
}

void LockScript::AnimationEnd() {
  if (auto* anim = gameObject()->GetComponent<tn::Animation>()) anim->Rebind();
}
