/*
 * Checks that a world button is tied to a method of its target by name while the scene is built,
 * and calls it on each press. Register stores a builder under "Buttons" and Load runs it and steps
 * one frame, so a test has to call Register before Load. Results are read back by finding the
 * objects by name.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "room/core/MyButton.h"
#include "support/EngineFixture.h"

namespace {

class Counter : public tn::Component {
 public:
  Counter() {
    Bind("Add", [this](int n) { total += n; });
  }
  int total = 0;
};

// A scene of one world button whose method name is `method`.
void Register(tn::Engine& engine, const std::string& method) {
  // The name is captured by value because the builder runs later, during Load, when the caller's
  // temporary string is gone.
  engine.scenes().Register("Buttons", [method](tn::Scene& scene) {
    tn::GameObject* target = scene.CreateObject("Target");
    target->AddComponent<Counter>();
    tn::GameObject* o = scene.CreateObject("Button");
    o->AddComponent<tn::BoxCollider2D>();
    auto* b = o->AddComponent<MyButton>();
    b->targetObject = target;
    b->methodName = method;
    b->parameterInt = 4;
    // Comes last: the target, its bound "Add" and the name are all in place by now.
    b->Resolve();
  });
}

class MyButtonTest : public EngineFixture {
 protected:
  void Load() {
    engine.scenes().LoadScene("Buttons");
    engine.Frame();
  }
};

TEST_F(MyButtonTest, TheNameIsResolvedWhenTheSceneIsBuiltAndEachPressCallsIt) {
  Register(engine, "Add");
  Load();
  tn::GameObject* button = engine.Find("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->GetComponent<MyButton>()->resolved());
  button->GetComponent<MyButton>()->OnMouseDown();
  button->GetComponent<MyButton>()->OnMouseDown();
  // Two presses, each passing parameterInt: 2 * 4 = 8.
  EXPECT_EQ(engine.Find("Target")->GetComponent<Counter>()->total, 8);
}

TEST_F(MyButtonTest, AnUnknownNameFailsTheScenesBuildWithAMessage) {
  Register(engine, "Ad");
  // Capturing starts before Load because the build, and so its message, happens in there.
  testing::internal::CaptureStderr();
  Load();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("scene \"Buttons\" cannot be built"), std::string::npos) << err;
  EXPECT_NE(err.find("'Button' calls 'Ad', which 'Target' does not have"), std::string::npos) << err;
  EXPECT_EQ(engine.scenes().activeName(), "Buttons");
  EXPECT_EQ(engine.Find("Button"), nullptr) << "nothing of the half-built scene is left";
}

}  // namespace
