#pragma once
#include <string>

#include "platform/Math.h"
#include "scenes/kit/KitLayout.h"
#include "scenes/kit/KitStyle.h"

namespace tn {
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace tn

// One builder per widget kind. Pictures, labels and dimmers let the pointer through
// unless said otherwise; buttons catch it.
namespace Kit {

// A decorative picture that keeps its sprite's shape inside its box.
tn::Image* Picture(tn::GameObject* parent, const std::string& name, const std::string& sprite, Place at,
                   tn::Vec2 size, tn::Color color = kWhite);
// A picture stretched over its box (faces, pills, bars).
tn::Image* Plate(tn::GameObject* parent, const std::string& name, const std::string& sprite, Place at, tn::Vec2 size,
                 tn::Color color = kWhite);
// A picture that fills from the left with its fill amount (progress bars).
tn::Image* FillBar(tn::GameObject* parent, const std::string& name, const std::string& sprite, Place at,
                   tn::Vec2 size);
// A full-screen backdrop picture under everything of its canvas.
tn::Image* Backdrop(tn::GameObject* parent, const std::string& name, const std::string& sprite);
// A full-screen dimmer; one that blocks swallows taps.
tn::GameObject* Dimmer(const std::string& name, tn::GameObject* parent, bool blocks);
// A full-screen transparent object that swallows taps.
tn::GameObject* TapBlocker(const std::string& name, tn::GameObject* parent);
// A bold label that shrinks to fit its box.
tn::Text* Label(tn::GameObject* parent, const std::string& name, const std::string& text, Place at, tn::Vec2 size,
                float fontSize, tn::Color color = kBrown);
// The same label on an object that has its own rect (a label on its pill).
tn::Text* LabelOn(tn::GameObject* obj, const std::string& text, float fontSize, tn::Color color = kBrown);

// Makes an object a kit button with the springy click.
void MakeButton(tn::GameObject* obj);
// A kit button with a colour face (btn_green, btn_orange, btn_blue, btn_red), an icon
// (child "Icon") and a label (child "Label"), in a button style.
tn::GameObject* PillButton(const std::string& name, tn::GameObject* parent, Place at, const std::string& color,
                           const std::string& icon, const std::string& text, const ButtonStyle& style = kPillButton);
// A round kit button with an icon (child "Icon"); it pops in when shown. An icon size
// of 0 is the usual share of the face.
tn::GameObject* RoundButton(const std::string& name, tn::GameObject* parent, Place at, float size,
                            const std::string& face, const std::string& icon, float iconSize = 0);
// A quiet kit button: its text on a soft dark pill.
tn::GameObject* TextButton(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size,
                           const std::string& text);
// A picture that is itself a kit button (the plus of a coin display).
tn::GameObject* IconButton(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size,
                           const std::string& sprite);

// A round on/off button whose icon the owner swaps.
struct Toggle {
  tn::GameObject* button;
  tn::Image* icon;
};
Toggle MakeToggle(const std::string& name, tn::GameObject* parent, Place at, float size, const std::string& icon);

// A slider on a bar track; the fill and handle follow the value. The fill's size is
// its inset from the track.
tn::Slider* Slider(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size, tn::Vec2 fillInset,
                   const std::string& handle, tn::Vec2 handleSize);

// A scrolling list: drags anywhere on it scroll its content, which hangs from its
// top; a clipped list hides what lies outside it.
struct List {
  tn::GameObject* view;
  tn::GameObject* content;
  tn::ScrollRect* scroll;
};
List MakeList(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size, bool clipped);

}  // namespace Kit
