#pragma once
#include "platform/Math.h"

class SpinPopup;
class SpinButtonManager;
namespace tn {
class GameObject;
}

// The spin wheel under a popup canvas, inactive until opened; registers its prize
// label templates. It reports to the Play scene's controller unless the scene sets
// its openRewardPopup, closeShopSucces and openShopCoin.
SpinPopup* BuildSpinPopup(tn::GameObject* canvas);
// A spin button with its countdown at a position under a parent; a tap opens the
// scene's wheel unless the scene sets its openSpinPopup.
SpinButtonManager* BuildSpinButton(tn::GameObject* parent, tn::Vec2 pos);
