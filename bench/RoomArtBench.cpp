// Rasterising the rooms' pictures at their on-screen size with SDL_image's SVG loader: each
// big full-room picture alone, and every picture a furnished room shows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backend/sdl/AssetLocator.h"
#include "backend/sdl/SpriteLoader.h"
#include "room/rooms/RoomLayoutGuest.h"
#include "room/rooms/RoomLayoutKitchen.h"
#include "room/rooms/RoomLayoutWash.h"

namespace {

struct Big {
  const char* resource;
  int w, h;
};

const Big kBig[] = {
    {"Sprite/room/guest/shell_back", 1920, 1350},   {"Sprite/room/guest/shell_front", 1920, 1350},
    {"Sprite/room/guest/dirty", 1920, 1350},        {"Sprite/room/guest/clean", 1920, 1350},
    {"Sprite/room/guest/wall/0", 1920, 660},        {"Sprite/room/guest/floor/0", 1920, 635},
    // An empty picture at the room's size: what any picture that big costs before drawing.
    {"Sprite/room/ui/none", 1920, 1350},
    {"Sprite/room/wash/shell_back", 1920, 1350},    {"Sprite/room/wash/shell_front", 1920, 780},
    {"Sprite/room/wash/dirty", 1920, 1350},         {"Sprite/room/wash/clean", 1920, 1350},
    {"Sprite/room/wash/wall/0", 1920, 720},         {"Sprite/room/wash/floor/2", 1920, 590},
    {"Sprite/room/kitchen/shell_back", 1920, 1350}, {"Sprite/room/kitchen/shell_front", 1920, 780},
    {"Sprite/room/kitchen/dirty", 1920, 1350},      {"Sprite/room/kitchen/clean", 1920, 1350},
    {"Sprite/room/kitchen/wall/2", 1920, 720},      {"Sprite/room/kitchen/floor/0", 1920, 590},
};

// Argument: index into kBig.
void BM_RasteriseRoomPicture(benchmark::State& state) {
  const Big& big = kBig[state.range(0)];
  tn::SpriteLoader loader(tn::DefaultAssetLookup());
  state.SetLabel(big.resource);
  for (auto _ : state) {
    SDL_Surface* s = loader.Render(big.resource, big.w, big.h);
    if (!s) {
      state.SkipWithError("picture did not load");
      break;
    }
    SDL_FreeSurface(s);
  }
}
BENCHMARK(BM_RasteriseRoomPicture)->DenseRange(0, std::size(kBig) - 1)->Unit(benchmark::kMillisecond);

// Every picture a room furnished in one look shows, each at its native size: the
// rasterising part of the room's first frame.
template <unsigned long Count>
void Furnished(benchmark::State& state, const tn::RoomPiece (&table)[Count]) {
  tn::SpriteLoader loader(tn::DefaultAssetLookup());
  std::vector<std::string> pictures;
  std::vector<SDL_Point> sizes;
  for (const tn::RoomPiece& p : table) {
    std::string name = p.name;
    if (name == "dirtyWall") continue;
    pictures.push_back(p.looks > 0 ? std::string(p.folder) + "/" + std::to_string(state.range(0)) : p.folder);
    sizes.push_back({static_cast<int>(p.w * 100 + 0.5f), static_cast<int>(p.h * 100 + 0.5f)});
  }
  for (auto _ : state) {
    for (size_t i = 0; i < pictures.size(); ++i) {
      SDL_Surface* s = loader.Render(pictures[i], sizes[i].x, sizes[i].y);
      if (s) SDL_FreeSurface(s);
    }
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
}

void BM_RasteriseFurnishedGuestRoom(benchmark::State& state) { Furnished(state, tn::kGuestRoomPieces); }
void BM_RasteriseFurnishedWashroom(benchmark::State& state) { Furnished(state, tn::kWashroomPieces); }
void BM_RasteriseFurnishedKitchen(benchmark::State& state) { Furnished(state, tn::kKitchenPieces); }
// Argument: the look (0 Classic, 1 Modern, 2 Cozy).
BENCHMARK(BM_RasteriseFurnishedGuestRoom)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasteriseFurnishedWashroom)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasteriseFurnishedKitchen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
