/*
 * Presses and releases a simulated pointer on a 200 x 100 button in the middle of the screen and
 * checks when the click event fires, how the button is drawn in each state, and what keeps a tap
 * from reaching it. The fixture builds a fresh canvas, image and button for each test, with a
 * listener that counts clicks. Input goes in through the backend and takes effect when frames run,
 * so the checks come after a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "UiFixture.h"

using namespace tn;

namespace {

struct ButtonTest : UiFixture {
  ButtonTest() {
    canvas = MakeCanvas("canvas");
    image = MakeImage(canvas, "button", {0, 0}, {200, 100});
    button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    Frames(1);
  }
  // Press and release each get a frame of their own, so the click has been delivered by the time
  // this returns.
  void Tap(Vec2 p) {
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  GameObject* canvas;
  Image* image;
  Button* button;
  int clicks = 0;
};

// Records a bound operation called by a button.
struct Receiver : Component {
  std::vector<int> got;
  Receiver() {
    // AddOperation refers to this handler by its string, so the two spellings must match; the
    // argument bound there arrives as n.
    Bind("SelectLevel", [this](int n) { got.push_back(n); });
  }
};

}  // namespace

TEST_F(ButtonTest, TapThroughThePointerClicksOnce) {
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  // The button covers y 910 to 1010, so 700 misses it and the count stays at 1.
  Tap({540, 700});  // outside
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleaseAwayFromThePressDoesNotClick) {
  backend.Press({540, 960});
  Frames(1);
  backend.Move({900, 300});
  backend.Release({900, 300});
  Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonTest, PressTintsAndNonInteractableDims) {
  backend.Press({540, 960});
  Frames(1);
  EXPECT_EQ(ItemOf("button")->color, button->pressedColor);
  backend.Release({540, 960});
  Frames(1);
  EXPECT_EQ(ItemOf("button")->color, Color::White());
  button->interactable = false;
  Frames(1);
  EXPECT_EQ(ItemOf("button")->color, button->disabledColor);
  Tap({540, 960});
  // The press and release that checked the tint above were a full click, hence 1 and not 0.
  EXPECT_EQ(clicks, 1);  // only the first, interactable tap
}

TEST_F(ButtonTest, ScaleTransitionShrinksWhilePressed) {
  button->transition = Transition::Scale;
  backend.Press({540, 960});
  Frames(1);
  EXPECT_NEAR(ItemOf("button")->size.x, 200 * button->pressedScale, 1e-3);
  backend.Release({540, 960});
  Frames(1);
  EXPECT_NEAR(ItemOf("button")->size.x, 200, 1e-3);
}

TEST_F(ButtonTest, GroupMakesButtonsNonInteractable) {
  auto* g = canvas->AddComponent<CanvasGroup>();
  g->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsInteractable());
  g->interactable = true;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressOnLabelReachesTheButton) {
  // The icon covers the tapped point, so the pointer hits the child and the click has to travel up
  // to the button on its parent.
  auto* icon = MakeImage(image->gameObject(), "icon", {0, 0}, {50, 50});
  (void)icon;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, BoundOperationsRunBeforeListenersAndSkipDestroyedTargets) {
  auto* target = Make("menu")->AddComponent<Receiver>();
  std::vector<std::string> order;
  button->onClick.RemoveAllListeners();
  button->onClick.AddOperation(target, "SelectLevel", 12);
  button->onClick.AddListener([&] { order.push_back(target->got.empty() ? "listener first" : "operation first"); });
  Tap({540, 960});
  EXPECT_EQ(target->got, std::vector<int>{12});
  EXPECT_EQ(order, std::vector<std::string>{"operation first"});
  GameObject::Destroy(target->gameObject());
  Frames(1);
  // The listener reads through target, so it has to go before the next tap. Removing listeners
  // leaves bound operations in place, which is why the count below is still 1.
  button->onClick.RemoveAllListeners();
  Tap({540, 960});  // the target is gone: nothing to call, nothing breaks
  EXPECT_EQ(button->onClick.operationCount(), 1);
}

TEST_F(ButtonTest, BlockerOverTheButtonSwallowsTheTap) {
  auto* blocker = MakeImage(canvas, "blocker", {0, 0}, {1080, 1920});
  // Full transparency does not let the pointer through; only deactivating the blocker does.
  blocker->color = Color::Clear();
  Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  blocker->gameObject()->SetActive(false);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}
