#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"

namespace tn {
class GameObject;
}

// The few widget operations the game screen's controller needs, null-safe, on the
// objects the scene builder made (a button object carries a KwUIButton, a label a Text).
namespace PlayWidgets {

// Activates or deactivates an object.
void SetShown(tn::GameObject* obj, bool on);
// Activates an object and plays its view's show animation, if it has one.
void ShowView(tn::GameObject* obj);
void SetText(tn::GameObject* label, const std::string& text);
std::string GetText(tn::GameObject* label);
void SetInteractable(tn::GameObject* button, bool on);
bool Interactable(tn::GameObject* button);
// Shows the locked or open look of a booster button.
void ShowLock(tn::GameObject* button, bool locked);
// Runs fn when a click on the button has finished; returns a token for removal.
int OnClick(tn::GameObject* button, std::function<void()> fn);
// Moves an object to the end of its parent's children, so that it draws above its siblings.
void BringToFront(tn::GameObject* obj);
// Creates a pointing hand from a picture resource under parent.
tn::GameObject* CreateHand(const std::string& resource, tn::GameObject* parent);
// Places a UI object so that its pivot lies on a logical screen point.
void PlaceAt(tn::GameObject* uiObj, tn::Vec2 screen);
// Logical screen point of the centre of an object (UI rect or world position).
tn::Vec2 ScreenPoint(tn::GameObject* obj);

}  // namespace PlayWidgets
