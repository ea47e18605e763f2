/*
 * Builds a small scene with the kit, once upright and once on its side, and checks where the
 * widgets land on screen and that the button answers a tap. The test parameter supplies the
 * orientation and the screen size expected for it. Build() has to run first: the scene's callback
 * fills the widget pointers that the test reads.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scenes/SceneFixture.h"
#include "scenes/kit/Kit.h"
#include "shell/kit/Widget.h"

namespace {

// A scene built with the kit in either orientation lays its widgets out on that
// orientation's reference canvas, and its buttons take taps through the real pointer.
struct OrientationCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  tn::Orientation orientation;
  tn::Vec2 screen;
};

class SceneKitTest : public SceneFixture, public ::testing::WithParamInterface<OrientationCase> {
 protected:
  void Build() {
    const tn::Orientation o = GetParam().orientation;
    engine.scenes().Register("Kit", [this, o](tn::Scene& scene) {
      Kit::Orient(o);
      tn::GameObject* canvas = Kit::Canvas(scene, "Canvas", o);
      Kit::Backdrop(canvas, "Background", "Sprite/bg/menu");
      corner = Kit::Node("Corner", canvas, {Kit::kTopRight, {-100, -50}}, {40, 40});
      button = Kit::PillButton("btnGo", canvas, {Kit::kBottom, {0, 200}}, "btn_green", "Sprite/ui/play", "Go");
    });
    engine.scenes().LoadScene("Kit");
    Frames(2);
  }
  tn::GameObject* corner = nullptr;
  tn::GameObject* button = nullptr;
};

TEST_P(SceneKitTest, WidgetsSitOnTheOrientationsCanvasAndButtonsTakeTaps) {
  Build();
  const tn::Vec2 screen = GetParam().screen;
  EXPECT_EQ(Kit::ReferenceOf(GetParam().orientation), screen);
  EXPECT_EQ(engine.device().screenSize(), screen);
  // Screen points are logical pixels from the top left.
  const tn::Vec2 c = Widget::ScreenPoint(corner);
  // The offsets count from the anchor with y pointing up, screen points from the top left with y
  // pointing down. In portrait the corner at (-100, -50) lands on (980, 50), and the button, 200
  // above the bottom edge, on (540, 1720).
  EXPECT_NEAR(c.x, screen.x - 100, 0.5f);
  EXPECT_NEAR(c.y, 50, 0.5f);
  const tn::Vec2 b = Widget::ScreenPoint(button);
  EXPECT_NEAR(b.x, screen.x / 2, 0.5f);
  EXPECT_NEAR(b.y, screen.y - 200, 0.5f);

  int clicks = 0;
  Widget::OnClick(button, [&clicks] { ++clicks; });
  Press(button);
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(button->Find("Icon"));
  ASSERT_TRUE(button->Find("Label"));
  EXPECT_EQ(Widget::GetText(button->Find("Label")), "Go");
}

INSTANTIATE_TEST_SUITE_P(Orientations, SceneKitTest,
                         ::testing::Values(OrientationCase{"portrait", tn::Orientation::Portrait, {1080, 1920}},
                                           OrientationCase{"landscape", tn::Orientation::LandscapeLeft, {1920, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
