#pragma once
#include <string>

namespace tn {
class GameObject;
class Tween;
}

// The game screen's own widget operations; the generic ones are in shell/kit/Widget.h.
namespace PlayWidgets {

// Shows the locked or open look of a booster button.
void ShowLock(tn::GameObject* button, bool locked);
// Creates a pointing hand from a picture resource under parent; pulse, when given,
// gets its tapping pulse.
tn::GameObject* CreateHand(const std::string& resource, tn::GameObject* parent, tn::Tween* pulse = nullptr);

}  // namespace PlayWidgets
