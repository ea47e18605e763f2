#pragma once
#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"

// A tween manager of its own, made current for the test, stepped by hand.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() : previous_(tn::TweenManager::Current()) { tn::TweenManager::SetCurrent(&tweens); }
  ~TweenFixture() override { tn::TweenManager::SetCurrent(previous_); }

  // Advances game time and real time alike.
  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
  }

  tn::TweenManager tweens;

 private:
  tn::TweenManager* previous_;
};
