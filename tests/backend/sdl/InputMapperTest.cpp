/*
 * Feeds hand-built SDL events to the input mapper and checks the engine events that come out, then
 * sends engine events the other way and back. The fixture's Map returns what one SDL event
 * produced, while requests about the window itself, such as fullscreen or resize, are left in the
 * shared actions. The mapper remembers which fingers are down between calls, so the order of calls
 * within a test matters.
 */
#include "backend/sdl/InputMapper.h"

#include <gtest/gtest.h>

namespace {

using tn::InputEvent;
using T = InputEvent::Type;

class InputMapperTest : public ::testing::Test {
 protected:
  // The picture's scale is min(1200 / 1080, 1920 / 1920) = 1, so a window position becomes logical
  // by doubling it and taking 60 off x: window x 300 gives 600 - 60 = 540.
  InputMapperTest() {
    // A 600 × 960 window on a 2× screen: output 1200 × 1920, the portrait screen
    // letterboxed with 60 output pixels on either side.
    mapper.SetGeometry(tn::Viewport(1200, 1920, 1080, 1920), 2.0f, 600, 960);
  }
  // The returned list is new on each call, but actions is a member, so a flag set by one call can
  // still be seen after it.
  std::vector<InputEvent> Map(const SDL_Event& e) {
    std::vector<InputEvent> out;
    mapper.Map(e, out, actions);
    return out;
  }
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
  }
  // Here x and y are fractions of the window, not window units: 0.5 across is output pixel 600,
  // logical 540.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  }

  tn::InputMapper mapper;
  tn::InputMapper::Actions actions;
};

TEST_F(InputMapperTest, MouseMapsToLogicalPixelsThroughTheLetterbox) {
  auto down = Map(Mouse(SDL_MOUSEBUTTONDOWN, 30, 0));  // left edge of the picture
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].type, T::PointerDown);
  EXPECT_FLOAT_EQ(down[0].pos.x, 0);
  EXPECT_FLOAT_EQ(down[0].pos.y, 0);
  auto up = Map(Mouse(SDL_MOUSEBUTTONUP, 300, 480));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].type, T::PointerUp);
  EXPECT_FLOAT_EQ(up[0].pos.x, 540);
  EXPECT_FLOAT_EQ(up[0].pos.y, 960);
  SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_TRUE(Map(right).empty());
}

TEST_F(InputMapperTest, TouchIsNotAlsoTakenAsMouse) {
  // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Taking both would count
  // one touch twice.
  EXPECT_TRUE(Map(Mouse(SDL_MOUSEBUTTONDOWN, 300, 480, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(Map(Mouse(SDL_MOUSEMOTION, 300, 480, SDL_TOUCH_MOUSEID)).empty());
  auto touch = Map(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  ASSERT_EQ(touch.size(), 1u);
  EXPECT_EQ(touch[0].finger, 0);
  EXPECT_FLOAT_EQ(touch[0].pos.x, 540);
  EXPECT_FLOAT_EQ(touch[0].pos.y, 960);
}

TEST_F(InputMapperTest, FirstFingerIsThePointerAndTheOthersOnlyTouches) {
  EXPECT_EQ(Map(Finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f))[0].finger, 0);
  EXPECT_EQ(Map(Finger(SDL_FINGERDOWN, 200, 0.2f, 0.2f))[0].finger, 1);
  EXPECT_EQ(Map(Finger(SDL_FINGERMOTION, 200, 0.3f, 0.3f))[0].finger, 1);
  auto up = Map(Finger(SDL_FINGERUP, 100, 0.5f, 0.5f));
  EXPECT_EQ(up[0].type, T::PointerUp);
  EXPECT_EQ(up[0].finger, 0);
  // The pointer's place is free again: the next new finger takes it.
  EXPECT_EQ(Map(Finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f))[0].finger, 0);
  // Finger 200 keeps number 1 although 0 was freed and given to finger 300 in between: a lifted
  // finger does not renumber the others.
  EXPECT_EQ(Map(Finger(SDL_FINGERUP, 200, 0.3f, 0.3f))[0].finger, 1);
  // A finger never seen going down is ignored.
  EXPECT_TRUE(Map(Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f)).empty());
}

TEST_F(InputMapperTest, KeysEscapeIsBackAndFullscreenToggles) {
  auto esc = Map(Key(SDLK_ESCAPE));
  ASSERT_EQ(esc.size(), 1u);
  EXPECT_EQ(esc[0].key, tn::Key::Escape);
  EXPECT_EQ(Map(Key(SDLK_AC_BACK))[0].key, tn::Key::Escape);
  EXPECT_FALSE(actions.toggleFullscreen);
  Map(Key(SDLK_RETURN));
  EXPECT_FALSE(actions.toggleFullscreen);
  Map(Key(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(actions.toggleFullscreen);
  // Without this reset the F11 check would pass on the flag left by Alt+Return.
  actions = {};
  Map(Key(SDLK_F11));
  EXPECT_TRUE(actions.toggleFullscreen);
  actions = {};
  EXPECT_TRUE(Map(Key(SDLK_F11, 0, 1)).empty());  // held keys repeat: no new toggle
  EXPECT_FALSE(actions.toggleFullscreen);
}

TEST_F(InputMapperTest, WindowCloseQuitsAndResizeIsReported) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Map(quit)[0].type, T::Quit);
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_TRUE(Map(resized).empty());
  EXPECT_TRUE(actions.resized);
}

TEST_F(InputMapperTest, LeavingTheWindowPausesAndComingBackResumes) {
  struct Case {
    Uint8 event;
    T expected;
  };
  // Focus lost and minimized come one after the other, and each still gives its own Pause; the
  // mapper does not drop the second. Resume behaves alike.
  for (Case c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, T::Pause}, Case{SDL_WINDOWEVENT_MINIMIZED, T::Pause},
                 Case{SDL_WINDOWEVENT_FOCUS_GAINED, T::Resume}, Case{SDL_WINDOWEVENT_RESTORED, T::Resume}}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.event;
    auto out = Map(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, c.expected);
  }
}

// Script events are turned into the window's events and mapped back: the pointer lands
// within one window unit (here 1080 / 540 = 2 logical pixels) of the point asked for.
TEST_F(InputMapperTest, WindowEventsOfEngineEventsMapBackToTheirPoint) {
  for (T type : {T::PointerDown, T::PointerMove, T::PointerUp})
    for (tn::Vec2 p : {tn::Vec2{0, 0}, tn::Vec2{541, 845}, tn::Vec2{1079, 1919}}) {
      auto back = Map(mapper.ToWindowEvent({type, p}));
      ASSERT_EQ(back.size(), 1u);
      EXPECT_EQ(back[0].type, type);
      // SDL mouse positions are whole numbers. Logical x 541 is output 601 and window 300.5, so it
      // lands on 300 or 301 and comes back as 540 or 542, one off at most.
      EXPECT_NEAR(back[0].pos.x, p.x, 1.0f);
      EXPECT_NEAR(back[0].pos.y, p.y, 1.0f);
    }
  auto key = Map(mapper.ToWindowEvent({T::KeyDown, {}, tn::Key::Escape}));
  ASSERT_EQ(key.size(), 1u);
  EXPECT_EQ(key[0].key, tn::Key::Escape);
  EXPECT_FALSE(actions.toggleFullscreen);
  for (T type : {T::Pause, T::Resume}) {
    auto back = Map(mapper.ToWindowEvent({type}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].type, type);
  }
}

}  // namespace
