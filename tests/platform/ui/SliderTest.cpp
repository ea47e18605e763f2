/*
 * Drives a slider through pointer presses and direct setter calls, then checks its value, its
 * change reports and the drawn fill and handle. The fixture builds the hierarchy and records each
 * report in a list. Positions come from the last frame's draw list, so a frame must run between a
 * change and the check.
 */
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "UiFixture.h"

using namespace tn;

namespace {

// A 400 wide slider in the middle of the screen (x 340..740) with a fill and a handle.
struct SliderTest : UiFixture {
  SliderTest() {
    auto* c = MakeCanvas("canvas");
    auto* bg = MakeImage(c, "slider", {0, 0}, {400, 40});
    slider = bg->gameObject()->AddComponent<Slider>();
    auto* fill = MakeImage(bg->gameObject(), "fill", {0, 0}, {0, 0});
    auto* handle = MakeImage(bg->gameObject(), "handle", {0, 0}, {40, 40});
    slider->fillRect = fill->gameObject();
    slider->handleRect = handle->gameObject();
    slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    Frames(1);
  }
  Slider* slider;
  std::vector<float> seen;
};

}  // namespace

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
  // The bar starts at x 340 and is 400 wide, so 440 gives (440 - 340) / 400 = 0.25.
  backend.Press({440, 960});
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
  backend.Move({640, 900});  // off the bar vertically: still follows along it
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  backend.Move({2000, 900});
  backend.Release({2000, 900});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // Three distinct values, three reports: the release at the clamped end adds none.
  ASSERT_EQ(seen.size(), 3u);
  slider->SetValue(0.5f);
  Frames(1);
  EXPECT_NEAR(ItemOf("fill")->size.x, 200, 1e-3);
  EXPECT_NEAR(ItemOf("fill")->center.x, 440, 1e-3);
  EXPECT_NEAR(ItemOf("handle")->center.x, 540, 1e-3);
}

TEST_F(SliderTest, LimitsWholeNumbersAndInteractable) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  slider->SetValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  seen.clear();
  slider->SetValue(10);  // unchanged: no report
  slider->SetValueWithoutNotify(4);
  EXPECT_TRUE(seen.empty());
  // If accepted, this press would set about a quarter of 0..10 instead of leaving 4.
  slider->interactable = false;
  backend.Press({440, 960});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 4);
}
