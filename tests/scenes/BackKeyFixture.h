#pragma once
#include <string>

#include "meta/common/BackKey.h"
#include "platform/GameObject.h"
#include "scenes/FakeAds.h"
#include "scenes/SceneFixture.h"

// A scene with no ad network of its own, and the back key pressed as a player would.
class BackKeyFixture : public SceneFixture {
 protected:
  BackKeyFixture() {
    MobAdsNetwork::instance = nullptr;
    engine.random().Seed(5);
  }
  ~BackKeyFixture() override { MobAdsNetwork::instance = nullptr; }

  // Name of the popup the back key would act on; empty with none open.
  std::string Topmost() {
    tn::GameObject* p = BackKey::TopmostPopup();
    return p ? p->name() : "";
  }
  // Escape, then a second for whatever it started to finish.
  void Back() {
    backend.Key(tn::Key::Escape);
    Frames(1);
    Seconds(1.0);
  }
};
