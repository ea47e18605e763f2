#pragma once
#include <string>

namespace tn {
class Image;
}

// The star meter's pictures: star places, the bar's fill and the lost-star turn.
namespace StarGroupView {

// Puts a star at x on the bar (anchored position, canvas units).
void PlaceStar(tn::Image* star, float x);
void SetFill(tn::Image* bar, float amount);
// Animates the bar's fill to amount over seconds, linear, replacing a running fill.
void AnimateFill(tn::Image* bar, float amount, float seconds);
// Shrinks and turns the star, darkens it at 0.1 s and bounces it back from 0.15 s.
void LoseStar(tn::Image* star, const std::string& darkSprite);

}  // namespace StarGroupView
