#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ResetRegistry.h"

// An engine on the headless backend with an empty scene "Test" loaded and every piece of
// process-wide state at its start value.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : engine(backend) {
    tn::ResetRegistry::ResetAll();
    engine.scenes().Register("Test", [](tn::Scene&) {});
    engine.scenes().LoadScene("Test");
    engine.Frame();
  }
  tn::GameObject* Make(const std::string& name, tn::GameObject* parent = nullptr) {
    return tn::GameObject::Create(name, parent);
  }
  void Frames(int n) { engine.RunFrames(n); }
  void Seconds(double s) { engine.RunSeconds(s); }

  tn::HeadlessBackend backend;
  tn::Engine engine;
};
