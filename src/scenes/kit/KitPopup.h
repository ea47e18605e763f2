#pragma once
#include <string>

#include "platform/Math.h"
#include "scenes/kit/KitLayout.h"
#include "shell/UIAnimation.h"

class KwUIView;
namespace tn {
class GameObject;
}

// The pieces every popup is made of.
namespace Kit {

// The root of a popup: a dimmer over the whole screen that swallows taps. The builder
// deactivates it when the popup is built.
tn::GameObject* PopupRoot(const std::string& name, tn::GameObject* parent);
// A popup's input blocker: transparent, full screen, on top of the popup; inactive.
tn::GameObject* Blocker(tn::GameObject* popupRoot);
// Adds a view with a show (and, when given, a hide) animation.
KwUIView* AddView(tn::GameObject* obj, const UIAnimationData& show, const UIAnimationData* hide = nullptr);
// A framed panel with a ribbon title; it grows in and, with hides, shrinks out.
tn::GameObject* Panel(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size,
                      const std::string& title, bool hides);
// A star that slams in from large.
UIAnimationData StarPop();

}  // namespace Kit
