/*
 * Checks how cameras and a background adapt to the screen's shape. Each test sets the device's
 * screen size first, then builds a camera with the component under test and steps a frame, after
 * which the fitted size or scale is read. The screen size and the stored "CameraSize" outlive a
 * single case, so the fixture and the loops reset them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/menu/BackgroundFitAll.h"
#include "room/menu/CameraFitWidth.h"
#include "room/menu/CameraPropertiesCheck.h"
#include "support/EngineFixture.h"

namespace {

class ScreenFitTest : public EngineFixture {
 protected:
  ScreenFitTest() { engine.prefs().DeleteKey("CameraSize"); }
  // Puts the portrait size back even when a test stops at a failed assertion.
  ~ScreenFitTest() override { engine.device().SetScreenSize({1080, 1920}); }
  tn::Camera* MakeCamera(float size) {
    auto* cam = Make("Main Camera")->AddComponent<tn::Camera>();
    cam->orthographicSize = size;
    return cam;
  }
  CameraPropertiesCheck* Check(tn::Camera* cam, float abc) {
    auto* fit = cam->gameObject()->AddComponent<CameraPropertiesCheck>();
    fit->mainCam = cam;
    fit->leftSide = Make("LeftSide");
    fit->rightSide = Make("RightSide");
    fit->abc = abc;
    return fit;
  }
};

TEST_F(ScreenFitTest, CameraSpansTheWantedWidthAndStoresTheSize) {
  engine.device().SetScreenSize({1920, 1080});
  // An orthographic size is half the view's height, so on 16:9 a width of 19.2 needs 19.2 / (1920
  // / 1080) / 2 = 5.4, and 9.6 needs 2.7. The first three cases start at, below and above the
  // answer and must all end on it.
  const struct {
    float start, abc, size;
  } cases[] = {{5.4f, 19.2f, 5.4f}, {3.0f, 19.2f, 5.4f}, {9.0f, 19.2f, 5.4f}, {5.4f, 9.6f, 2.7f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    engine.prefs().DeleteKey("CameraSize");
    tn::Camera* cam = MakeCamera(c.start);
    CameraPropertiesCheck* fit = Check(cam, c.abc);
    Frames(1);
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-3);
    EXPECT_NEAR(engine.prefs().GetFloat("CameraSize", 0), c.size, 1e-3);
    EXPECT_NEAR(fit->rightSide->transform().position().x - fit->leftSide->transform().position().x, c.abc, 1e-2)
        << "the markers end on the screen's edges";
    tn::GameObject::Destroy(cam->gameObject());
    Frames(1);
  }
}

TEST_F(ScreenFitTest, WidthThatCannotBeReachedLeavesTheCameraAndStoresNothing) {
  engine.device().SetScreenSize({1920, 1080});
  // NAN needs its own case since every ordered comparison with it is false.
  for (float abc : {0.0f, -4.0f, NAN}) {
    SCOPED_TRACE(abc);
    tn::Camera* cam = MakeCamera(5.4f);
    Check(cam, abc);
    Frames(1);
    EXPECT_EQ(cam->orthographicSize, 5.4f);
    EXPECT_FALSE(engine.prefs().HasKey("CameraSize"));
    tn::GameObject::Destroy(cam->gameObject());
    Frames(1);
  }
}

TEST_F(ScreenFitTest, BackgroundGrowsOnlyOnScreensWiderThanItsAspect) {
  // The threshold is 1080 / 1920 = 0.5625. At 900 wide the aspect is about 0.469 and the scale
  // stays 1; at 1440 it is 0.75, giving about 1.383.
  const struct {
    tn::Vec2 screen;
    float scale;
  } cases[] = {{{1080, 1920}, 1}, {{900, 1920}, 1}, {{1440, 1920}, 0.75f / 0.5625f + 0.05f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.x);
    engine.device().SetScreenSize(c.screen);
    tn::Camera* cam = MakeCamera(5);
    auto* bg = Make("Background")->AddComponent<BackgroundFitAll>();
    bg->cameraBG = cam;
    // Starts away from every expected value, so a result of 1 proves the scale was written.
    bg->transform().SetLocalScale(3);
    Frames(1);
    EXPECT_NEAR(bg->transform().localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(bg->transform().localScale().z, c.scale, 1e-4);
    tn::GameObject::Destroy(bg->gameObject());
    tn::GameObject::Destroy(cam->gameObject());
    Frames(1);
  }
}

TEST_F(ScreenFitTest, CameraKeepsThePortraitWidthOnNarrowerScreens) {
  engine.device().SetScreenSize({900, 1920});
  tn::Camera* cam = MakeCamera(5);
  auto* fit = cam->gameObject()->AddComponent<CameraFitWidth>();
  fit->camera = cam;
  Frames(1);
  // The aspect is 0.46875, so the size is 11.04 * 1.2 = 13.248, whatever the camera started with.
  EXPECT_NEAR(cam->orthographicSize, 11.04f * 0.5625f / (900.0f / 1920.0f), 1e-3);
}

}  // namespace
