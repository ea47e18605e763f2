#include "backend/sdl/SvgDocument.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "backend/sdl/SpriteLoader.h"
#include "platform/TempDir.h"

namespace {

// Shapes that cross every band edge: a gradient, a slanted polygon and a circle.
const char* kPicture =
    "<?xml version='1.0'?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height='200' "
    "viewBox=\"0 0 600 400\" preserveAspectRatio='xMinYMin'>"
    "<defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'><stop offset='0%' stop-color='#102030'/>"
    "<stop offset='100%' stop-color='#f0e0d0'/></linearGradient></defs>"
    "<rect width='600' height='400' fill='url(#g)'/><path d='M20 10L580 390L300 390Z' fill='#ff0000' opacity='0.7'/>"
    "<circle cx='300' cy='200' r='150' fill='#00ff00' fill-opacity='0.5'/></svg>";

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
  explicit Surface(SDL_Surface* from) : s(from) {}
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

// The share of channel values that differ by more than `by` between two surfaces
// of one size.
double Differing(const SDL_Surface* a, const SDL_Surface* b, int by) {
  int n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w * 4; ++x) {
      int pa = static_cast<const Uint8*>(a->pixels)[y * a->pitch + x];
      int pb = static_cast<const Uint8*>(b->pixels)[y * b->pitch + x];
      n += std::abs(pa - pb) > by;
    }
  return static_cast<double>(n) / (a->h * a->w * 4.0);
}

TEST(SvgDocumentTest, RootSizeFromItsAttributesElseItsViewBox) {
  struct Case {
    const char* root;
    int w, h;  // 0: not a picture with a size
  };
  const Case cases[] = {
      {"<svg width='64' height='32'>", 64, 32},
      {"<svg width=\"64px\" height=\"32px\" viewBox=\"0 0 8 4\">", 64, 32},
      {"<svg viewBox='0,0,80,40'>", 80, 40},
      {"<svg width='50%' height='50%' viewBox='0 0 80 40'>", 80, 40},
      {"<svg>", 0, 0},
      {"<svg viewBox='0 0 0 10'>", 0, 0},
      {"<svgfoo width='10' height='10'>", 0, 0},
      {"<svg width='10' height='10'", 0, 0},  // cut off
  };
  for (const Case& c : cases) {
    auto doc = tn::SvgDocument::Parse(std::string(c.root) + "<rect width='1' height='1'/></svg>");
    SCOPED_TRACE(c.root);
    if (c.w == 0) {
      EXPECT_EQ(doc, nullptr);
      continue;
    }
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->width(), c.w);
    EXPECT_EQ(doc->height(), c.h);
  }
}

// Bands made apart join into the picture made whole, and that is what the whole
// file rasterises to where its shape fills the size. (The rasteriser steps along
// slanted edges in fixed point from where it starts them, so their anti-aliasing
// differs a little below a band's top.)
TEST(SvgDocumentTest, BandsJoinIntoTheWholePicture) {
  SDL_Init(0);
  auto doc = tn::SvgDocument::Parse(kPicture);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->width(), 300);
  Surface whole(450, 300), banded(450, 300);
  ASSERT_TRUE(doc->RenderRows(450, 300, 0, 300, whole.s));
  for (int y0 : {0, 77, 150, 299}) {
    int y1 = y0 == 0 ? 77 : y0 == 77 ? 150 : y0 == 150 ? 299 : 300;
    ASSERT_TRUE(doc->RenderRows(450, 300, y0, y1 - y0, banded.s)) << y0;
  }
  EXPECT_LT(Differing(whole.s, banded.s, 2), 0.01);

  tn::test::TempDir dir;
  std::string file = dir / "p.svg";
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "wb");
  ASSERT_NE(rw, nullptr);
  SDL_RWwrite(rw, kPicture, 1, std::char_traits<char>::length(kPicture));
  SDL_RWclose(rw);
  Surface loaded(tn::SpriteLoader::RenderSvgFile(file, 450, 300));
  ASSERT_NE(loaded.s, nullptr);
  EXPECT_EQ(Differing(whole.s, loaded.s, 2), 0.0);
  // A band outside the picture, or a target of another size, is refused.
  EXPECT_FALSE(doc->RenderRows(450, 300, 290, 20, banded.s));
  EXPECT_FALSE(doc->RenderRows(400, 300, 0, 10, banded.s));
  SDL_Quit();
}

}  // namespace
