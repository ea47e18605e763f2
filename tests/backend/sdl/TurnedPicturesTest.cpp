#include "backend/sdl/TurnedPictures.h"

#include <algorithm>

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

// A white picture whose transparent pixels are black (as rasterisers leave them),
// turned over white, both kept and turning: its smoothed edges stay white, with no
// dark seam from the black of its transparent pixels.
TEST_F(TurnedPicturesTest, SmoothedEdgesTakeNoColourFromTransparentPixels) {
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(pic, nullptr);
  SDL_FillRect(pic, nullptr, 0x00000000);
  SDL_Rect inner{20, 20, 160, 160};
  SDL_FillRect(pic, &inner, 0xffffffff);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, pic);
  SDL_FreeSurface(pic);
  ASSERT_NE(tex, nullptr);
  tn::TurnedPictures turned(renderer);
  for (double degrees : {30.0, 31.0, 31.0}) {  // turning at half size, then held
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_FRect dst{170, 380, 200, 200};
    ASSERT_TRUE(turned.Draw("Sprite/white@200x200/0", tex, dst, degrees, SDL_FLIP_NONE, {255, 255, 255, 255}));
    turned.EndFrame();
    SDL_RenderFlush(renderer);
    int darkest = 255;
    for (int y = 300; y < 660; ++y)
      for (int x = 90; x < 450; ++x) darkest = std::min(darkest, static_cast<int>(Pixel(x, y) & 255));
    EXPECT_GE(darkest, 250) << degrees;
  }
  SDL_DestroyTexture(tex);
}

}  // namespace
