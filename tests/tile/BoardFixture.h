#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "shell/Config.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"
#include "tile/GameBoardListener.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/LevelParser.h"
#include "tile/StarGroup.h"

// Stands in for the game controller: starts play when told and records the verdicts.
class RecordingController : public GameBoardListener {
 public:
  void SetStartPlayingGame() override {
    Config::gameState = Config::GAME_STATE::PLAYING;
    startedAt = Now();
  }
  void SetGameWin() override {
    ++wins;
    wonAt = Now();
  }
  void SetGameLose() override {
    ++losses;
    lostAt = Now();
  }
  void HideTut1() override { ++tut1Hidden; }
  StarGroup* GetStarGroup() override { return stars; }
  static double Now() { return tn::Engine::Get().time().time(); }

  double startedAt = -1, wonAt = -1, lostAt = -1;
  int wins = 0, losses = 0, tut1Hidden = 0;
  StarGroup* stars = nullptr;
};

// A headless engine with a camera, the sound manager and a board built from level text.
// Tiles are tapped through the real pointer path at their screen points.
class BoardFixture : public ShellFixture {
 protected:
  BoardFixture() {
    tn::GameObject* cam = Make("Main Camera");
    cam->AddComponent<tn::Camera>()->orthographicSize = 9.6f;
    tn::GameObject* sound = Make("SoundManager");
    sound->AddComponent<tn::AudioSource>();
    sound->AddComponent<SoundManager>()->AssignDefaultClips();
    Config::runningGameLevel = [this] { return levelNumber; };
  }
  ~BoardFixture() override { Config::runningGameLevel = nullptr; }

  static LevelData Parse(const std::string& text) {
    std::string error;
    std::optional<LevelData> level = ParseLevel(text, "test.txt", &error);
    EXPECT_TRUE(level.has_value()) << error;
    return level.value_or(LevelData{});
  }

  // Creates the board of a level; its first frame deals and starts the fly-in.
  GameLevelManager* Build(const std::string& text, int number = 5, bool playTest = false) {
    levelNumber = number;
    board = GameLevelManager::CreateLevel(Parse(text), number);
    board->controller = &controller;
    board->isPlayTest = playTest;
    board->InitSlotPosition({0, -5.3f, 0});
    Frames(1);
    return board;
  }
  // Builds and runs until play has started.
  GameLevelManager* BuildAndSettle(const std::string& text, int number = 5) {
    Build(text, number);
    Seconds(board->HandOverDelay() + 0.05);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    return board;
  }

  ItemTile* TileAt(int floor, int x, int y) const {
    for (ItemTile* t : AllTiles())
      if (t->floorIndex == floor && t->posTile == std::pair{x, y}) return t;
    return nullptr;
  }
  // Every tile of the level, on the board or in the bar.
  std::vector<ItemTile*> AllTiles() const {
    std::vector<ItemTile*> out = board->TilesOnBoard();
    for (ItemTileSlot* s : board->listItemSlots)
      if (ItemTile* t = s->itemTile.get()) out.push_back(t);
    return out;
  }
  // Gives the tiles of a RowLevel of that many cells the types of a text ("ABAC"), left to right.
  void SetRowTypes(const std::string& types) {
    for (size_t i = 0; i < types.size(); ++i) RowTile(static_cast<int>(i), types.size())->itemData = ItemData::Get(types[i] - 'A' + 1);
  }
  // Tile i from the left of a RowLevel of n cells.
  ItemTile* RowTile(int i, size_t n) const { return TileAt(0, i - static_cast<int>(n) / 2, 0); }
  std::string BarTypes() const {
    std::string s;
    for (ItemTileSlot* slot : board->listItemSlots)
      s += static_cast<char>('A' + slot->itemTile->itemData->Number() - 1);
    return s;
  }

  tn::Vec2 ScreenOf(const ItemTile* t) const {
    return tn::Camera::main()->WorldToScreenPoint(t->transform().position());
  }
  // Press and release on a tile's centre, one frame each.
  void Tap(const ItemTile* t) { TapAt(ScreenOf(t)); }
  void TapAt(tn::Vec2 p) {
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  int CountClip(const std::string& clip) const {
    int n = 0;
    for (const std::string& c : backend.recorder.Clips()) n += c == clip;
    return n;
  }

  RecordingController controller;
  GameLevelManager* board = nullptr;
  int levelNumber = 5;
};

// Floor 0: one row of n cells centred on the screen.
inline std::string RowLevel(int n, const std::string& items = "1 2 3 4 5 6 7 8 9") {
  return "items " + items + "\nfloor 0 offset 0 0 origin " + std::to_string(n / 2) + " 0\n| " +
         std::string(static_cast<size_t>(n), '#') + " |\n";
}
