#pragma once
#include "platform/Math.h"

class ChestPopup;
class RewardPopup;
class StarChestButton;
namespace tn {
class GameObject;
}

// The star chest popup under a popup canvas, inactive until opened; registers the
// reward label templates.
// Its "No, thanks" stands under the panel at noThanksY (canvas units from the centre),
// a place the scene keeps free of its own buttons.
ChestPopup* BuildChestPopup(tn::GameObject* canvas, float noThanksY);
// The reward popup (prizes of the spin wheel) under a popup canvas, inactive until
// opened; registers the reward label templates. It tells the Play scene's controller
// when it has closed unless the scene sets its onFinished.
RewardPopup* BuildRewardPopup(tn::GameObject* canvas);
// The star chest button with its progress bar at a position under a parent; a tap on
// a full chest opens the scene's chest popup unless the scene sets its openChestPopup.
StarChestButton* BuildStarChestButton(tn::GameObject* parent, tn::Vec2 pos);
