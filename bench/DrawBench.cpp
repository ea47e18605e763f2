// Drawing with the desktop backend's software renderer: one busy frame, and start-up
// to the first frame with all of the tile game's pictures loaded.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Engine.h"

namespace {

namespace fs = std::filesystem;

// Every picture resource of the game ("Sprite/fruits/7", "HandGuide", ...).
std::vector<std::string> AllPictures() {
  std::vector<std::string> out;
  fs::path root = TN_SOURCE_ASSETS;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
    std::string ext = it->path().extension().string();
    if (ext != ".svg" && ext != ".png" && ext != ".emoji") continue;
    out.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
  }
  return out;
}

// 300 tiles and fruits (pictures with transparent parts) at an opacity, scattered
// over the portrait screen, and 20 labels.
tn::DrawList BusyFrame(float opacity) {
  tn::DrawList list;
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i < 300; ++i) {
    tn::DrawItem it;
    it.sprite = i % 2 ? "Sprite/fruits/" + std::to_string(i % 20 + 1) : "Sprite/tile/bg";
    it.center = {next(1080), next(1920)};
    it.size = {150, 150};
    it.color = tn::Color{1, 1, 1, opacity};
    list.items.push_back(it);
  }
  for (int i = 0; i < 20; ++i) {
    tn::DrawItem it;
    it.kind = tn::DrawItem::Kind::Text;
    it.text = "Level " + std::to_string(i + 1);
    it.fontSize = 56;
    it.center = {540, 80.0f + i * 90.0f};
    it.size = {600, 80};
    list.items.push_back(it);
  }
  return list;
}

void BM_DrawFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    tn::TextureCache textures(renderer, tn::DefaultAssetLookup());
    tn::TextCache texts(renderer);
    tn::DrawListRenderer drawer(renderer, textures, texts);
    tn::DrawList list = BusyFrame(static_cast<float>(state.range(0)) / 100.0f);
    drawer.Draw(list, 540, 960);  // rasterise once, as the game's first frame does
    for (auto _ : state) {
      drawer.Draw(list, 540, 960);
      SDL_RenderFlush(renderer);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
}
// Argument: the sprites' opacity in percent (below 100 SDL's software blitter takes a
// slower path that multiplies every pixel's alpha).
BENCHMARK(BM_DrawFrame)->Arg(100)->Arg(85)->Unit(benchmark::kMillisecond);

// From nothing to a presented frame that shows every picture of the game: SDL and
// the backend start, the engine is made, and each picture is loaded and drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
  std::vector<std::string> pictures = AllPictures();
  tn::DrawList list;
  for (size_t i = 0; i < pictures.size(); ++i) {
    tn::DrawItem it;
    it.sprite = pictures[i];
    it.center = {60.0f + static_cast<float>(i % 9) * 120, 60.0f + static_cast<float>(i / 9) * 120};
    it.size = {110, 110};
    list.items.push_back(it);
  }
  for (auto _ : state) {
    tn::SdlBackend::Options o;
    o.headless = true;
    tn::SdlBackend backend(o);
    tn::Engine engine(backend);
    backend.Present(list);
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
