#pragma once
#include "meta/shop/BoosterPopup.h"
#include "platform/ResetRegistry.h"

// The "Play" scene's offer of one booster for watching a rewarded video. The reward
// is credited once per opening; closing resumes play.
class FreeItemPopup : public BoosterPopup {
 public:
  // The popup of the running scene; set when its object is created.
  static inline FreeItemPopup* instance = nullptr;

  // ---- Run time ----
  // The reward has been credited in this opening.
  bool isSuccess = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the offer of one booster of that type; the watch button works only while a
  // video is ready.
  void OpenFreeItemPopup(Config::ITEMHELP_TYPE itemType);

  // ---- Buttons ----
  void TouchWatchAds();
  void TouchClose();
  // Asks the ads facade for the video: its success credits the reward, its failure
  // gives the buttons back.
  void WatchVideo();
  // The video was watched: credits the reward and closes.
  void WatchAds_Finished();
  // The panel has hidden: the counts redraw after a reward and play goes on.
  void HidePopup_Finished();

 private:
  bool wired_ = false;
};

TN_RESET_INSTANCE(FreeItemPopup);
