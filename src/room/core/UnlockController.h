#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomLinks.h"

// The unlock controller: the room's task list and its prices, the check of a drop's
// price against the shared balance, and what an accepted payment changes. One
// implementation for every room; each room has a thin class of its own name.
class UnlockController : public tn::Component {
 public:
  using ObjList = std::vector<tn::Ref<tn::GameObject>>;

  const RoomDef& def;
  const RoomLinks links;

  // Task groups in play and not yet in play, in category order.
  ObjList lockButton, RemainingBtns;
  // Price of each category, cleaning included.
  std::vector<int> amountRequiredToUnlock;
  tn::Ref<tn::GameObject> unlockPopUp, notEnoughCoinPopUp;
  std::vector<std::string> unlockingText, notEnoughCoinText;
  int buttonIndex = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A draggable of category index was dropped on its spot: pays for the task when the
  // shared balance allows. The answer is the return value: true when accepted.
  bool LockButtonPressed(int index);
  // Accepts the payment of the room's selected category (btnSelectedNo).
  void UnlockButtonPressed(bool pressed);
  // Offers the tile puzzle after a refused payment.
  void DelayMiniGamePop();
  // The unlock pop-up path (no button of the rooms opens it).
  void DisplayUnlockPopUp();
  void OkButtonPressed();
  void DisableButton();

 protected:
  UnlockController(const RoomDef& def, const RoomLinks& links);
  virtual void SetInstance(bool on) = 0;

 private:
  // Registers and hides the done groups.
  void Register();
  // Takes the price of category c and opens its next step; false while paused.
  bool Accept(int c);
  bool registered_ = false;
};
