#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "shell/ConfigItemShopData.h"

namespace tn {
class Text;
}

// A shop entry that gives its reward for each rewarded video watched, up to
// Config::DAILY_VIDEOCOIN_MAX times per calendar day.
class ItemShop_VideoCoin : public tn::Component {
 public:
  // ---- Scene values ----
  ConfigItemShopData itemShopData;
  tn::Ref<tn::Text> txtCounItem;
  // Videos left today.
  tn::Ref<tn::Text> txtCountVideo;
  // An object carrying a KwUIButton.
  tn::Ref<tn::GameObject> btnBuy;
  // Blocks input while a video runs.
  tn::Ref<tn::GameObject> lockGroup;

  // A new day refills the videos left; the button follows the count.
  void OnEnable() override;
  void Start() override;

  // Shows a rewarded video for the reward.
  void TouchBuy();
  // The video's two endings.
  void Complete();
  void Fail();

 private:
  // Draws the videos left and turns the button off at 0.
  void ShowCount();
};
