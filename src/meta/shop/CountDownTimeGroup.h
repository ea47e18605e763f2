#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "shell/Config.h"

namespace tn {
class Image;
class Text;
}  // namespace tn

// A countdown shown as hh:mm:ss text and/or as a filled image; it calls back once
// when it reaches zero.
class CountDownTimeGroup : public tn::Component {
 public:
  bool UseText = false;
  tn::Ref<tn::Text> timeTxt;
  bool UseImage = false;
  tn::Ref<tn::Image> timeImg;
  // Scene settings kept for the layout; they change nothing.
  bool isRound = false;
  bool isUse_S = false;

  float initTime = 0;
  float countTime = 0;
  float lastCountDownTime = 0;
  bool isStartCountTime = false;
  std::function<void(Config::COUNTDOWN_TIME_TYPE)> CountDownTimeGroup_Callback = [](Config::COUNTDOWN_TIME_TYPE) {};

  void Update() override;

  // Sets what runs when the count reaches zero.
  void InitCallBack(std::function<void(Config::COUNTDOWN_TIME_TYPE)> callback);
  // Starts over from that many seconds (not counting yet) and draws.
  void InitCountDownTimeGroup(float _initTime);
  void StartCountDownTime();
  void StopCountDownTime();
  // Draws the time left on the text and the image.
  void ShowTime();

 private:
  void DrawText();
  void DrawImage();
};
