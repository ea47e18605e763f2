/*
 * Builds the widgets that scenes are made of, each as an object with a rect from the layout
 * helpers and components on top. Most images go through Face, which decides whether the pointer is
 * caught. A button is such a face with catching on, plus the component added by MakeButton, and
 * often a view that animates its appearance. Icons and labels inside buttons let the pointer
 * through, so a tap on them still reaches the button.
 */
#include "scenes/kit/KitWidgets.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/kit/KitPopup.h"
#include "shell/KwUIButton.h"
#include "shell/UIAnimationPresets.h"

namespace Kit {

namespace {

// An image filling an object's rect.
tn::Image* Face(tn::GameObject* o, const std::string& sprite, tn::Color color, bool catchesPointer) {
  auto* img = o->AddComponent<tn::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = catchesPointer;
  return img;
}

}  // namespace

// A plate that keeps its aspect: a square sprite in a 200 x 100 box is drawn 100 x 100.
tn::Image* Picture(tn::GameObject* parent, const std::string& name, const std::string& sprite, Place at,
                   tn::Vec2 size, tn::Color color) {
  tn::Image* img = Plate(parent, name, sprite, at, size, color);
  img->preserveAspect = true;
  return img;
}

tn::Image* Plate(tn::GameObject* parent, const std::string& name, const std::string& sprite, Place at, tn::Vec2 size,
                 tn::Color color) {
  return Face(Node(name, parent, at, size), sprite, color, false);
}

tn::Image* FillBar(tn::GameObject* parent, const std::string& name, const std::string& sprite, Place at,
                   tn::Vec2 size) {
  tn::Image* img = Plate(parent, name, sprite, at, size);
  img->type = tn::ImageType::Filled;
  img->fillMethod = tn::FillMethod::Horizontal;
  img->fillOrigin = 0;
  return img;
}

tn::Image* Backdrop(tn::GameObject* parent, const std::string& name, const std::string& sprite) {
  return Face(FullScreen(name, parent), sprite, kWhite, false);
}

tn::GameObject* Dimmer(const std::string& name, tn::GameObject* parent, bool blocks) {
  tn::GameObject* o = FullScreen(name, parent);
  Face(o, "", kDim, blocks);
  return o;
}

tn::GameObject* TapBlocker(const std::string& name, tn::GameObject* parent) {
  tn::GameObject* o = FullScreen(name, parent);
  // Fully transparent, yet still a raycast target, so it takes taps without being seen.
  Face(o, "", tn::Color::Clear(), true);
  return o;
}

tn::Text* Label(tn::GameObject* parent, const std::string& name, const std::string& text, Place at, tn::Vec2 size,
                float fontSize, tn::Color color) {
  return LabelOn(Node(name, parent, at, size), text, fontSize, color);
}

// Best fit only ever shrinks the text, because the largest size is the requested one. A 64 unit
// label may go down to 28; one requested at 20 stays at 20, since the minimum never exceeds the
// request.
tn::Text* LabelOn(tn::GameObject* obj, const std::string& text, float fontSize, tn::Color color) {
  auto* t = obj->AddComponent<tn::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->maxSize = fontSize;
  t->minSize = std::min(fontSize, kMinFont);
  t->bestFit = true;
  t->bold = true;
  t->color = color;
  return t;
}

// Adds only the click behaviour. The object also needs an image that catches the pointer, which
// the builders here add first. A caller wanting another click animation overwrites the one set
// here.
void MakeButton(tn::GameObject* obj) {
  auto* kit = obj->AddComponent<KwUIButton>();
  kit->UseOnPointerClick = true;
  kit->OnPointerClick_KwUIButtonBehavior.uiAnimationData = UIAnimationPresets::ButtonPunch();
}

tn::GameObject* PillButton(const std::string& name, tn::GameObject* parent, Place at, const std::string& color,
                           const std::string& icon, const std::string& text, const ButtonStyle& style) {
  tn::GameObject* b = Node(name, parent, at, style.size);
  // The colour is the last part of the sprite path: "btn_green" becomes "Sprite/ui/btn_green".
  Face(b, "Sprite/ui/" + color, kWhite, true);
  MakeButton(b);
  if (style.popsIn) AddView(b, UIAnimationPresets::PopupShow());
  const bool hasIcon = !icon.empty();
  const bool hasText = !text.empty();
  // An icon alone sits in the middle; beside a text it moves aside. In the pill style the icon
  // then spans -202 to -98 and the label -90 to 190, which leaves a gap of 8.
  if (hasIcon) Picture(b, "Icon", icon, {hasText ? style.iconX : 0.0f, style.y}, {style.iconSize, style.iconSize});
  if (hasText)
    Label(b, "Label", text, {hasIcon ? style.labelX : 0.0f, style.y},
          {hasIcon ? style.labelWidth : style.labelWideWidth, style.labelHeight}, style.fontSize, kWhite);
  return b;
}

tn::GameObject* RoundButton(const std::string& name, tn::GameObject* parent, Place at, float size,
                            const std::string& face, const std::string& icon, float iconSize) {
  tn::GameObject* b = Node(name, parent, at, {size, size});
  Face(b, face, kWhite, true);
  MakeButton(b);
  AddView(b, UIAnimationPresets::PopupShow());
  // Zero or less picks the usual share: a face of 200 gets an icon of 112.
  const float side = iconSize > 0 ? iconSize : size * kRoundIconShare;
  // Without an icon name there is no "Icon" child, so code that looks it up must pass one.
  if (!icon.empty()) Picture(b, "Icon", icon, {0, 4}, {side, side});
  return b;
}

tn::GameObject* TextButton(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size,
                           const std::string& text) {
  tn::GameObject* b = Node(name, parent, at, size);
  // A soft dark pill keeps the text readable over whatever lies behind.
  Face(b, kPillSprite, kQuietPill, true);
  MakeButton(b);
  AddView(b, UIAnimationPresets::FadeShow());
  // The text box is as large as the button, so a long text shrinks before it leaves the pill.
  Label(b, "Label", text, {0, 0}, size, 52, kWhite);
  return b;
}

tn::GameObject* IconButton(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size,
                           const std::string& sprite) {
  tn::GameObject* b = Node(name, parent, at, size);
  Face(b, sprite, kWhite, true);
  MakeButton(b);
  return b;
}

Toggle MakeToggle(const std::string& name, tn::GameObject* parent, Place at, float size, const std::string& icon) {
  tn::GameObject* b = RoundButton(name, parent, at, size, kRoundFace, icon);
  // The icon name must not be empty: the lookup relies on the "Icon" child that RoundButton makes
  // only for a named icon.
  return {b, b->Find("Icon")->GetComponent<tn::Image>()};
}

tn::Slider* Slider(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size, tn::Vec2 fillInset,
                   const std::string& handle, tn::Vec2 handleSize) {
  tn::GameObject* track = Node(name, parent, at, size);
  Plate(track, "Track", "Sprite/ui/bar_bg", {0, 0}, size);
  // Fill and handle stretch with the value along the track: their sizes are insets.
  tn::Image* fill = Plate(track, "Fill", "Sprite/ui/bar_fill", {0, 0}, fillInset);
  // Made after the track and the fill so that it draws above both.
  tn::Image* knob = Picture(track, "Handle", handle, {0, 0}, handleSize);
  auto* slider = track->AddComponent<tn::Slider>();
  slider->fillRect = fill->gameObject();
  slider->handleRect = knob->gameObject();
  return slider;
}

// The view is the fixed window and catches the drags; the content inside it is what moves. Entries
// belong under the content.
List MakeList(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size, bool clipped) {
  tn::GameObject* view = Node(name, parent, at, size);
  // Drags between the entries scroll too.
  Face(view, "", tn::Color::Clear(), true);
  if (clipped) view->AddComponent<tn::RectMask>();
  // The zero size is only a start: hanging from the top stretches the width to the view, and the
  // height stays 0 until something sets it.
  tn::GameObject* content = Node("Content", view, {0, 0}, {0, 0});
  HangFromTop(content);
  auto* scroll = view->AddComponent<tn::ScrollRect>();
  scroll->content = content;
  return {view, content, scroll};
}

}  // namespace Kit
