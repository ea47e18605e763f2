#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace tn {
class Component;
class GameObject;
class Graphic;
class Slider;
}  // namespace tn

// The widget operations game code runs on the objects a scene builder made (a button
// object carries a KwUIButton, a label a Text, a popup panel a KwUIView). Every one is
// null-safe: a missing object or component does nothing. Tweens are keyed by their
// widget, so killing the widget's tweens stops them, and they die quietly with it.
namespace Widget {

// Activates or deactivates an object.
void SetShown(tn::GameObject* obj, bool on);
// Activates an object and plays its view's show animation, if it has one.
void ShowView(tn::GameObject* obj);
// Plays an object's view hide animation (the object is deactivated at its end); an
// object without a view is deactivated at once.
void HideView(tn::GameObject* obj);
// A label's text; empty when the object has no label.
void SetText(tn::GameObject* label, const std::string& text);
std::string GetText(tn::GameObject* label);
// Whether a kit button takes clicks.
void SetInteractable(tn::GameObject* button, bool on);
bool Interactable(tn::GameObject* button);
// Runs fn when a click on the button has finished; returns a token for removal.
int OnClick(tn::GameObject* button, std::function<void()> fn);
// Moves an object to the end of its parent's children, so that it draws above its siblings.
void BringToFront(tn::GameObject* obj);
// Places a UI object so that its pivot lies on a logical screen point.
void PlaceAt(tn::GameObject* uiObj, tn::Vec2 screen);
// Logical screen point of the centre of an object (UI rect or world position).
tn::Vec2 ScreenPoint(tn::GameObject* obj);
// Tweens the opacity of an image or a label.
tn::Tween Fade(tn::Graphic& g, float alpha, float duration);
// Tweens a slider's value.
tn::Tween SliderValue(tn::Slider& s, float to, float duration);
// Stops every tween keyed to the widget.
void KillTweens(const tn::Component& widget);

}  // namespace Widget
