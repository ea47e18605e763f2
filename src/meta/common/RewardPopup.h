#pragma once
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "shell/ConfigItemShopData.h"
#include "platform/ResetRegistry.h"

// Lists rewards won elsewhere (the spin wheel) and credits them on collect.
class RewardPopup : public tn::Component {
 public:
  // The reward popup of the running scene; set when its object is created.
  static inline RewardPopup* instance = nullptr;

  // ---- Scene values (btnClose carries a KwUIButton and a KwUIView; popup a KwUIView) ----
  tn::Ref<tn::GameObject> btnClose;
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::GameObject> objLight;
  // Label templates per reward type: registered prefabs whose root carries a RewardItem.
  std::string itemCoin, itemUndo, itemSuggest, itemShuffle;
  tn::Ref<tn::GameObject> contentReward;
  // Told when the popup has hidden (the menu's controller; the Play scene's when empty).
  std::function<void()> onFinished;

  // ---- Run time ----
  std::vector<ConfigItemShopData> listDatas;
  bool isShowCollectx2 = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows the rewards; they are credited by the collect button.
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2);
  // Collect: credits every reward once and closes.
  void TouchClose();
  // The panel has hidden.
  void HidePopup_Finished();

 private:
  void Wire();
  tn::Routine ShowSequence();
  tn::Routine HideSoon();

  tn::Tween lightTurn_;
  bool wired_ = false;
  bool collected_ = true;
  void ShowCoinOnCollect();
  std::optional<float> labelX_;
};

TN_RESET_INSTANCE(RewardPopup);
