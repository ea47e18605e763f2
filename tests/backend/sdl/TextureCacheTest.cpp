#include "backend/sdl/TextureCache.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "SoftwareTarget.h"

namespace {

using tn::DrawItem;
using tn::DrawList;
using tn::FillMethod;

class TextureCacheTest : public SoftwareTarget {
 protected:
  // A fresh cache (and renderer of it), keeping only the visible part of rasters or not.
  void Fresh(bool cropping) {
    drawer.reset();
    textures = std::make_unique<tn::TextureCache>(renderer, tn::FolderAssetLookup(assets.path()));
    textures->SetCropping(cropping);
    drawer = std::make_unique<tn::DrawListRenderer>(renderer, *textures, *texts);
  }
  // The output's pixels after drawing `item` over a plain background `frames` times.
  std::vector<Uint32> Shot(const DrawItem& item, int frames = 1) {
    for (int f = 0; f < frames; ++f) {
      DrawList list;
      list.clearColor = tn::Color::Hex(0x305070);
      list.items.push_back(item);
      Draw(list);
    }
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + surface->w * surface->h};
  }
  // The largest difference of a colour channel between a pixel of one shot and the
  // nearest match among the pixels up to `reach` away in the other (a picture turned
  // about another centre lands up to half a pixel away, its edges smoothed anew).
  int Worst(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int reach = 0) const {
    auto diff = [](Uint32 p, Uint32 q) {
      int d = 0;
      for (int s = 0; s < 24; s += 8)
        d = std::max(d, std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255)));
      return d;
    };
    int worst = 0;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) {
        int best = 255;
        for (int dy = -reach; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx) {
            int qx = std::clamp(x + dx, 0, surface->w - 1), qy = std::clamp(y + dy, 0, surface->h - 1);
            best = std::min(best, diff(a[static_cast<size_t>(y * surface->w + x)], b[static_cast<size_t>(qy * surface->w + qx)]));
          }
        worst = std::max(worst, best);
      }
    return worst;
  }
};

// A picture whose content covers a small corner of its box (soft edges included)
// draws the same from a raster of that part as from a whole one, however it is drawn.
TEST_F(TextureCacheTest, ACroppedRasterLandsWhereTheWholeOneDid) {
  Asset("Sprite/corner.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200'>"
        "<circle cx='300' cy='50' r='40' fill='#e04020' fill-opacity='0.8'/>"
        "<rect x='250.5' y='100.3' width='60' height='30' fill='#20c040'/></svg>");
  auto item = [](float rotation, bool flip, FillMethod fill, float amount, bool clipped) {
    DrawItem it;
    it.center = {500, 900};
    it.size = {800, 400};
    it.color = tn::Color::Hex(0xffffff);
    it.sprite = "Sprite/corner";
    it.rotation = rotation;
    it.flipX = flip;
    it.flipY = flip;
    it.fill = fill;
    it.fillAmount = amount;
    if (clipped) {
      it.clipped = true;
      it.clip = {100, 700, 640, 1000};
    }
    return it;
  };
  // Copies are exact. A turned part lands within a pixel (turned about another centre,
  // its edges are smoothed anew; while turning, at half resolution), as do the edges of
  // a fan cut into other triangles; a misplaced part would differ by the whole colour.
  struct Case {
    const char* what;
    DrawItem item;
    int frames;
    int reach;      // pixels it may land away
    int tolerance;  // colour steps its edges may differ by
  } cases[] = {
      {"copied 1:1", item(0, false, FillMethod::None, 1, false), 1, 0, 0},
      {"clipped", item(0, false, FillMethod::None, 1, true), 1, 0, 0},
      {"partly filled", item(0, false, FillMethod::Horizontal, 0.78f, false), 1, 0, 0},
      {"mirrored", item(0, true, FillMethod::None, 1, false), 1, 0, 0},
      {"radially filled", item(0, false, FillMethod::Radial360, 0.7f, false), 1, 1, 24},
      {"turned and held", item(30, false, FillMethod::None, 1, false), 3, 1, 64},
      {"turned while turning", item(-20, true, FillMethod::None, 1, false), 1, 2, 64},
  };
  for (const Case& c : cases) {
    Fresh(false);
    std::vector<Uint32> whole = Shot(c.item, c.frames);
    size_t wholeBytes = textures->bytes();
    Fresh(true);
    std::vector<Uint32> cropped = Shot(c.item, c.frames);
    EXPECT_LT(textures->bytes() * 4, wholeBytes) << c.what;
    EXPECT_LE(Worst(whole, cropped, c.reach), c.tolerance) << c.what;
  }
  // Scaled from a nearby raster while a new size settles: in place too (a big whole
  // picture is stretched without smoothing, its smaller part smoothed).
  DrawItem grown = item(0, false, FillMethod::None, 1, false);
  grown.size = {880, 440};
  Fresh(false);
  Shot(item(0, false, FillMethod::None, 1, false));
  std::vector<Uint32> whole = Shot(grown);
  Fresh(true);
  Shot(item(0, false, FillMethod::None, 1, false));
  std::vector<Uint32> cropped = Shot(grown);
  EXPECT_EQ(textures->Rasters("Sprite/corner"), (std::vector<std::pair<int, int>>{{400, 200}}));
  EXPECT_LE(Worst(whole, cropped, 1), 96);
}

// A placeholder with nothing in it is never rasterised, and nothing is drawn for it.
// A slow pulse lingers a few frames on each size: drawn from the rasters near enough,
// it does not get a raster per size on every sweep; once it rests, its size gets its own.
TEST_F(TextureCacheTest, ASlowPulseIsNotRasterisedAtEverySize) {
  Asset("Sprite/dot.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' r='5' fill='#ff0000'/></svg>");
  auto sweep = [&](bool up) {
    for (int s = 0; s <= 16; ++s)
      for (int f = 0; f < 4; ++f) {
        int px = up ? 150 + s : 166 - s;
        EXPECT_NE(textures->Get("Sprite/dot", px, px).texture, nullptr);
        textures->EndFrame();
      }
  };
  sweep(true);
  sweep(false);
  const auto made = textures->Rasters("Sprite/dot");
  for (int i = 0; i < 4; ++i) sweep(i % 2 == 0);
  EXPECT_EQ(textures->Rasters("Sprite/dot"), made);
  tn::TextureCache::Picture rest;
  for (int f = 0; f < tn::TextureCache::kMovingFrames + tn::TextureCache::kSettleFrames; ++f) {
    rest = textures->Get("Sprite/dot", 157, 157);
    textures->EndFrame();
  }
  EXPECT_EQ(rest.w, 157);
}

TEST_F(TextureCacheTest, APictureWithNothingInItHoldsNoPixels) {
  Asset("Sprite/none.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4' viewBox='0 0 4 4'>\n</svg>\n");
  Asset("Sprite/clear.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4' fill-opacity='0'/></svg>");
  for (const char* path : {"Sprite/none", "Sprite/clear"}) {
    DrawItem it;
    it.center = {540, 960};
    it.size = {1000, 600};
    it.color = tn::Color::Hex(0xffffff);
    it.sprite = path;
    size_t before = textures->bytes();
    Shot(it);
    EXPECT_EQ(textures->NativeSize(path).x, 4) << path;
    EXPECT_EQ(textures->Get(path, 500, 300).texture, nullptr) << path;
    EXPECT_EQ(textures->bytes(), before) << path;
    EXPECT_EQ(Pixel(270, 480), 0x305070u) << path;
  }
}

// A big raster goes up a band of rows a frame when frames are late, and is drawn only
// once whole, with the pixels it would have uploaded at once.
TEST_F(TextureCacheTest, ABigRasterUploadedInBandsEqualsOneUploadedAtOnce) {
  if (textures->workers().threads() == 0) GTEST_SKIP() << "no worker threads";
  Asset("Sprite/big.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='1100'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0.3' y2='1'>"
        "<stop offset='0' stop-color='#e04020'/><stop offset='1' stop-color='#2040e0' stop-opacity='0.5'/>"
        "</linearGradient></defs><rect width='500' height='1100' fill='url(#g)'/>"
        "<circle cx='250' cy='300' r='200' fill='#20c040' fill-opacity='0.7'/>"
        "<circle cx='200' cy='900' r='150' fill='#f0f0f0'/></svg>");
  const std::string path = "Sprite/big";
  const std::vector<tn::TextureCache::Want> wants{{&path, 500, 1100}};
  auto upload = [&](bool banding, int& frames) {
    Fresh(true);
    textures->SetBanding(banding);
    textures->Prepare(wants, true, tn::RasterWorkers::Clock::now());
    textures->workers().WaitIdle();
    // Every frame is late: each takes one step of the upload.
    for (frames = 0; textures->Rasters(path).empty() && frames < 100; ++frames) {
      textures->Prepare(wants, true, tn::RasterWorkers::Clock::now());
      textures->EndFrame();
    }
    std::vector<Uint32> pixels;
    for (int y : {0, -140}) {  // the top rows, then the bottom ones
      SDL_SetRenderDrawColor(renderer, 0x30, 0x50, 0x70, 255);
      SDL_RenderClear(renderer);
      tn::TextureCache::Picture p = textures->Get(path, 500, 1100);
      EXPECT_NE(p.texture, nullptr);
      SDL_Rect to{20, y, 500, 1100};
      SDL_RenderCopy(renderer, p.texture, nullptr, &to);
      SDL_RenderFlush(renderer);
      const auto* px = static_cast<const Uint32*>(surface->pixels);
      pixels.insert(pixels.end(), px, px + surface->w * surface->h);
    }
    return pixels;
  };
  int atOnce = 0, banded = 0;
  std::vector<Uint32> whole = upload(false, atOnce);
  std::vector<Uint32> bands = upload(true, banded);
  EXPECT_EQ(atOnce, 1);
  EXPECT_GE(banded, 4);  // made, then 2.2 MB in bands of about 1 MB
  EXPECT_TRUE(whole == bands);
}

}  // namespace
