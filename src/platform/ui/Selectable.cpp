/*
 * Decides whether a widget may be operated and shows its pressed or disabled look through the
 * graphic's tint. Pointer events change pressed_ and repaint at once, while LateUpdate repaints
 * regularly, so a change to the flags or to a canvas group above shows without a notification.
 */
#include "platform/ui/Selectable.h"

#include <cstdio>

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvent.h"

namespace tn {

void ReportMissingOperation(const Component& target, const std::string& operation) {
  std::fprintf(stderr, "tilenest: %s has no operation \"%s\"\n", target.gameObject()->Path().c_str(),
               operation.c_str());
}

void Selectable::Awake() { transform().rect(); }

Graphic* Selectable::TintTarget() const {
  if (Graphic* g = targetGraphic.get()) return g;
  // The object's own graphic, which may be added after the widget.
  return gameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* o = gameObject(); o; o = o->parent()) {
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      // This group ends the climb, so a group higher up that forbids interaction no longer counts.
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

float Selectable::visualScale() const {
  return transition == Transition::Scale && pressed_ && IsInteractable() ? pressedScale : 1.0f;
}

void Selectable::ApplyTint() {
  Graphic* g = TintTarget();
  if (!g) return;
  if (transition != Transition::ColorTint) {
    // Clears a tint left from a time when the transition was ColorTint.
    g->tint = Color::White();
    return;
  }
  g->tint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = TintTarget()) g->tint = Color::White();
}

void Selectable::OnPointerDown() {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp() { ReleasePress(); }

// Does not ask IsInteractable, so a widget locked while held still loses its pressed state.
void Selectable::ReleasePress() {
  pressed_ = false;
  ApplyTint();
}

}  // namespace tn
