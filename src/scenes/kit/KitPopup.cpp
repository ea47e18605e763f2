/*
 * Assembles popups from the plain widgets: a dimmed root, a framed panel with its animations, and
 * a blocker for input. A builder makes the root first, hangs the panel and buttons under it, and
 * adds the blocker last.
 */
#include "scenes/kit/KitPopup.h"

#include "meta/common/BackKey.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/kit/KitWidgets.h"
#include "shell/KwUIView.h"
#include "shell/UIAnimationPresets.h"

namespace Kit {

tn::GameObject* PopupRoot(const std::string& name, tn::GameObject* parent) {
  tn::GameObject* root = Dimmer(name, parent, true);
  root->AddComponent<PopupBack>();
  return root;
}

// Call it after the popup's other children are made, since later siblings draw above earlier ones.
tn::GameObject* Blocker(tn::GameObject* popupRoot) {
  tn::GameObject* o = TapBlocker("lockGroup", popupRoot);
  o->SetActive(false);
  return o;
}

// Both animations are copied into the view, so the caller may pass locals. A null hide leaves the
// view's hide behaviour untouched.
KwUIView* AddView(tn::GameObject* obj, const UIAnimationData& show, const UIAnimationData* hide) {
  auto* v = obj->AddComponent<KwUIView>();
  v->UseShowBehavior = true;
  v->ShowBehavior.uIAnimationData = show;
  if (hide) {
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = *hide;
  }
  return v;
}

tn::GameObject* Panel(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size,
                      const std::string& title, bool hides) {
  tn::GameObject* panel = Node(name, parent, at, size);
  auto* face = panel->AddComponent<tn::Image>();
  face->sprite = "Sprite/ui/panel";
  const UIAnimationData hide = UIAnimationPresets::PopupHide();
  AddView(panel, UIAnimationPresets::PopupShow(), hides ? &hide : nullptr);
  const float top = size.y / 2;
  // The ribbon sticks out 30 units on each side and, being 200 high and centred 10 below the top
  // edge, rises 90 above it.
  Picture(panel, "Ribbon", "Sprite/ui/panel_header", {0, top - 10}, {size.x + 60, 200});
  // Clear of the close button at the panel's corner; a long title shrinks to fit.
  Label(panel, "Title", title, {0, top + 4}, {size.x - 2 * (kCloseButton + 40), 90}, 64, kWhite);
  return panel;
}

UIAnimationData StarPop() {
  UIAnimationData d;
  d.name = "StarPop";
  d.Animation.animationType = UIAnimationType::Show;
  d.Animation.scale.enabled = true;
  d.Animation.scale.from = {2.2f, 2.2f};
  d.Animation.scale.to = {1, 1};
  // OutBack overshoots its target, so the star dips below full size before it settles at 1.
  d.Animation.scale.ease = tn::Ease::OutBack;
  d.Animation.scale.duration = 0.35f;
  d.Animation.fade.enabled = true;
  d.Animation.fade.from = 0;
  d.Animation.fade.to = 1;
  // Shorter than the scaling, so the star is fully opaque well before it lands.
  d.Animation.fade.duration = 0.15f;
  return d;
}

}  // namespace Kit
