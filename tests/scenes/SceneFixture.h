#pragma once
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "shell/ShellFixture.h"
#include "shell/kit/Widget.h"

// The shell fixture for scene tests that use the game's buttons through the real
// pointer path.
class SceneFixture : public ShellFixture {
 protected:
  // A finger's tap at a screen point: pressed on one frame, released on the next.
  void Tap(tn::Vec2 p) {
    backend.Move(p);
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  // Taps a kit button at its place on screen and waits out its click.
  void Press(tn::GameObject* button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->activeInHierarchy()) << button->name() << " is not on screen";
    Tap(Widget::ScreenPoint(button));
    Seconds(0.3);
  }
  void Press(const tn::Ref<tn::GameObject>& button) { Press(button.get()); }
};
