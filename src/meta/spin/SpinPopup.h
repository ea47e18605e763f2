#pragma once
#include <cstdint>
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

// The spin wheel: eight prize slots, a spin for coins or, once a day, for a video.
// The wheel turns for 5 s onto a slot picked by weight and hands the prize to the
// reward popup, which credits it.
class SpinPopup : public tn::Component {
 public:
  // The wheel of the running scene; set when its object is created.
  static inline SpinPopup* instance = nullptr;

  // ---- Scene values (buttons carry a KwUIButton and a KwUIView; popup a KwUIView) ----
  tn::Ref<tn::GameObject> btnClose, btnWatchAds, btnCoin;
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::GameObject> spinObj;
  // The prize pool and the eight slot weights (the eighth weight lands on slot 0).
  std::vector<ConfigItemShopData> listDatas;
  std::vector<float> listPercents;
  // Label templates per prize type: registered prefabs whose root carries a SpinItem.
  std::string itemCoin, itemUndo, itemSuggest, itemShuffle;
  // Slot anchors, slot k first; turning the wheel to 45 x k degrees brings slot k
  // under the pointer. Each carries a KwUIView.
  std::vector<tn::Ref<tn::GameObject>> listItemsPos;

  // Where the wheel reports; the scene wires them. Left empty they go to the Play
  // scene's controller, or else straight to the scene's reward popup and game state.
  std::function<void(const std::vector<ConfigItemShopData>& datas, bool isShowCollectx2)> openRewardPopup;
  std::function<void()> closeShopSucces;
  std::function<void()> openShopCoin;

  // ---- Run time ----
  // The prizes on the slots for this opening; entry k is on slot k.
  std::vector<ConfigItemShopData> listSpinDatas;
  int rotateSoundIndex = 0;
  int indexResult = 0;
  bool isSpin = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Opens the wheel with the prizes shuffled onto the slots.
  void OpenSpinPopup();
  void TouchClose();
  void TouchWatchAds();
  void TouchSpinCoin();
  // Results of the video asked for by TouchWatchAds.
  void Complete();
  void Fail();
  // The panel has hidden.
  void HidePopup_Finished();

  // The slot a weighted pick lands on: the eighth weight (and a failed pick) on slot 0.
  static int SlotOfPick(int pick) { return pick == 8 ? 0 : pick; }
  // When the next free spin may be taken (time stamp). A stored last spin later than
  // now (a clock set back, a damaged value) is stored again as now, so the wait is
  // never longer than a day.
  static int64_t NextFreeSpinTime();
  // Whether the free spin may be taken now (strictly after the day has passed).
  static bool FreeSpinReady();

 private:
  void Wire();
  void LayOutPrizes();
  void Spin();
  void SpinEnd();
  const std::string& TemplateOf(Config::SHOPITEM type) const;
  tn::Routine ShowSequence();

  tn::Tween turn_;
  bool wired_ = false;
  int spinTimeToken_ = -1;
};

TN_RESET_INSTANCE(SpinPopup);
