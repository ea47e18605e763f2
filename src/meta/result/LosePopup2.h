#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"

class KwUIView;

// The lose popup of the "Play" scene: offers one continue (by video or for
// Config::PRICE_COIN_REVIVE coins), else restart or home.
class LosePopup2 : public tn::Component {
 public:
  // Why the continue panel hides.
  enum class REWARD_ACTION { REVIVE = 0, CLOSE = 1 };

  // The lose popup of the running scene; set when its object is created.
  static inline LosePopup2* instance = nullptr;

  // ---- Scene values (buttons are objects carrying a KwUIButton) ----
  tn::Ref<KwUIView> popupReward;
  tn::Ref<tn::GameObject> btnContinue_Video, btnContinue_Coin, btnNoThanks;
  tn::Ref<KwUIView> popupAction;
  tn::Ref<tn::GameObject> btnRestart, btnHome;
  tn::Ref<tn::GameObject> lockGroup;

  // ---- Run time ----
  REWARD_ACTION rewardAction = REWARD_ACTION::CLOSE;
  // This game has been continued once already.
  bool isRevive = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the popup for a lost level; after one continue only restart and home show.
  void ShowLosePopup(int _level, bool _isRevive);

  // ---- Buttons ----
  void TouchContinue_Video();
  void TouchContinue_Coin();
  void TouchNoThank();
  void TouchRestart();
  void TouchHome();
  // The continue video's two endings.
  void Complete();
  void Fail();
  // The continue panel has hidden.
  void PopupReward_HideView_Finished();

 private:
  tn::Routine ContinueSequence();
  tn::Routine ActionSequence();
  void Block(bool on);
  // Hides the continue panel and revives the board.
  void Revive();
  bool wired_ = false;
};

TN_RESET_INSTANCE(LosePopup2);
