#pragma once
#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace tn {

class CanvasGroup;
class Component;
class Image;
class ScrollRect;
class Slider;
class SpriteRenderer;
class Text;

// Tweens of UI and sprite properties. Each is keyed by its component (DOKill stops
// them) and dies quietly with the component's object.

// Opacity (the colour's alpha, or the group's alpha).
Tween DOFade(Image& g, float alpha, float duration);
Tween DOFade(Text& g, float alpha, float duration);
Tween DOFade(SpriteRenderer& r, float alpha, float duration);
Tween DOFade(CanvasGroup& g, float alpha, float duration);
// Whole colour, alpha included.
Tween DOColor(Image& g, Color to, float duration);
Tween DOColor(Text& g, Color to, float duration);
Tween DOColor(SpriteRenderer& r, Color to, float duration);
// Visible part of a filled image.
Tween DOFillAmount(Image& g, float to, float duration);
// A slider's value (reporting each change like a drag does).
Tween DOValue(Slider& s, float to, float duration);
// A scroll view's vertical position, 1 at the top.
Tween DOVerticalNormalizedPos(ScrollRect& s, float to, float duration);
// Stops every tween keyed to the component; returns how many.
int DOKill(Component& c, bool complete = false);

}  // namespace tn
