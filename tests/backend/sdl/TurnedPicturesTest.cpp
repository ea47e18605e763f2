#include "backend/sdl/TurnedPictures.h"

#include "SoftwareTarget.h"

namespace {

class TurnedPicturesTest : public SoftwareTarget {};

// The title's tiles: one picture at one size, tilted both ways in every frame. Each
// tilt is turned once and kept, not turned again on every frame.
TEST_F(TurnedPicturesTest, OnePictureAtTwoHeldTiltsIsTurnedOnceForEach) {
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 90, 90);
  ASSERT_NE(tex, nullptr);
  tn::TurnedPictures turned(renderer);
  const SDL_Color mods{255, 255, 255, 255};
  for (int frame = 0; frame < 6; ++frame) {
    for (double degrees : {10.0, -10.0}) {
      SDL_FRect dst{degrees > 0 ? 50.0f : 250.0f, 100, 90, 90};
      bool drawn = turned.Draw("Sprite/tile/bg@90x90/0", tex, dst, degrees, SDL_FLIP_NONE, mods);
      // The first frame is the renderer's own turn: the tilt has not held yet.
      EXPECT_EQ(drawn, frame > 0) << frame << " at " << degrees;
    }
    turned.EndFrame();
  }
  EXPECT_EQ(turned.bakes(), 2u);
  EXPECT_EQ(turned.count(), 2u);
  SDL_DestroyTexture(tex);
}

}  // namespace
