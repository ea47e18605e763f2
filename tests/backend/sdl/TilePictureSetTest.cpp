// Every picture set a chapter draws can be told apart at a glance on the smallest
// tile: no two pictures of a set are alike in both colour and outline. The pictures
// are drawn as the game draws them (the emoji font through the sprite loader, scaled
// to the tile's picture), so a glyph the font lacks or a set of look-alikes fails here.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/sdl/AssetLocator.h"
#include "backend/sdl/SpriteLoader.h"
#include "tile/Chapters.h"
#include "tile/LevelParser.h"

namespace {

// The picture's side in pixels: under half the smallest tile's picture in the pack,
// as a small phone shows the largest level.
constexpr int kSide = 32;
// Colour distance (CIE76) and outline distance (1 - overlap of the silhouettes) that
// each count as one step of difference; two pictures must be 0.8 steps apart in all.
constexpr double kColourStep = 25, kOutlineStep = 0.35, kApart = 0.8;

struct Lab {
  double L, a, b;
};

Lab ToLab(double r, double g, double b) {
  auto lin = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double R = lin(r), G = lin(g), B = lin(b);
  const double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047, Y = 0.2126 * R + 0.7152 * G + 0.0722 * B,
               Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

// What a glance takes in: the mean colour and the silhouette.
struct Look {
  Lab colour{};
  std::vector<bool> shape;
};

Look LookOf(SDL_Surface* s) {
  Look out;
  double r = 0, g = 0, b = 0;
  int n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
      const bool on = (v >> 24) >= 128;
      out.shape.push_back(on);
      if (!on) continue;
      r += (v >> 16) & 255;
      g += (v >> 8) & 255;
      b += v & 255;
      ++n;
    }
  SDL_UnlockSurface(s);
  if (n > 0) out.colour = ToLab(r / n, g / n, b / n);
  return out;
}

double Apart(const Look& p, const Look& q, double* colour, double* outline) {
  *colour = std::hypot(p.colour.L - q.colour.L, std::hypot(p.colour.a - q.colour.a, p.colour.b - q.colour.b));
  int both = 0, either = 0;
  for (size_t i = 0; i < p.shape.size() && i < q.shape.size(); ++i) {
    both += p.shape[i] && q.shape[i];
    either += p.shape[i] || q.shape[i];
  }
  *outline = either ? 1.0 - static_cast<double>(both) / either : 0;
  return std::hypot(*colour / kColourStep, *outline / kOutlineStep);
}

// The first code point of a UTF-8 text.
Uint32 FirstCodePoint(const std::string& s) {
  const auto c = [&](size_t i) { return static_cast<Uint32>(static_cast<unsigned char>(s[i])); };
  if (s.empty()) return 0;
  if (c(0) < 0x80) return c(0);
  if ((c(0) & 0xe0) == 0xc0 && s.size() >= 2) return ((c(0) & 0x1f) << 6) | (c(1) & 0x3f);
  if ((c(0) & 0xf0) == 0xe0 && s.size() >= 3) return ((c(0) & 0x0f) << 12) | ((c(1) & 0x3f) << 6) | (c(2) & 0x3f);
  if (s.size() >= 4) return ((c(0) & 0x07) << 18) | ((c(1) & 0x3f) << 12) | ((c(2) & 0x3f) << 6) | (c(3) & 0x3f);
  return 0;
}

class TilePictureSetTest : public ::testing::Test {
 protected:
  TilePictureSetTest() { TTF_Init(); }
  ~TilePictureSetTest() override {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  TTF_Font* Font() {
    if (!font_) font_ = TTF_OpenFont(tn::SpriteLoader::kEmojiFont, tn::SpriteLoader::kEmojiFontSize);
    return font_;
  }
  TTF_Font* font_ = nullptr;
};

TEST_F(TilePictureSetTest, TheSmallestTileShowsAtLeastTheTestedSize) {
  // The tile's picture is 0.86 world units; a portrait screen shows 19.2 units down
  // its 1920 logical pixels.
  float smallest = 1e9f;
  for (int n = 1; n <= 1000; ++n) {
    const std::string file = std::string(TN_SOURCE_ASSETS) + "/DM_Level/Level" + std::to_string(n) + ".txt";
    std::string error;
    std::optional<LevelData> level = LoadLevelFile(file, n, &error);
    ASSERT_TRUE(level) << error;
    smallest = std::min(smallest, level->scale);
  }
  EXPECT_GE(0.86f * smallest * 100.0f / 2, static_cast<float>(kSide));
}

TEST_F(TilePictureSetTest, EverySetsPicturesDifferInColourOrOutline) {
  if (!Font()) GTEST_SKIP() << "no colour emoji font";
  tn::SpriteLoader loader(tn::FolderAssetLookup(TN_SOURCE_ASSETS));
  std::set<Config::THEME_TYPE> themes;
  for (int n = 1; n <= Chapters::CHAPTER_COUNT; ++n) themes.insert(Chapters::Of(n * Chapters::LEVELS_PER_CHAPTER).theme);
  for (Config::THEME_TYPE theme : themes) {
    const std::string set = Config::Name(theme);
    std::vector<Look> looks;
    std::vector<std::string> glyphs;
    for (int k = 1; k <= 20; ++k) {
      const std::string resource = "Sprite/" + set + "/" + std::to_string(k);
      std::ifstream in(std::string(TN_SOURCE_ASSETS) + "/" + resource + ".emoji", std::ios::binary);
      std::stringstream glyph;
      glyph << in.rdbuf();
      glyphs.push_back(glyph.str());
      EXPECT_TRUE(TTF_GlyphIsProvided32(Font(), FirstCodePoint(glyph.str()))) << resource << " is not in the font";
      SDL_Surface* s = loader.Render(resource, kSide, kSide);
      ASSERT_TRUE(s) << resource;
      looks.push_back(LookOf(s));
      SDL_FreeSurface(s);
    }
    for (size_t i = 0; i < looks.size(); ++i)
      for (size_t j = i + 1; j < looks.size(); ++j) {
        double colour = 0, outline = 0;
        const double apart = Apart(looks[i], looks[j], &colour, &outline);
        EXPECT_GE(apart, kApart) << set << ": " << glyphs[i] << " (" << i + 1 << ") and " << glyphs[j] << " (" << j + 1
                                 << ") look alike: colour " << colour << ", outline " << outline;
      }
  }
}

}  // namespace
