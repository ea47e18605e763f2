#pragma once
#include <string>

#include "platform/Math.h"
#include "shell/UIAnimation.h"

class KwUIView;
namespace tn {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace tn

// Small builders for the popups' layouts, so a popup reads like a scene file and a
// position is changed in one place. Positions are anchored positions in canvas units
// from the parent's centre (y up) on a 1080 x 1920 portrait canvas.
namespace PopupKit {

// Colours of the popups' texts and dims.
constexpr tn::Color kBrown{0.42f, 0.23f, 0.12f, 1};
constexpr tn::Color kWhite{1, 1, 1, 1};
constexpr tn::Color kDim{0.07f, 0.05f, 0.12f, 0.7f};

// A screen-space canvas drawn over the game at that order among overlays.
tn::GameObject* Canvas(tn::Scene& scene, const std::string& name, int order);
// An empty UI object of that size at a position.
tn::GameObject* Node(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, tn::Vec2 size);
// An object covering its parent.
tn::GameObject* FullScreen(const std::string& name, tn::GameObject* parent);
// A picture; decorative pictures let the pointer through.
tn::Image* Picture(tn::GameObject* parent, const std::string& name, const std::string& sprite, tn::Vec2 pos,
                   tn::Vec2 size, tn::Color color = kWhite);
// A bold label that shrinks to fit its box.
tn::Text* Label(tn::GameObject* parent, const std::string& name, const std::string& text, tn::Vec2 pos,
                tn::Vec2 size, float fontSize, tn::Color color = kBrown);
// The root of a popup: a dim over the whole screen that swallows taps; inactive.
tn::GameObject* PopupRoot(const std::string& name, tn::GameObject* parent);
// A popup's input blocker: transparent, full screen, on top of the popup; inactive.
tn::GameObject* Blocker(tn::GameObject* popupRoot);
// Adds a view with a show (and, when given, a hide) animation.
KwUIView* AddView(tn::GameObject* o, const UIAnimationData& show, const UIAnimationData* hide = nullptr);
// A framed panel with a ribbon title; it grows in and, with hides, shrinks out.
tn::GameObject* Panel(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, tn::Vec2 size,
                      const std::string& title, bool hides);
// A wide kit button (btn_green, btn_orange, btn_blue, btn_red) with an icon and a
// label; the label is its child "Label", the icon "Icon". It pops in when shown.
tn::GameObject* PillButton(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, const std::string& color,
                           const std::string& icon, const std::string& text);
// A round kit button with an icon (child "Icon"); it pops in when shown.
tn::GameObject* RoundButton(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, float size,
                            const std::string& face, const std::string& icon);
// A quiet kit button: its text on a soft dark pill.
tn::GameObject* TextButton(const std::string& name, tn::GameObject* parent, tn::Vec2 pos, tn::Vec2 size,
                           const std::string& text);
// Makes an object a kit button with the springy click.
void MakeKitButton(tn::GameObject* o);
// A star that slams in from large.
UIAnimationData StarPop();

}  // namespace PopupKit
