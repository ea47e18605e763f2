#pragma once
#include "platform/tween/Tween.h"

namespace tn {
class Component;
class GameObject;
class Graphic;
class Slider;
}  // namespace tn

// Widget operations the popups need beyond the game screen's (tile/PlayWidgets.h):
// hiding views and tweening widget values. Tweens are keyed by their widget, so
// killing the widget's tweens stops them, and they die quietly with it.
namespace PopupWidgets {

// Plays an object's view hide animation (the object is deactivated at its end); an
// object without a view is deactivated at once.
void HideView(tn::GameObject* obj);
// Opacity of an image or a label.
tn::Tween Fade(tn::Graphic& g, float alpha, float duration);
// A slider's value.
tn::Tween SliderValue(tn::Slider& s, float to, float duration);
// Stops every tween keyed to the widget.
void Kill(const tn::Component& widget);

}  // namespace PopupWidgets
