#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/ConfigItemShopData.h"
#include "platform/ResetRegistry.h"

// The opened star chest: random rewards, credited when the player watches a video;
// closing forfeits them.
class ChestPopup : public tn::Component {
 public:
  // The chest popup of the running scene; set when its object is created.
  static inline ChestPopup* instance = nullptr;

  // ---- Scene values (buttons carry a KwUIButton and a KwUIView; popup a KwUIView) ----
  tn::Ref<tn::GameObject> btnClose, btnWatchAds;
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::GameObject> objLight;
  tn::Ref<tn::GameObject> objChest;
  // The closed chest that flies in and shakes.
  tn::Ref<tn::GameObject> objChest2;
  // Label templates per reward type: registered prefabs whose root carries a RewardItem.
  std::string itemCoin, itemUndo, itemSuggest, itemShuffle;
  tn::Ref<tn::GameObject> contentReward;
  tn::Ref<tn::GameObject> fx1, fx2, fx3;

  // ---- Run time ----
  // The rewards of the chest.
  std::vector<ConfigItemShopData> listDatas;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the chest with fresh random rewards (a suggest booster for sure when full).
  void OpenChestPopup(bool isFullStar);
  void TouchWatchAds();
  void TouchClose();
  // Results of the video asked for by TouchWatchAds.
  void Complete();
  void Fail();
  // The panel has hidden.
  void HidePopup_Finished();
  // Draws a chest's rewards on the shared generator.
  static std::vector<ConfigItemShopData> RollRewards(bool isFullStar);

 private:
  void Wire();
  void BuildViews();
  tn::Routine ShowSequence();
  void PlayFx(tn::GameObject* fx);

  bool wired_ = false;
  bool credited_ = true;
};

TN_RESET_INSTANCE(ChestPopup);
