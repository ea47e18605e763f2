/*
 * Counts seconds down in Update and shows them as text, as a fill, or both. InitCountDownTimeGroup
 * sets the time and StartCountDownTime lets it run; stopping keeps the remaining time, so a later
 * start goes on from there.
 */
#include "meta/shop/CountDownTimeGroup.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CountDownTimeGroup::InitCallBack(std::function<void(Config::COUNTDOWN_TIME_TYPE)> callback) {
  // An empty callback would be called at the end: keep a harmless one instead.
  if (!callback) callback = [](Config::COUNTDOWN_TIME_TYPE) {};
  CountDownTimeGroup_Callback = std::move(callback);
}

void CountDownTimeGroup::InitCountDownTimeGroup(float _initTime) {
  initTime = _initTime;
  countTime = _initTime;
  ShowTime();
}

void CountDownTimeGroup::StartCountDownTime() {
  isStartCountTime = true;
  lastCountDownTime = countTime;
}

void CountDownTimeGroup::StopCountDownTime() { isStartCountTime = false; }

void CountDownTimeGroup::Update() {
  if (!isStartCountTime) return;
  countTime -= tn::Engine::Get().time().deltaTime();
  if (countTime <= 0) {
    // Clamped so the last drawing shows exactly zero, even when a long frame overshoots.
    countTime = 0;
    ShowTime();
    // Stopped before the callback, so a callback that starts a new countdown is not undone.
    StopCountDownTime();
    CountDownTimeGroup_Callback(Config::COUNTDOWN_TIME_TYPE::END);
    return;
  }
  // Limits text redraws to one per 0.1 s of countdown; the image moves every frame.
  if (UseText && lastCountDownTime - countTime >= 0.1f) {
    lastCountDownTime = countTime;
    DrawText();
  }
  if (UseImage) DrawImage();
}

void CountDownTimeGroup::ShowTime() {
  DrawText();
  DrawImage();
}

void CountDownTimeGroup::DrawText() {
  if (UseText && timeTxt) {
    // For 3725.8 seconds, h is 1 and r is 125, which prints 01:02:05.
    const int h = static_cast<int>(std::floor(countTime / 3600));
    const int r = static_cast<int>(std::floor(countTime - 3600.0f * h));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, r / 60, r % 60);
    timeTxt->text = buf;
  }
}

void CountDownTimeGroup::DrawImage() {
  // A countdown of no length shows empty instead of dividing by zero.
  if (UseImage && timeImg) timeImg->SetFillAmount(initTime > 0 ? countTime / initTime : 0);
}
