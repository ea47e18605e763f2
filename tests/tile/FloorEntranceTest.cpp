// The floors' way in at level start, on a tall phone and on a tablet, for the shipped
// levels that crowd the screen most: every floor starts outside the screen and no part
// of one ever reaches down to the slot bar; the floors are in sight half a second in and
// land on their cells; a tile that will rest covered is shaded from the first frame.
#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/Random.h"
#include "platform/ui/SpriteRenderer.h"
#include "tile/BoardFixture.h"
#include "tile/BoardGeometry.h"
#include "tile/BoardModel.h"
#include "tile/TileSprites.h"
#include "tile/LevelParser.h"

namespace {

class FloorEntranceTest : public BoardFixture {
 protected:
  ~FloorEntranceTest() override { engine.device().SetScreenSize({1080, 1920}); }

  GameLevelManager* BuildShipped(int number) {
    std::string error;
    std::optional<LevelData> level = LoadLevelFile(
        (std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level" / LevelFileName(number)).string(), number, &error);
    EXPECT_TRUE(level.has_value()) << error;
    if (!level) return nullptr;
    levelNumber = number;
    board = GameLevelManager::CreateLevel(*level, number);
    board->controller = &controller;
    board->InitSlotPosition({0, -5.3f, 0});
    Frames(1);
    return board;
  }
  // What the camera shows, in world units.
  static tn::Rect Screen() {
    const tn::Camera* cam = tn::Camera::main();
    const tn::Vec3 a = cam->ScreenToWorldPoint({0, 0});
    const tn::Vec3 b = cam->ScreenToWorldPoint(tn::Engine::Get().device().screenSize());
    return {a.x, b.y, b.x, a.y};
  }
  // Each floor's extent in the world, over the tiles still on it.
  std::map<int, tn::Rect> FloorBounds() const {
    std::map<int, tn::Rect> out;
    for (ItemTile* t : board->TilesOnBoard()) {
      const tn::Vec3 p = t->transform().position();
      const float half = BoardGeometry::TILE_SIZE / 2 * t->transform().lossyScale().x;
      auto [it, fresh] = out.try_emplace(t->floorIndex, tn::Rect{p.x - half, p.y - half, p.x + half, p.y + half});
      tn::Rect& r = it->second;
      r = {std::min(r.minX, p.x - half), std::min(r.minY, p.y - half), std::max(r.maxX, p.x + half), std::max(r.maxY, p.y + half)};
    }
    return out;
  }
};

TEST_F(FloorEntranceTest, FloorsComeFromOutsideTheScreenAndNeverCrossTheBar) {
  struct Level {
    int number;
    const char* why;
  };
  const Level levels[] = {
      {1, "the first level, with its tutorial tiles"},
      {94, "a board from the header down to the bar"},
      {120, "a mid-size board"},
      {795, "the largest level: eight floors, 156 tiles"},
      {950, "a board the full width of the play area"},
      {981, "full width and tall"},
  };
  struct Window {
    tn::Vec2 size;
    const char* name;
  };
  const Window windows[] = {{{1080, 1920}, "9:16"}, {{1440, 1920}, "3:4"}};
  for (const Window& w : windows)
    for (const Level& l : levels)
      for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::string(w.name) + ", level " + std::to_string(l.number) + " (" + l.why + "), seed " +
                     std::to_string(seed));
        engine.device().SetScreenSize(w.size);
        engine.random().Seed(seed);
        ASSERT_TRUE(BuildShipped(l.number));
        const tn::Rect screen = Screen();
        const tn::Transform& bar = board->slotBG->transform();
        const float barTop = bar.position().y + TileSprites::SLOT_BAR_HEIGHT / 2 * bar.lossyScale().y;
        std::map<int, tn::Rect> start = FloorBounds();
        ASSERT_EQ(start.size(), board->listFloors.size());
        for (const auto& [floor, r] : start)
          EXPECT_FALSE(r.Intersects(screen)) << "floor " << floor << " starts on the screen: x " << r.minX << ".."
                                             << r.maxX << " y " << r.minY << ".." << r.maxY;
        // Every frame of the way in, and the moment it lands.
        const int frames = static_cast<int>((board->HandOverDelay() + 0.1) * 60);
        for (int f = 0; f <= frames; ++f) {
          for (const auto& [floor, r] : FloorBounds()) {
            EXPECT_GE(r.minY, barTop) << "floor " << floor << " at frame " << f << " reaches down to y " << r.minY
                                      << ", the bar's top is at " << barTop;
            if (HasFailure()) return;
          }
          // Shaded from the start exactly where it will rest covered.
          if (f == 0 || f == frames) {
            for (ItemTile* t : board->TilesOnBoard())
              EXPECT_EQ(t->shadowShown(), board->model->IsCovered(t->indexShowTile)) << "tile " << t->indexShowTile << ", frame " << f;
          }
          // No stall: some half a second in, every floor is opaque, and on screen by the
          // time it lands.
          if (f == 33) {
            for (ItemTile* t : board->TilesOnBoard()) EXPECT_GE(t->bg->color.a, 0.9f) << "floor " << t->floorIndex;
          }
          if (f == frames) {
            for (const auto& [floor, r] : FloorBounds())
              EXPECT_TRUE(r.minX >= screen.minX && r.maxX <= screen.maxX && r.maxY <= screen.maxY) << "floor " << floor;
          }
          Frames(1);
        }
        // Still an entrance: every floor travels a good way, and lands on its cells.
        for (const auto& [floor, r] : FloorBounds()) {
          const tn::Vec2 moved = start[floor].Center() - r.Center();
          EXPECT_GE(std::max(std::abs(moved.x), std::abs(moved.y)), 1.0f) << "floor " << floor;
        }
        for (ItemTile* t : board->TilesOnBoard()) {
          EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
          EXPECT_NEAR(t->transform().localPosition().x, t->RestPosition().x, 1e-4f);
          EXPECT_NEAR(t->transform().localPosition().y, t->RestPosition().y, 1e-4f);
        }
        tn::GameObject::Destroy(board->gameObject());
        Frames(1);
      }
}

}  // namespace
