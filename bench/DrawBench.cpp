// Drawing with the desktop backend's software renderer: a synthetic busy frame, the
// game's own scenes, and start-up to the first frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/SdlBackend.h"
#include "GameBench.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/core/RoomDef.h"
#include "room/rooms/ShippedRooms.h"

namespace {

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
    drawer.SetLayerCaching(false);  // every item drawn each time
    tn::DrawList list = BusyFrame(static_cast<float>(state.range(0)) / 100.0f);
    // Rasterise and let sizes and tints settle, as the game's first frames do.
    for (int i = 0; i <= tn::TextureCache::kSettleFrames; ++i) drawer.Draw(list, 540, 960);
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

// The game as the program starts it, drawing every frame into the off-screen
// 540 × 960 picture with the desktop renderer, as a window on a software renderer does.
struct DrawnGame {
  bench::TempFolder folder;
  tn::SdlBackend backend{Options()};
  tn::Engine engine{backend};

  // The store lives in dataDir, else in a folder of its own.
  explicit DrawnGame(const std::string& scene, const std::function<void(tn::PreferenceStore&)>& stored = nullptr,
                     const std::string& dataDir = "") {
    bench::StartGame(engine, dataDir.empty() ? folder.path() : dataDir, bench::LargestLevel(engine.resources()));
    if (stored) stored(engine.prefs());
    engine.scenes().LoadScene(scene);
  }
  static tn::SdlBackend::Options Options() {
    tn::SdlBackend::Options o;
    o.headless = true;
    o.drawHeadless = true;
    return o;
  }
  void Tap(tn::Vec2 p) {
    backend.Inject({tn::InputEvent::Type::PointerDown, p});
    engine.Frame();
    backend.Inject({tn::InputEvent::Type::PointerUp, p});
    engine.Frame();
  }
  // Draws and presents the last frame's draw list again.
  void Draw() { backend.Present(engine.drawList()); }
};

// The "Play" screen of the largest level, the board at rest. /0 draws every item
// each time (as a frame where everything moved), /1 as the game draws it (the
// unchanged bottom kept as one layer).
void BM_DrawPlayScene(benchmark::State& state) {
  DrawnGame g("Play");
  g.backend.SetLayerCaching(state.range(0) == 1);
  for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i) g.engine.Frame();
  g.engine.RunFrames(60);
  for (auto _ : state) g.Draw();
  state.counters["items"] = static_cast<double>(g.engine.drawList().items.size());
  Config::ResetState();
}
BENCHMARK(BM_DrawPlayScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The "Menu" with its level list open: /0 every item drawn each time, /1 whole
// frames (logic and drawing, as the game draws) of the list at rest, /2 whole frames
// while a finger drags the list up and down.
void BM_DrawMenuLevelList(benchmark::State& state) {
  DrawnGame g("Menu");
  g.backend.SetLayerCaching(state.range(0) != 0);
  g.engine.RunFrames(60);
  g.Tap({540, 1640});  // the "Levels" button
  g.engine.RunFrames(90);
  bool scrolling = state.range(0) == 2;
  float y = 1400, dy = -25;
  if (scrolling) g.backend.Inject({tn::InputEvent::Type::PointerDown, {540, y}});
  for (auto _ : state) {
    if (state.range(0) == 0) {
      g.Draw();
      continue;
    }
    if (!scrolling) {
      g.engine.Frame();
      continue;
    }
    if (y < 900 || y > 1400) dy = -dy;
    y += dy;
    g.backend.Inject({tn::InputEvent::Type::PointerMove, {540, y}});
    g.engine.Frame();
  }
  state.counters["items"] = static_cast<double>(g.engine.drawList().items.size());
  Config::ResetState();
}
BENCHMARK(BM_DrawMenuLevelList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The guest room with every task done and every item placed in its second look,
// landscape (drawn into 960 × 540): /0 every item drawn, /1 as the game draws it.
void BM_DrawFurnishedRoom(benchmark::State& state) {
  const RoomDef& room = GuestRoomDef();
  DrawnGame g(room.scene, [&room](tn::PreferenceStore& prefs) {
    prefs.SetInt(room.taskKey, room.N() + 1);
    for (const std::string& done : room.doneKeys) prefs.SetInt(done, 1);
    for (const RoomItemDef& item : room.items) {
      prefs.SetInt(item.flagKey, 1);
      prefs.SetInt(item.indexKey, 1);
    }
  });
  g.backend.SetLayerCaching(state.range(0) == 1);
  g.engine.RunFrames(180);
  for (auto _ : state) g.Draw();
  state.counters["items"] = static_cast<double>(g.engine.drawList().items.size());
  Config::ResetState();
}
BENCHMARK(BM_DrawFurnishedRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From nothing to the first frame of the "Menu" drawn and presented, for a returning
// player (the store exists): SDL and the backend start, the engine opens the store,
// the scenes are registered, the first frame (before any scene) is presented, the
// Menu is built at its end, and the next frame rasterises and draws the Menu's
// pictures.
void BM_StartToFirstFrame(benchmark::State& state) {
  bench::TempFolder folder;
  tn::SqlitePreferenceStore::Open(folder.path());
  for (auto _ : state) {
    auto g = std::make_unique<DrawnGame>("Menu", nullptr, folder.path());
    g->engine.Frame();
    g->engine.Frame();
    state.PauseTiming();
    g.reset();
    Config::ResetState();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
