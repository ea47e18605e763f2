/*
 * Builds the common parts of pop-ups in code: canvases, plain nodes, pictures, labels, panels and
 * three styles of button. The larger builders are made of the smaller ones: Node creates and
 * places an object, Picture and Label fill it, AddView gives it its show and hide animations, and
 * MakeKitButton its press animation. What each button does is left to the caller, who gets the new
 * object back. Sizes and positions are in canvas units, laid out for 1080 x 1920.
 */
#include "scenes/PopupKit.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/shell/ShellWidgets.h"
#include "shell/KwCanvasScaler.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"
#include "shell/UIAnimationPresets.h"

namespace PopupKit {

tn::GameObject* Canvas(tn::Scene& scene, const std::string& name, int order) {
  tn::GameObject* o = ShellWidgets::Canvas(scene, name, {1080, 1920});
  // Relies on ShellWidgets::Canvas having put a Canvas on the object; the result is not tested.
  o->GetComponent<tn::Canvas>()->sortingOrder = order;
  o->AddComponent<KwCanvasScaler>();
  return o;
}

tn::GameObject* Node(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, tn::Vec2 size) {
  tn::GameObject* o = tn::GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return o;
}

// The anchors span the whole parent and the size is 0 beyond them, so the node matches its parent
// and follows its changes of size.
tn::GameObject* FullScreen(const std::string& name, tn::GameObject* parent) {
  tn::GameObject* o = Node(name, parent, {0, 0}, {0, 0});
  tn::RectLayout& r = o->transform().rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  return o;
}

// Pictures are decoration: they ignore the pointer, so an icon on a button does not catch the
// press meant for the button. The size is a box to fit into, because the sprite keeps its
// proportions.
tn::Image* Picture(tn::GameObject* parent, const std::string& name, const std::string& sprite, tn::Vec2 pos,
                   tn::Vec2 size, tn::Color color) {
  tn::Image* img = ShellWidgets::Image(parent, name, sprite, pos, size);
  img->color = color;
  img->raycastTarget = false;
  img->preserveAspect = true;
  return img;
}

tn::Text* Label(tn::GameObject* parent, const std::string& name, const std::string& text, tn::Vec2 pos,
                tn::Vec2 size, float fontSize, tn::Color color) {
  tn::Text* t = ShellWidgets::Label(parent, name, text, pos, size, fontSize);
  t->bold = true;
  t->bestFit = true;
  // The requested size is the upper limit; best fit may shrink a long text to stay inside the box.
  t->maxSize = fontSize;
  t->color = color;
  return t;
}

// Covers the parent with a flat dimming colour; the pop-up's content goes under the returned root.
tn::GameObject* PopupRoot(const std::string& name, tn::GameObject* parent) {
  tn::GameObject* root = FullScreen(name, parent);
  auto* dim = root->AddComponent<tn::Image>();
  dim->color = kDim;
  return root;
}

// The invisible image is there for the pointer, not for the eye. The object starts inactive, so
// the caller has to switch it on for as long as presses are to be held back.
tn::GameObject* Blocker(tn::GameObject* popupRoot) {
  tn::GameObject* o = FullScreen("lockGroup", popupRoot);
  o->AddComponent<tn::Image>()->color = tn::Color::Clear();
  o->SetActive(false);
  return o;
}

// A null `hide` leaves the view's hide behaviour untouched. The animation is assigned from the
// pointer during the call, so a caller's local, as in Panel, is enough.
KwUIView* AddView(tn::GameObject* o, const UIAnimationData& show, const UIAnimationData* hide) {
  auto* v = o->AddComponent<KwUIView>();
  v->UseShowBehavior = true;
  v->ShowBehavior.uIAnimationData = show;
  if (hide) {
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = *hide;
  }
  return v;
}

tn::GameObject* Panel(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, tn::Vec2 size,
                      const std::string& title, bool hides) {
  tn::GameObject* panel = Node(name, parent, pos, size);
  auto* face = panel->AddComponent<tn::Image>();
  face->sprite = "Sprite/ui/panel";
  // Needs a name because AddView takes a pointer; it is passed on only when `hides` is set.
  const UIAnimationData hide = UIAnimationPresets::PopupHide();
  AddView(panel, UIAnimationPresets::PopupShow(), hides ? &hide : nullptr);
  // Children are placed from the panel's centre, so half the height is its top edge. For a 900 x
  // 1200 panel that is 600: the ribbon's 960 x 200 box is centred at 590, reaching 30 past each
  // side and 90 above the top, and the title sits at 604 in a box 700 wide.
  const float top = size.y / 2;
  Picture(panel, "Ribbon", "Sprite/ui/panel_header", {0, top - 10}, {size.x + 60, 200});
  Label(panel, "Title", title, {0, top + 4}, {size.x - 200, 90}, 64, kWhite);
  return panel;
}

// Adds only the punch animation on a click; the action has to be attached by the caller.
void MakeKitButton(tn::GameObject* o) {
  auto* kit = o->AddComponent<KwUIButton>();
  kit->UseOnPointerClick = true;
  kit->OnPointerClick_KwUIButtonBehavior.uiAnimationData = UIAnimationPresets::ButtonPunch();
}

// `color` is the last part of the sprite's path, not a colour value, so it must name an existing
// picture under Sprite/ui.
tn::GameObject* PillButton(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, const std::string& color,
                           const std::string& icon, const std::string& text) {
  constexpr tn::Vec2 kSize{500, 170};
  tn::GameObject* b = Node(name, parent, pos, kSize);
  b->AddComponent<tn::Image>()->sprite = "Sprite/ui/" + color;
  MakeKitButton(b);
  AddView(b, UIAnimationPresets::PopupShow());
  const bool hasIcon = !icon.empty();
  const bool hasText = !text.empty();
  // With both parts the icon's box runs from -202 to -98 and the label's from -90 to 190, so they
  // stay 8 units apart. A part that stands alone is centred, and a lone label widens from 280 to
  // 420.
  if (hasIcon) Picture(b, "Icon", icon, {hasText ? -150.0f : 0.0f, 6}, {104, 104});
  if (hasText) Label(b, "Label", text, {hasIcon ? 50.0f : 0.0f, 6}, {hasIcon ? 280.0f : 420.0f, 90}, 62, kWhite);
  return b;
}

// Here `face` is the full sprite path, unlike the pill's `color`. The icon scales with the button:
// a size of 150 gives an icon box of 84.
tn::GameObject* RoundButton(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, float size,
                            const std::string& face, const std::string& icon) {
  tn::GameObject* b = Node(name, parent, pos, {size, size});
  auto* img = b->AddComponent<tn::Image>();
  img->sprite = face;
  MakeKitButton(b);
  AddView(b, UIAnimationPresets::PopupShow());
  if (!icon.empty()) Picture(b, "Icon", icon, {0, 4}, {size * 0.56f, size * 0.56f});
  return b;
}

tn::GameObject* TextButton(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, tn::Vec2 size,
                           const std::string& text) {
  tn::GameObject* b = Node(name, parent, pos, size);
  // A soft dark pill keeps the text readable over whatever lies behind.
  auto* pill = b->AddComponent<tn::Image>();
  pill->sprite = "Sprite/ui/toast";
  pill->color = {1, 1, 1, 0.55f};
  MakeKitButton(b);
  // Fades in, where the pill and round buttons use the pop-up animation.
  AddView(b, UIAnimationPresets::FadeShow());
  // The label's box is the whole button, so a long text shrinks to the button's size.
  Label(b, "Label", text, {0, 0}, size, 52, kWhite);
  return b;
}

// Shrinks a star from 2.2 times its size to its normal one. OutBack overshoots its target, so the
// scale dips a little below 1 before it settles at 0.35 s. The fade is over after 0.15 s, so the
// star is fully visible for the landing.
UIAnimationData StarPop() {
  UIAnimationData d;
  d.name = "StarPop";
  d.Animation.animationType = UIAnimationType::Show;
  d.Animation.scale.enabled = true;
  d.Animation.scale.from = {2.2f, 2.2f};
  d.Animation.scale.to = {1, 1};
  d.Animation.scale.ease = tn::Ease::OutBack;
  d.Animation.scale.duration = 0.35f;
  d.Animation.fade.enabled = true;
  d.Animation.fade.from = 0;
  d.Animation.fade.to = 1;
  d.Animation.fade.duration = 0.15f;
  return d;
}

}  // namespace PopupKit
