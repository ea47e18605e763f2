#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "backend/sdl/DrawListRenderer.h"
#include "platform/TempDir.h"

// SDL on its dummy video driver with a software renderer drawing into a picture, and
// an assets folder of the test's own; pixels are read straight from the picture.
class SoftwareTarget : public ::testing::Test {
 protected:
  SoftwareTarget(int w = 540, int h = 960) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    textures = std::make_unique<tn::TextureCache>(renderer, tn::FolderAssetLookup(assets.path()));
    texts = std::make_unique<tn::TextCache>(renderer);
    drawer = std::make_unique<tn::DrawListRenderer>(renderer, *textures, *texts);
  }
  ~SoftwareTarget() override {
    drawer.reset();
    texts.reset();
    textures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
  }

  // Writes a file under the test's assets folder.
  void Asset(const std::string& name, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(assets / name).parent_path());
    std::ofstream(assets / name, std::ios::binary) << content;
  }
  void Draw(const tn::DrawList& list) {
    drawer->Draw(list, surface->w, surface->h);
    SDL_RenderFlush(renderer);
  }
  // The pixel at output coordinates as 0xRRGGBB.
  unsigned Pixel(int x, int y) const {
    Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(v, surface->format, &r, &g, &b);
    return (unsigned{r} << 16) | (unsigned{g} << 8) | b;
  }
  // The pixel at a logical point (1080 × 1920 in a 540 × 960 picture: half).
  unsigned At(float lx, float ly) const {
    tn::Vec2 p = drawer->viewport().ToOutput({lx, ly});
    return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  tn::test::TempDir assets;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<tn::TextureCache> textures;
  std::unique_ptr<tn::TextCache> texts;
  std::unique_ptr<tn::DrawListRenderer> drawer;
};

// A rectangle item in logical pixels.
inline tn::DrawItem Box(tn::Vec2 center, tn::Vec2 size, unsigned rgb, float alpha = 1) {
  tn::DrawItem it;
  it.center = center;
  it.size = size;
  it.color = tn::Color::Hex(rgb, alpha);
  return it;
}
