// The guest room: from nothing to its first drawn frame, and one frame at rest.
#include <benchmark/benchmark.h>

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

// From nothing to the first presented frame of the furnished room drawn at its size
// (960 × 540, every picture waited for): SDL and the backend start, the engine is
// made, the frame before the scene exists passes, the scene is built, and the frame
// that shows it rasterises each of its pictures at the size it is drawn.
void BM_RoomStartToFirstFrame(benchmark::State& state) {
  size_t drawn = 0;
  int frames = 0;
  for (auto _ : state) {
    tn::SdlBackend::Options o;
    o.headless = true;
    o.drawHeadless = true;  // headless frames are otherwise not drawn at all
    tn::SdlBackend backend(o);
    tn::Engine engine(backend);
    LoadFurnishedRoom(engine);
    // The first frame with the room in it is the one timed to.
    for (frames = 1; frames <= 10; ++frames) {
      engine.Frame();
      if (engine.drawList().width > engine.drawList().height && !engine.drawList().items.empty()) break;
    }
    drawn = engine.drawList().items.size();
  }
  state.counters["items"] = static_cast<double>(drawn);
  state.counters["frames"] = frames;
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
