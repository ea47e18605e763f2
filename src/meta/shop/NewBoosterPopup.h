#pragma once
#include "meta/shop/BoosterPopup.h"
#include "platform/ResetRegistry.h"

// "New booster!": the moment a booster becomes available. On the level that unlocks
// a booster, when play starts, it shows the booster and what it does, once per booster
// (the flag is stored). While it is open the game state is SHOP; closing resumes play.
class NewBoosterPopup : public BoosterPopup {
 public:
  // The popup of the running scene; set when its object is created.
  static inline NewBoosterPopup* instance = nullptr;

  // The booster's name and description (objects carrying a Text).
  tn::Ref<tn::Text> txtName, txtDes;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens for the booster that `level` unlocks, unless it was shown before; returns
  // whether it opened.
  bool OpenForLevel(int level);
  // Shows one booster and stores that it was shown.
  void OpenNewBoosterPopup(Config::ITEMHELP_TYPE type);
  // The booster's name as the popup shows it.
  static const char* Name(Config::ITEMHELP_TYPE type);

  // ---- Buttons ----
  void TouchClose();
  // The panel has hidden: play goes on.
  void HidePopup_Finished();

 private:
  bool wired_ = false;
};

TN_RESET_INSTANCE(NewBoosterPopup);
