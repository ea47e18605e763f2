/*
 * The definitions here do nothing: each call returns and leaves its image untouched.
 */
#include "tile/StarGroupView.h"

namespace StarGroupView {

void PlaceStar(tn::Image*, float) {}
void SetFill(tn::Image*, float) {}
void AnimateFill(tn::Image*, float, float) {}
void LoseStar(tn::Image*, const std::string&) {}

}  // namespace StarGroupView
