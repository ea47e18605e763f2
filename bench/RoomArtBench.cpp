// Rasterising the room pictures at their on-screen size: each room scene turns its shell,
// wall and floor pictures into pixels once when it starts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "backend/sdl/SpriteLoader.h"

namespace {

struct Picture {
  const char* resource;
  int w, h;
};

const Picture kPictures[] = {
    {"Sprite/room/wash/shell_back", 1920, 1350},   {"Sprite/room/wash/shell_front", 1920, 780},
    {"Sprite/room/wash/wall/0", 1920, 720},        {"Sprite/room/wash/floor/2", 1920, 590},
    {"Sprite/room/wash/dirty", 1920, 1350},        {"Sprite/room/kitchen/shell_back", 1920, 1350},
    {"Sprite/room/kitchen/shell_front", 1920, 780}, {"Sprite/room/kitchen/wall/2", 1920, 720},
    {"Sprite/room/kitchen/floor/0", 1920, 590},    {"Sprite/room/kitchen/dirty", 1920, 1350},
};

// One picture rendered afresh each iteration, as a scene's first frame does.
void BM_RasteriseRoomPicture(benchmark::State& state) {
  const Picture& p = kPictures[state.range(0)];
  SDL_Init(0);
  tn::SpriteLoader loader(tn::FolderAssetLookup(TN_SOURCE_ASSETS));
  for (auto _ : state) {
    SDL_Surface* s = loader.Render(p.resource, p.w, p.h);
    if (!s) {
      state.SkipWithError("picture did not load");
      break;
    }
    SDL_FreeSurface(s);
  }
  state.SetLabel(p.resource);
}
BENCHMARK(BM_RasteriseRoomPicture)->DenseRange(0, std::size(kPictures) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
