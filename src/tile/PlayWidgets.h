#pragma once
#include <string>

namespace tn {
class GameObject;
}

// The game screen's own widget operations; the generic ones are in shell/kit/Widget.h.
namespace PlayWidgets {

// Shows the locked or open look of a booster button.
void ShowLock(tn::GameObject* button, bool locked);
// Creates a pointing hand from a picture resource under parent.
tn::GameObject* CreateHand(const std::string& resource, tn::GameObject* parent);

}  // namespace PlayWidgets
