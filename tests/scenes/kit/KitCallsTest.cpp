#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scenes/SceneFixture.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"

namespace {

class Answering : public tn::Component {
 public:
  void Go() { ++goes; }
  void Back() { ++backs; }
  int goes = 0, backs = 0;
};

// A button wired by its builder calls exactly its own operation, once a tap, whether
// wired by a lambda or by a member function, and a tap after the answering component
// is gone calls nothing (no unsubscribing, no dangling call).
class KitCallsTest : public SceneFixture {};

TEST_F(KitCallsTest, AButtonCallsItsOwnOperationWhileItsComponentLives) {
  Answering* target = nullptr;
  tn::GameObject *go = nullptr, *back = nullptr;
  engine.scenes().Register("Kit", [&](tn::Scene& scene) {
    Kit::Orient(tn::Orientation::Portrait);
    tn::GameObject* canvas = Kit::Canvas(scene, "Canvas", tn::Orientation::Portrait);
    target = scene.CreateObject("Target")->AddComponent<Answering>();
    go = Kit::PillButton("btnGo", canvas, {0, 300}, "btn_green", "", "Go");
    back = Kit::PillButton("btnBack", canvas, {0, -300}, "btn_blue", "", "Back");
    Kit::Calls(go, *target, [](Answering& a) { a.Go(); });
    Kit::Calls(tn::Ref<tn::GameObject>(back), *target, &Answering::Back);
  });
  engine.scenes().LoadScene("Kit");
  Frames(2);

  Press(go);
  EXPECT_EQ(target->goes, 1);
  EXPECT_EQ(target->backs, 0);
  Press(back);
  Press(back);
  EXPECT_EQ(target->goes, 1);
  EXPECT_EQ(target->backs, 2);

  tn::GameObject::Destroy(target->gameObject());
  Frames(1);
  Press(go);  // ASan reports a call on the freed component
  Press(back);
}

}  // namespace
