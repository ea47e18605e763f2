// The guest room: from nothing to its first drawn frame, and one frame at rest.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/core/RoomDef.h"
#include "room/rooms/ShippedRooms.h"
#include "scenes/GameScenes.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"

namespace {

namespace fs = std::filesystem;

// A finished room: every task paid and every item in look 1.
void Furnish(tn::PreferenceStore& prefs, const RoomDef& d) {
  prefs.SetInt(d.taskKey, d.N() + 1);
  for (const std::string& k : d.doneKeys) prefs.SetInt(k, 1);
  for (const RoomItemDef& it : d.items) {
    prefs.SetInt(it.flagKey, 1);
    prefs.SetInt(it.indexKey, 1);
  }
}

// Loads the furnished guest room on an engine with fresh run state.
void LoadFurnishedRoom(tn::Engine& engine) {
  Config::ResetState();
  GameManager1::ResetRunState();
  Furnish(engine.prefs(), GuestRoomDef());
  RegisterGameScenes(engine);
  engine.scenes().LoadScene(GuestRoomDef().scene);
}

// Every room picture on disk, as resources ("Sprite/room/guest/sofa/2").
std::vector<std::string> RoomPictures() {
  std::vector<std::string> out;
  const fs::path root = TN_SOURCE_ASSETS;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / "Sprite/room", ec); it != fs::recursive_directory_iterator();
       ++it)
    if (it->path().extension() == ".svg" || it->path().extension() == ".png")
      out.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
  return out;
}

// From nothing to a presented frame of the furnished room, then every room picture
// the room does not show yet (other looks, swatches) drawn once more: SDL and the
// backend start, the engine and the scene are made, each picture is rasterised.
void BM_RoomStartToFirstFrame(benchmark::State& state) {
  const std::vector<std::string> all = RoomPictures();
  for (auto _ : state) {
    tn::SdlBackend::Options o;
    o.headless = true;
    o.drawHeadless = true;  // headless frames are otherwise not drawn at all
    tn::SdlBackend backend(o);
    tn::Engine engine(backend);
    LoadFurnishedRoom(engine);
    engine.Frame();
    std::set<std::string> drawn;
    for (const tn::DrawItem& it : engine.drawList().items) drawn.insert(it.sprite);
    tn::DrawList rest;
    for (const std::string& p : all) {
      if (drawn.count(p)) continue;
      tn::DrawItem it;
      it.sprite = p;
      it.center = {960, 540};
      it.size = {100, 100};
      rest.items.push_back(it);
    }
    backend.Present(rest);
  }
  state.counters["pictures"] = static_cast<double>(all.size());
  Config::ResetState();
  GameManager1::ResetRunState();
}
BENCHMARK(BM_RoomStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the furnished guest room at rest, headless: logic, tweens and the draw
// list (compare BM_PlaySceneFrame).
void BM_RoomSceneFrame(benchmark::State& state) {
  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  LoadFurnishedRoom(engine);
  engine.RunFrames(180);
  for (auto _ : state) engine.Frame();
  state.counters["drawn"] = static_cast<double>(engine.drawList().items.size());
  Config::ResetState();
  GameManager1::ResetRunState();
}
BENCHMARK(BM_RoomSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
