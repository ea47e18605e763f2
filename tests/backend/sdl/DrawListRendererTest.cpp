#include "backend/sdl/DrawListRenderer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "SoftwareTarget.h"

namespace {

using tn::DrawItem;
using tn::DrawList;
using tn::FillMethod;

// Neither black nor one of the fill colours, so a spot left untouched can be told from a letterbox
// bar and from a drawn item.
constexpr unsigned kBg = 0x202838;

// Whether two colours are within a few steps per channel (blending rounds).
bool Near(unsigned a, unsigned b, int tol = 4) {
  // Compares blue, green and red in turn. The tolerance holds per channel, so one channel too far
  // off fails the whole colour.
  for (int s = 0; s < 24; s += 8) {
    int d = static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255);
    if (d > tol || d < -tol) return false;
  }
  return true;
}

class DrawListRendererTest : public SoftwareTarget {
 protected:
  // A picture in one colour.
  void SolidSvg(const std::string& name, const char* fill) {
    // The fill goes straight into the SVG attribute, so it needs its leading #. Sprites are named
    // without the ".svg" added here.
    Asset(name + ".svg", std::string("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                     "<rect width='10' height='10' fill='") + fill + "'/></svg>");
  }
};

TEST_F(DrawListRendererTest, PlainRectsInOrderWithOpacityOverTheClearColour) {
  DrawList list;
  list.clearColor = tn::Color::Hex(kBg);
  list.items.push_back(Box({540, 960}, {400, 400}, 0xff0000));
  list.items.push_back(Box({740, 960}, {400, 400}, 0x0000ff));        // over the red one
  list.items.push_back(Box({200, 300}, {200, 200}, 0xffffff, 0.5f));  // half white over the clear colour
  Draw(list);
  // Red spans x 340 to 740 and blue 540 to 940. At 400 there is only red, while 700 lies in both
  // and must show the later item. For half white, the red channel comes to (32 + 255) / 2, about
  // 144 or 0x90.
  EXPECT_TRUE(Near(At(400, 960), 0xff0000));
  EXPECT_TRUE(Near(At(700, 960), 0x0000ff));
  EXPECT_TRUE(Near(At(200, 300), 0x908f9b, 6)) << std::hex << At(200, 300);
  EXPECT_TRUE(Near(At(50, 1800), kBg));
}

TEST_F(DrawListRendererTest, FillsCoverTheRightPart) {
  struct Case {
    FillMethod fill;
    int origin;
    float amount;
    tn::Vec2 filled, empty;  // offsets from the rect's centre
  };
  // The rect reaches 200 units from its centre each way. A vertical fill of 0.3 is 120 units high,
  // so from the bottom it covers offsets 80 to 200: 150 is filled and -150 is not. A quarter turn
  // clockwise from the top covers the upper right quadrant.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.5f, {-100, 0}, {100, 0}},
      {FillMethod::Horizontal, 1, 0.5f, {100, 0}, {-100, 0}},
      {FillMethod::Vertical, 0, 0.3f, {0, 150}, {0, -150}},  // from the bottom (y down)
      {FillMethod::Vertical, 1, 0.3f, {0, -150}, {0, 150}},
      {FillMethod::Radial360, 2, 0.25f, {100, -100}, {-100, -100}},  // clockwise from the top
      {FillMethod::Radial360, 0, 0.5f, {-100, 50}, {100, 50}},       // from the bottom: the left half
      {FillMethod::Radial360, 2, 0.0f, {100, -100}, {100, -100}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.clearColor = tn::Color::Hex(kBg);
    DrawItem it = Box({540, 960}, {400, 400}, 0x00ff00);
    it.fill = c.fill;
    it.fillOrigin = c.origin;
    it.fillAmount = c.amount;
    list.items.push_back(it);
    Draw(list);
    SCOPED_TRACE(static_cast<int>(c.fill) * 10 + c.origin);
    // With amount 0 no point is filled, so only the empty one is checked.
    if (c.amount > 0) {
      EXPECT_TRUE(Near(At(540 + c.filled.x, 960 + c.filled.y), 0x00ff00));
    }
    EXPECT_TRUE(Near(At(540 + c.empty.x, 960 + c.empty.y), kBg));
  }
}

TEST_F(DrawListRendererTest, RotationTurnsAboutTheCentreAndClipKeepsInside) {
  DrawList list;
  list.clearColor = tn::Color::Hex(kBg);
  DrawItem wide = Box({540, 960}, {600, 100}, 0xffff00);
  wide.rotation = 90;
  list.items.push_back(wide);
  DrawItem clipped = Box({540, 300}, {600, 100}, 0x00ffff);
  clipped.clipped = true;
  clipped.clip = {440, 200, 640, 400};
  list.items.push_back(clipped);
  Draw(list);
  // Turned by 90 degrees, the 600 × 100 box covers x 490 to 590 and y 660 to 1260. 540, 700 is
  // inside only after the turn, and 800, 960 was inside only before it.
  EXPECT_TRUE(Near(At(540, 700), 0xffff00));  // now tall
  EXPECT_TRUE(Near(At(800, 960), kBg));
  EXPECT_TRUE(Near(At(540, 300), 0x00ffff)) << std::hex << At(540, 300);
  // Within the box, which starts at x 240, but left of the clip's edge at 440.
  EXPECT_TRUE(Near(At(300, 300), kBg));
}

// A rotation that holds is turned once and copied after that; a big picture that keeps
// turning is turned at half resolution. Both look as the renderer's own turn does.
TEST_F(DrawListRendererTest, TurnedPicturesLookTheSameKeptOrTurningAtHalfResolution) {
  Asset("Sprite/bar.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='10'><rect width='60' height='10' fill='#ff0000'/></svg>");
  auto frame = [&](float degrees) {
    DrawList list;
    list.clearColor = tn::Color::Hex(kBg);
    DrawItem bar = Box({540, 960}, {600, 200}, 0xffffff);  // big enough to turn at half resolution
    bar.sprite = "Sprite/bar";
    bar.rotation = degrees;
    list.items.push_back(bar);
    Draw(list);
  };
  // Tall after a quarter turn, on every frame: turned by the renderer, then kept.
  for (int f = 0; f < 3; ++f) {
    frame(90);
    EXPECT_TRUE(Near(At(540, 700), 0xff0000)) << f;
    EXPECT_TRUE(Near(At(540, 1220), 0xff0000)) << f;
    EXPECT_TRUE(Near(At(800, 960), kBg)) << f;
  }
  // Turning a little every frame: still where the renderer would put it.
  for (int f = 0; f < 3; ++f) {
    frame(45.0f + static_cast<float>(f));
    float rad = (45.0f + static_cast<float>(f)) * tn::kPi / 180.0f;
    EXPECT_TRUE(Near(At(540 + 200 * std::cos(rad), 960 - 200 * std::sin(rad)), 0xff0000, 24)) << f;
    EXPECT_TRUE(Near(At(540 + 200 * std::cos(rad), 960 + 200 * std::sin(rad)), kBg, 24)) << f;
  }
}

// Over a kept layer a frame copies the layer back only where the last frame drew over
// it: a picture that moves (turned, too) leaves no trail, and the still ones stay.
TEST_F(DrawListRendererTest, WhatMovesOverTheKeptLayerLeavesNoTrail) {
  auto frame = [&](float x) {
    DrawList list;
    list.clearColor = tn::Color::Hex(kBg);
    list.items.push_back(Box({540, 960}, {1080, 1920}, 0x3060a0));
    list.items.push_back(Box({540, 300}, {600, 200}, 0x20c040));
    list.items.push_back(Box({x, 1000}, {200, 200}, 0xff0000));
    DrawItem turned = Box({x, 1500}, {300, 100}, 0xffff00);
    turned.rotation = 30;
    list.items.push_back(turned);
    Draw(list);
  };
  for (int f = 0; f < 5; ++f) {
    const float x = 200.0f + 160.0f * static_cast<float>(f);
    frame(x);
    SCOPED_TRACE(f);
    EXPECT_EQ(drawer->layeredItems(), f == 0 ? 0u : 2u);
    EXPECT_TRUE(Near(At(x, 1000), 0xff0000));
    EXPECT_TRUE(Near(At(x, 1500), 0xffff00));
    EXPECT_TRUE(Near(At(540, 300), 0x20c040));
    // Where they stood before: the still background again.
    for (int back = 1; back <= f; ++back) {
      const float was = x - 160.0f * static_cast<float>(back);
      EXPECT_TRUE(Near(At(was - 90, 1000), 0x3060a0)) << std::hex << At(was - 90, 1000);
      EXPECT_TRUE(Near(At(was - 120, 1500 + 60), 0x3060a0)) << std::hex << At(was - 120, 1560);
    }
  }
}

// Over the same layer, only the boxes around what changed are drawn again, with what
// lies over them: every frame shows the very pixels of a frame drawn whole (a box
// moving by half pixels, a see-through box and a turned one over its path, one far off,
// a turned picture drifting slower still).
TEST_F(DrawListRendererTest, DrawingAgainOnlyWhatChangedShowsTheWholeFrame) {
  Asset("Sprite/dot.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' r='4' fill='#ff8000'/></svg>");
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* plain = SDL_CreateSoftwareRenderer(whole);
  {
    tn::TextureCache wholeTextures(plain, tn::FolderAssetLookup(assets.path()));
    tn::TextCache wholeTexts(plain);
    tn::DrawListRenderer wholeDrawer(plain, wholeTextures, wholeTexts);
    wholeDrawer.SetLayerCaching(false);
    int still = 0;
    for (int f = 0; f < 12; ++f) {
      DrawList list;
      list.clearColor = tn::Color::Hex(kBg);
      list.items.push_back(Box({540, 960}, {1080, 1920}, 0x3060a0));
      list.items.push_back(Box({540, 300}, {600, 200}, 0x20c040));
      // Moving by a quarter of an output pixel a frame: on every other frame its pixels
      // stay where they were.
      const float x = 300.0f + 0.5f * static_cast<float>(f);
      list.items.push_back(Box({x, 1000}, {200, 200}, 0xff0000));
      DrawItem over = Box({380, 1050}, {240, 120}, 0xffffff);
      over.color.a = 0.5f;
      list.items.push_back(over);
      DrawItem turned = Box({420, 900}, {160, 60}, 0xffff00);
      turned.rotation = 20;
      list.items.push_back(turned);
      list.items.push_back(Box({900, 1700}, {120, 120}, 0x00ffff));
      // A turned picture drifting by an eighth of a pixel a frame, drawn from its turned copy.
      DrawItem drifting = Box({800, 600 + 0.25f * static_cast<float>(f)}, {200, 200}, 0xffffff);
      drifting.sprite = "Sprite/dot";
      drifting.rotation = -15;
      list.items.push_back(drifting);
      Draw(list);
      wholeDrawer.Draw(list, whole->w, whole->h);
      SDL_RenderFlush(plain);
      SCOPED_TRACE(f);
      if (f >= 2) {
        EXPECT_EQ(drawer->layeredItems(), 2u);
        // Its pixels stayed: nothing is drawn; it moved: not the far box.
        EXPECT_LE(drawer->redrawnItems(), 3u);
        still += drawer->redrawnItems() == 0;
      }
      int differ = 0;
      for (int y = 0; y < surface->h; ++y)
        differ += std::memcmp(static_cast<const char*>(surface->pixels) + y * surface->pitch,
                              static_cast<const char*>(whole->pixels) + y * whole->pitch, surface->w * 4) != 0;
      EXPECT_EQ(differ, 0) << "rows differ";
    }
    EXPECT_GE(still, 4);
  }
  SDL_DestroyRenderer(plain);
  SDL_FreeSurface(whole);
}

TEST_F(DrawListRendererTest, LetterboxesTheLogicalScreenIntoAWiderOutput) {
  // 540 × 960 output, landscape logical screen: bars above and below.
  DrawList list;
  list.width = 1920;
  list.height = 1080;
  list.clearColor = tn::Color::Hex(kBg);
  list.items.push_back(Box({960, 540}, {1920, 1080}, 0xff00ff));
  // Pictures reaching past the logical screen's edges (a room's floor, a panel
  // waiting below) stay out of the bars.
  list.items.push_back(Box({960, 1300}, {1920, 600}, 0x00ff00));
  list.items.push_back(Box({960, -200}, {1920, 500}, 0x00ff00));
  for (bool layered : {false, true}) {
    drawer->SetLayerCaching(layered);
    for (int frame = 0; frame < 2; ++frame) Draw(list);
    EXPECT_FLOAT_EQ(drawer->viewport().scale(), 540.0f / 1920.0f);
    for (int y : {10, 320, 640, 950}) EXPECT_EQ(Pixel(270, y), 0x000000u) << y << (layered ? " layered" : "");
    EXPECT_TRUE(Near(Pixel(270, 480), 0xff00ff));
    EXPECT_TRUE(Near(Pixel(270, 620), 0x00ff00));
  }
}

TEST_F(DrawListRendererTest, SvgSpritesTintedAndTextDrawn) {
  Asset("Sprite/red.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<rect width='64' height='64' fill='#ff0000'/></svg>");
  DrawList list;
  list.clearColor = tn::Color::Hex(0x000000);
  DrawItem sprite = Box({300, 300}, {200, 200}, 0xffffff);
  sprite.sprite = "Sprite/red";
  list.items.push_back(sprite);
  DrawItem tinted = sprite;
  tinted.center = {700, 300};
  // The tint multiplies the picture: red 255 × 128 / 255 gives 0x80, and green and blue stay 0.
  // The white of the first sprite changes nothing.
  tinted.color = tn::Color::Hex(0x808080);
  list.items.push_back(tinted);
  DrawItem missing = sprite;
  missing.sprite = "Sprite/none";
  missing.center = {300, 700};
  list.items.push_back(missing);  // drawn as nothing, no crash
  DrawItem text;
  text.kind = DrawItem::Kind::Text;
  text.text = "Level 12";
  text.fontSize = 120;
  text.center = {540, 1400};
  text.size = {1000, 200};
  list.items.push_back(text);
  Draw(list);
  EXPECT_TRUE(Near(At(300, 300), 0xff0000));
  EXPECT_TRUE(Near(At(700, 300), 0x800000, 6));
  EXPECT_EQ(At(300, 700), 0x000000u);
  EXPECT_EQ(textures->NativeSize("Sprite/red").x, 64);
  // Opening the font only tells whether one can be used; without it the text check is skipped, not
  // failed.
  if (TTF_Font* f = TTF_OpenFont(tn::TextCache::FindFont().c_str(), 20)) {
    TTF_CloseFont(f);
    int lit = 0;
    // Output row 700 is logical y 1400, the middle of the text. The clear colour is black, so a
    // pixel other than 0 is ink.
    for (int x = 40; x < 500; ++x) lit += Pixel(x, 700) != 0;
    EXPECT_GT(lit, 10) << "text row has no ink";
  }
}

TEST_F(DrawListRendererTest, SvgIsRasterisedAtTheDrawnSizeAndAnimationsReuseNearbyRasters) {
  Asset("Sprite/red.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'>"
        "<rect width='64' height='32' fill='#ff0000'/></svg>");
  // The first size asked for is made at once, exactly.
  tn::TextureCache::Picture a = textures->Get("Sprite/red", 100, 50);
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(a.w, 100);
  EXPECT_EQ(a.h, 50);
  EXPECT_TRUE(a.opaque);
  EXPECT_FALSE(a.tinted);
  // Growing in: every frame a new size, scaled from the nearest raster.
  for (int px : {130, 150, 170, 190}) {
    EXPECT_EQ(textures->Get("Sprite/red", px, px / 2).texture, a.texture) << px;
    textures->EndFrame();
  }
  EXPECT_EQ(textures->Rasters("Sprite/red").size(), 1u);
  // Settled at 200 × 100 for three frames: a raster of its own.
  tn::TextureCache::Picture settled;
  for (int frame = 0; frame < tn::TextureCache::kSettleFrames; ++frame) {
    settled = textures->Get("Sprite/red", 200, 100);
    textures->EndFrame();
  }
  EXPECT_NE(settled.texture, a.texture);
  EXPECT_EQ(textures->Rasters("Sprite/red"), (std::vector<std::pair<int, int>>{{100, 50}, {200, 100}}));
  // Asked twice in one frame counts once.
  textures->Get("Sprite/red", 300, 150);
  EXPECT_EQ(textures->Get("Sprite/red", 300, 150).w, 200);
  // Far from any raster: rasterised at once. Only a few are kept.
  for (int px : {20, 45, 500, 1100, 9}) EXPECT_NE(textures->Get("Sprite/red", px, px / 2).texture, nullptr);
  EXPECT_EQ(textures->Rasters("Sprite/red").size(), tn::TextureCache::kRastersPerPicture);
  EXPECT_EQ(textures->Get("Sprite/none", 100, 100).texture, nullptr);
  EXPECT_EQ(textures->Get("../etc/passwd", 100, 100).texture, nullptr);
  // Known but gone when it is to be rasterised: nothing drawn, and not tried again.
  Asset("Sprite/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
  EXPECT_EQ(textures->NativeSize("Sprite/broken").x, 10);
  std::filesystem::remove(assets / "Sprite/broken.svg");
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(textures->Get("Sprite/broken", 100, 100).texture, nullptr);
}

TEST_F(DrawListRendererTest, ANewScreensPicturesAreRasterisedTogetherAtTheirSizes) {
  const unsigned colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff};
  DrawList list;
  list.clearColor = tn::Color::Hex(0x000000);
  for (int i = 0; i < 5; ++i) {
    // Room for #, six digits and the closing zero. The %06x keeps leading zeros, so blue comes out
    // as #0000ff.
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%06x", colours[i]);
    Asset("Sprite/p" + std::to_string(i) + ".svg",
          std::string("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' "
                      "fill='") + fill + "'/></svg>");
    DrawItem it = Box({100.0f + 200.0f * static_cast<float>(i), 300}, {120, 80}, 0xffffff);
    it.sprite = "Sprite/p" + std::to_string(i);
    list.items.push_back(it);
  }
  list.items.push_back(list.items[0]);  // the same picture and size twice
  list.items.back().center = {540, 900};
  list.items.push_back(Box({540, 1500}, {100, 100}, 0xffffff));
  list.items.back().sprite = "Sprite/none";  // unknown: left to the draw, which reports it
  Draw(list);
  for (int i = 0; i < 5; ++i) {
    // 120 × 80 units at half scale are 60 × 40 pixels. One raster of exactly that size is
    // expected, also for the first picture, which is in the list twice.
    EXPECT_EQ(textures->Rasters("Sprite/p" + std::to_string(i)), (std::vector<std::pair<int, int>>{{60, 40}})) << i;
    EXPECT_TRUE(Near(At(100 + 200 * i, 300), colours[i])) << i << " " << std::hex << At(100 + 200 * i, 300);
  }
  EXPECT_TRUE(Near(At(540, 900), colours[0]));
}

// Past the byte budget the rasters of a screen that was left go, oldest first, once
// they have not been drawn for a while; those the frames draw stay whatever the budget.
TEST_F(DrawListRendererTest, RastersOfAScreenThatWasLeftGoPastTheBudget) {
  SolidSvg("Sprite/old", "#ff0000");
  SolidSvg("Sprite/older", "#00ff00");
  SolidSvg("Sprite/now", "#0000ff");
  const size_t raster = 100 * 100 * 4;
  textures->SetBudget(2 * raster + raster / 2);
  textures->Get("Sprite/older", 100, 100);
  textures->EndFrame();
  textures->Get("Sprite/old", 100, 100);
  textures->EndFrame();
  for (uint64_t f = 0; f <= tn::TextureCache::kGraceFrames; ++f) {
    textures->Get("Sprite/now", 100, 100);
    EXPECT_FALSE(textures->Rasters("Sprite/old").empty()) << f;  // recently drawn: kept
    textures->EndFrame();
  }
  EXPECT_TRUE(textures->Rasters("Sprite/older").empty());
  EXPECT_FALSE(textures->Rasters("Sprite/old").empty());  // within the budget with the one drawn
  textures->Get("Sprite/now", 100, 100);
  textures->EndFrame();
  textures->SetBudget(0);
  for (uint64_t f = 0; f <= tn::TextureCache::kGraceFrames; ++f) {
    textures->Get("Sprite/now", 100, 100);
    textures->EndFrame();
  }
  EXPECT_TRUE(textures->Rasters("Sprite/old").empty());
  EXPECT_EQ(textures->Rasters("Sprite/now"), (std::vector<std::pair<int, int>>{{100, 100}}));
  EXPECT_EQ(textures->bytes(), raster + 16 * 16 * 4);  // and the white for plain fills
  // A picture whose rasters went is made again when it is drawn again.
  EXPECT_NE(textures->Get("Sprite/old", 100, 100).texture, nullptr);
}

// A label growing in (a popup's scale) is the nearest one made, scaled, until a size
// holds for a few frames: the text is rendered a couple of times, not every frame.
TEST_F(DrawListRendererTest, AGrowingLabelIsRenderedOncePerSettledSize) {
  const tn::TextCache::Label* first = texts->Get("Level Complete!", 40, 400, tn::TextAlign::Center);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pixelSize, 40);
  texts->EndFrame();
  for (int px = 42; px < 80; px += 2) {
    const tn::TextCache::Label* l = texts->Get("Level Complete!", px, px * 10, tn::TextAlign::Center);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->pixelSize, 40) << px;
    texts->EndFrame();
  }
  EXPECT_EQ(texts->labelCount(), 1u);
  // Laid out differently (another wrap for its size), or twice the size: rendered now.
  EXPECT_EQ(texts->Get("Level Complete!", 44, 100, tn::TextAlign::Center)->pixelSize, 44);
  EXPECT_EQ(texts->Get("Level Complete!", 90, 900, tn::TextAlign::Center)->pixelSize, 90);
  texts->EndFrame();
  const tn::TextCache::Label* settled = nullptr;
  for (int frame = 0; frame < tn::TextCache::kSettleFrames; ++frame) {
    settled = texts->Get("Level Complete!", 80, 800, tn::TextAlign::Center);
    texts->EndFrame();
  }
  EXPECT_EQ(settled->pixelSize, 80);
}

TEST_F(DrawListRendererTest, ASettledTintIsBakedAndDrawsTheSame) {
  Asset("Sprite/dot.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<circle cx='32' cy='32' r='30' fill='#ffffff'/></svg>");
  // The same colour and alpha as the dot drawn below, 0xff8000 at 128 / 255, so the later Get asks
  // about the tint that the draws have settled.
  SDL_Color tint{255, 128, 0, 128};
  tn::TextureCache::Picture first = textures->Get("Sprite/dot", 64, 64, tint);
  EXPECT_FALSE(first.tinted);  // drawn with the renderer's mods until it holds
  EXPECT_FALSE(first.opaque);  // the corners are clear
  DrawList list;
  list.clearColor = tn::Color::Hex(0x000040);
  DrawItem dot = Box({540, 960}, {256, 256}, 0xff8000, 128 / 255.0f);
  dot.sprite = "Sprite/dot";
  list.items.push_back(dot);
  // An unchanged list would otherwise be drawn from the kept layer, and the tint might not be
  // asked for frame after frame.
  drawer->SetLayerCaching(false);
  Draw(list);
  unsigned before = At(540, 960);
  for (int frame = 0; frame < tn::TextureCache::kSettleFrames + 1; ++frame) Draw(list);
  // 128 × 128 because the dot is 256 units wide at half scale; this is the raster the draws used,
  // not the 64 × 64 one from the start.
  EXPECT_TRUE(textures->Get("Sprite/dot", 128, 128, tint).tinted);
  EXPECT_TRUE(Near(At(540, 960), before, 2)) << std::hex << At(540, 960) << " " << before;
  // About half of 0xff8000 over 0x000040: red 255 to 128, green 128 to 64, blue 64 to 32, which is
  // 0x804020.
  EXPECT_TRUE(Near(At(540, 960), 0x804020, 6)) << std::hex << At(540, 960);
}

TEST_F(DrawListRendererTest, UnchangedBottomIsKeptAsALayerAndChangesShowAtOnce) {
  DrawList list;
  list.clearColor = tn::Color::Hex(kBg);
  list.items.push_back(Box({540, 960}, {1080, 1920}, 0x102030));
  list.items.push_back(Box({300, 300}, {200, 200}, 0xff0000, 0.5f));
  list.items.push_back(Box({700, 700}, {200, 200}, 0x00ff00));
  Draw(list);
  // There is no earlier frame to compare with, so nothing can come from a layer yet. The pixels
  // read next are the reference for the layered frame.
  EXPECT_EQ(drawer->layeredItems(), 0u);
  const unsigned a = At(300, 300), b = At(700, 700), c = At(100, 1800);
  Draw(list);
  EXPECT_EQ(drawer->layeredItems(), 3u);
  // Compared exactly, without Near: a frame built from the layer must match the direct one to the
  // bit, the half transparent item included.
  EXPECT_EQ(At(300, 300), a);
  EXPECT_EQ(At(700, 700), b);
  EXPECT_EQ(At(100, 1800), c);
  // The top item moves: the layer keeps the two below it.
  list.items[2].center = {700, 900};
  Draw(list);
  EXPECT_EQ(drawer->layeredItems(), 2u);
  EXPECT_TRUE(Near(At(700, 900), 0x00ff00));
  // The item's old place must show the background again, so its earlier picture may not be part of
  // the layer.
  EXPECT_TRUE(Near(At(700, 700), 0x102030));
  // A bottom item changes: everything is drawn afresh.
  list.items[1].color = tn::Color::Hex(0x0000ff);
  Draw(list);
  // Item 0 is unchanged, but the layer holds items 0 and 1 in one picture and is of no use once
  // either of them differs.
  EXPECT_EQ(drawer->layeredItems(), 0u);
  EXPECT_TRUE(Near(At(300, 300), 0x0000ff));
  EXPECT_EQ(At(100, 1800), c);
}

TEST_F(DrawListRendererTest, ItemsUnderAnOpaqueFullScreenItemAreLeftOut) {
  DrawList list;
  list.clearColor = tn::Color::Hex(kBg);
  list.items.push_back(Box({300, 300}, {200, 200}, 0xff0000));
  list.items.push_back(Box({540, 960}, {1080, 1920}, 0x336699));
  list.items.push_back(Box({700, 700}, {200, 200}, 0x00ff00, 0.5f));
  drawer->SetLayerCaching(false);
  Draw(list);
  EXPECT_EQ(drawer->hiddenItems(), 1u);
  EXPECT_TRUE(Near(At(300, 300), 0x336699));
  // Half green over 0x336699: red 51 / 2 is about 26, green (102 + 255) / 2 about 178, blue 153 /
  // 2 about 76, which is 0x1ab24c. Items above the cover still blend with it.
  EXPECT_TRUE(Near(At(700, 700), 0x1ab24c, 6)) << std::hex << At(700, 700);
  // A translucent cover hides nothing.
  list.items[1].color.a = 0.5f;
  Draw(list);
  EXPECT_EQ(drawer->hiddenItems(), 0u);
  // The red box now shines through: its red channel is about (255 + 51) / 2 = 153, far from the
  // cover's 51.
  EXPECT_FALSE(Near(At(300, 300), 0x336699));
}

TEST_F(DrawListRendererTest, MirroredSpritesAndSvgSizeFromTheViewBox) {
  Asset("Sprite/halves.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 80 40'>"
        "<rect width='40' height='40' fill='#ff0000'/><rect x='40' width='40' height='40' fill='#0000ff'/></svg>");
  // The picture gives no width or height, so its size has to come from the viewBox.
  EXPECT_EQ(textures->NativeSize("Sprite/halves").x, 80);
  EXPECT_EQ(textures->NativeSize("Sprite/halves").y, 40);
  DrawList list;
  DrawItem plain = Box({540, 400}, {400, 200}, 0xffffff);
  plain.sprite = "Sprite/halves";
  DrawItem mirrored = plain;
  mirrored.center = {540, 800};
  mirrored.flipX = true;
  list.items = {plain, mirrored};
  Draw(list);
  // The box spans x 340 to 740, so 440 lies in its left half and 640 in its right. The mirrored
  // copy must show the two colours swapped at the same x.
  EXPECT_TRUE(Near(At(440, 400), 0xff0000));
  EXPECT_TRUE(Near(At(640, 400), 0x0000ff));
  EXPECT_TRUE(Near(At(440, 800), 0x0000ff));
  EXPECT_TRUE(Near(At(640, 800), 0xff0000));
}

// Live frames wait for no raster the workers are still making: a new screen keeps
// the last frame up (without drawing it again) until its pictures are ready, a small new picture is left out
// meanwhile, and nothing missing is baked into the kept layer.
TEST_F(DrawListRendererTest, LiveFramesShowTheLastFrameOrLeaveOutPicturesNotReadyYet) {
  SolidSvg("Sprite/green", "#00ff00");
  SolidSvg("Sprite/blue", "#0000ff");
  drawer->SetLive(true);
  DrawList before;
  before.items.push_back(Box({540, 960}, {1080, 1920}, 0xff0000));
  Draw(before);
  ASSERT_TRUE(Near(At(540, 960), 0xff0000));

  DrawList screen;
  screen.items.push_back(Box({540, 960}, {1080, 1920}, 0xffffff));
  screen.items.back().sprite = "Sprite/green";
  screen.items.push_back(Box({200, 200}, {100, 100}, 0xffffff));
  screen.items.back().sprite = "Sprite/blue";
  textures->workers().SetPaused(true);
  for (int frame = 0; frame < 3; ++frame) {
    Draw(screen);
    EXPECT_TRUE(drawer->held());
    // The output still shows it: nothing is drawn or presented again.
    EXPECT_TRUE(drawer->unchanged());
    EXPECT_TRUE(Near(At(540, 960), 0xff0000)) << std::hex << At(540, 960);
  }
  // Ready: the new screen shows whole.
  textures->workers().SetPaused(false);
  // Each frame after the workers are idle: a late frame still takes in one finished
  // picture, so a few frames show it on any machine.
  auto drawUntilShown = [&](const DrawList& list, float x, float y, unsigned rgb) {
    for (int frame = 0; frame < 20 && !Near(At(x, y), rgb); ++frame) {
      textures->workers().WaitIdle();
      Draw(list);
    }
    return Near(At(x, y), rgb);
  };
  EXPECT_TRUE(drawUntilShown(screen, 540, 960, 0x00ff00));
  EXPECT_TRUE(drawUntilShown(screen, 200, 200, 0x0000ff));
  EXPECT_FALSE(drawer->held());
  EXPECT_FALSE(drawer->unchanged());
  EXPECT_GE(drawer->heldFrames(), 3u);

  // A small picture new to the screen: the frame goes on without it until it is ready.
  SolidSvg("Sprite/yellow", "#ffff00");
  screen.items.push_back(Box({800, 1500}, {150, 150}, 0xffffff));
  screen.items.back().sprite = "Sprite/yellow";
  screen.items.push_back(Box({200, 600}, {100, 100}, 0xff00ff));
  textures->workers().SetPaused(true);
  for (int frame = 0; frame < 3; ++frame) {
    Draw(screen);
    EXPECT_FALSE(drawer->held());
    EXPECT_TRUE(Near(At(800, 1500), 0x00ff00));
    EXPECT_TRUE(Near(At(200, 600), 0xff00ff));  // items above it are drawn
  }
  textures->workers().SetPaused(false);
  EXPECT_TRUE(drawUntilShown(screen, 800, 1500, 0xffff00));
  for (int frame = 0; frame < 15; ++frame) Draw(screen);  // the layer grows over it
  EXPECT_TRUE(Near(At(800, 1500), 0xffff00));
  EXPECT_TRUE(Near(At(200, 200), 0x0000ff));
}

// A screenshot of a window's frame waits for every picture.
TEST_F(DrawListRendererTest, FramesThatAreNotLiveWaitForEveryPicture) {
  SolidSvg("Sprite/green", "#00ff00");
  DrawList screen;
  screen.items.push_back(Box({540, 960}, {1080, 1920}, 0xffffff));
  screen.items.back().sprite = "Sprite/green";
  drawer->SetLive(true);
  // Leaves an empty live frame as the last one shown. Had the next draw held it, green would be
  // missing.
  Draw(DrawList{});
  drawer->SetLive(false);
  // Drawn just once, with no loop as in the live test: the picture must be complete when this call
  // returns.
  Draw(screen);
  EXPECT_FALSE(drawer->held());
  EXPECT_TRUE(Near(At(540, 960), 0x00ff00));
}

// The frame on which the window turns to landscape shows only the clear colour (the
// screen laid out for the other shape is not drawn at new sizes); the next one draws.
TEST_F(DrawListRendererTest, TheFrameTheWindowTurnsOnShowsTheClearColour) {
  drawer->SetLive(true);
  DrawList portrait;
  portrait.clearColor = tn::Color::Hex(kBg);
  portrait.items.push_back(Box({540, 960}, {1080, 1920}, 0xff0000));
  Draw(portrait);
  ASSERT_TRUE(Near(At(540, 960), 0xff0000));
  DrawList landscape;
  landscape.width = 1920;
  landscape.height = 1080;
  landscape.clearColor = tn::Color::Hex(kBg);
  landscape.items.push_back(Box({960, 540}, {1920, 1080}, 0x00ff00));
  Draw(landscape);
  EXPECT_FALSE(drawer->showedContent());
  EXPECT_TRUE(Near(At(960, 540), kBg)) << std::hex << At(960, 540);
  Draw(landscape);
  EXPECT_TRUE(drawer->showedContent());
  EXPECT_TRUE(Near(At(960, 540), 0x00ff00));
}

}  // namespace
