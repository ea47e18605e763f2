// Loading the largest level's board, and one frame of that board at rest.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "shell/Config.h"
#include "tile/BoardGeometry.h"
#include "tile/GameBoardListener.h"
#include "tile/GameLevelManager.h"
#include "tile/LevelParser.h"

namespace {

// Starts play when the board has settled, as the game controller does.
class StartPlay : public GameBoardListener {
 public:
  void SetStartPlayingGame() override { Config::gameState = Config::GAME_STATE::PLAYING; }
};

// A headless engine with a camera and an empty scene, and the pack's largest level.
struct BoardBenchWorld {
  tn::HeadlessBackend backend;
  tn::Engine engine{backend};
  StartPlay controller;
  std::string text;
  int level = 0;

  BoardBenchWorld() {
    Config::ResetState();
    engine.scenes().Register("Bench", [](tn::Scene&) {});
    engine.scenes().LoadScene("Bench");
    engine.Frame();
    tn::GameObject::Create("Main Camera")->AddComponent<tn::Camera>()->orthographicSize = 9.6f;
    size_t most = 0;
    for (int n = 1; n <= Config::MAX_LEVEL; ++n) {
      std::optional<std::string> t = engine.resources().LoadText(BoardGeometry::LevelResourcePath(n));
      if (!t) continue;
      std::optional<LevelData> data = ParseLevel(*t, "", nullptr);
      if (!data) continue;
      size_t cells = 0;
      for (const LevelFloor& f : data->floors) cells += f.cells.size();
      if (cells <= most) continue;
      most = cells;
      level = n;
      text = *t;
    }
  }

  // Parses the level, creates its object and runs the first frame: the deal and the tiles.
  GameLevelManager* Load() {
    std::optional<LevelData> data = ParseLevel(text, "", nullptr);
    GameLevelManager* board = GameLevelManager::CreateLevel(*data, level);
    board->controller = &controller;
    board->InitSlotPosition({0, -5.3f, 0});
    engine.Frame();
    return board;
  }
};

void BM_LoadLevel(benchmark::State& state) {
  BoardBenchWorld w;
  size_t tiles = 0;
  for (auto _ : state) {
    GameLevelManager* board = w.Load();
    state.PauseTiming();
    tiles = board->TilesOnBoard().size();
    tn::GameObject::Destroy(board->gameObject());
    w.engine.Frame();
    state.ResumeTiming();
  }
  state.counters["level"] = w.level;
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

void BM_PlayFrame(benchmark::State& state) {
  BoardBenchWorld w;
  GameLevelManager* board = w.Load();
  w.engine.RunSeconds(board->HandOverDelay() + 0.5);
  for (auto _ : state) w.engine.Frame();
  state.counters["level"] = w.level;
  state.counters["tiles"] = static_cast<double>(board->TilesOnBoard().size());
  state.counters["drawn"] = static_cast<double>(w.engine.drawList().items.size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
