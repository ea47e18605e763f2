#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"

class KwUIView;
namespace tn {
class Slider;
class Text;
}  // namespace tn

// The win popup of the "Play" scene: shows the stars of the win one by one, credits
// the level's coins, offers the x-reward (the same coins again for a video) and leads
// to the next level or home.
class WinPopup2 : public tn::Component {
 public:
  // The win popup of the running scene; set when its object is created.
  static inline WinPopup2* instance = nullptr;

  // ---- Scene values ----
  // The three star objects, each with a KwUIView.
  std::vector<tn::Ref<tn::GameObject>> listStars;
  tn::Ref<KwUIView> popupReward;
  // Closes the row the x-reward offer leaves once it is used.
  void CloseClaimGap();
  // Decorative slider of the x-reward offer.
  tn::Ref<tn::Slider> sliderReward;
  // The plain claim button and its label (not used by the win flow).
  tn::Ref<tn::GameObject> btnClaim;
  tn::Ref<tn::Text> txtClaimCoin;
  // The x-reward (video) button and its label; buttons are objects with a KwUIButton.
  tn::Ref<tn::GameObject> btnClaimxReward;
  tn::Ref<tn::Text> txtClaimxRewardCoin;
  // Action panel; kept inactive by the win flow.
  tn::Ref<KwUIView> popupAction;
  tn::Ref<tn::GameObject> btnNextLevel, btnHome;
  // Shown when the balance pays a room task: leads through the loading screen to that
  // room. `decorateRoom` gives the room's scene number for a balance, -1 for none.
  tn::Ref<tn::GameObject> btnDecorate;
  std::function<int(int coins)> decorateRoom;
  // Input blocker.
  tn::Ref<tn::GameObject> lockGroup;

  // ---- Run time ----
  int countStar = 0;
  int coinValue = 0;
  // Coins granted by the x-reward; 0 until the stars are shown.
  int xReward = 0;
  // Stars this win added to the star chest (negative for a replay with fewer).
  int addStar = 0;
  // Set by a watched x-reward video; read and cleared by the win screen's coin display.
  bool isDouble = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the popup for a won level; the third argument is not used.
  void ShowWinPopup(int _level, int _countStar, int _coinValue);

  // ---- Buttons ----
  void TouchClaimxReward_Start();
  void TouchClaimxReward();
  void TouchNextLevel();
  void TouchHome();
  void TouchDecorate();
  // The room "Decorate" leads to, -1 while it is not offered.
  int DecorateScene() const { return decorateScene_; }
  // The x-reward video's two endings; both credit the x-reward once.
  void Complete();
  void Fail();
  void PopupReward_ShowView_Finished() {}

 private:
  tn::Routine ShowSequence();
  tn::Routine AfterClaim();
  void StopSlider();
  void Block(bool on);
  // Credits the x-reward and removes its button.
  void ClaimxReward();
  // Coins fly from the popup's coin row into the balance counter.
  void FlyCoins(int amount);
  // Offers "Decorate" when the balance now pays a room task.
  void OfferDecorate();
  int decorateScene_ = -1;
  bool wired_ = false;
  bool claimed_ = false;
};

TN_RESET_INSTANCE(WinPopup2);
