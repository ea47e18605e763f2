/*
 * Builds a whole room from data. AtticDef fills a RoomDef on its first call and returns that same
 * object afterwards, and AtticLinks does likewise for three instance lookups. Each class hands one
 * or both to its base constructor, so the behaviour comes from the bases. The definition in turn
 * names the classes, so both functions are declared ahead of them and defined below, where the
 * class types are complete.
 */
#pragma once
// A fourth room that exists only in the tests: its definition, its three named classes
// and its layout, drawn with pictures borrowed from the guest room. Adding it touches
// nothing outside this file, which is the point.
#include <iterator>

#include "room/core/RoomClasses.h"
#include "room/core/RoomController.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomDraggable.h"
#include "room/core/RoomLinks.h"
#include "room/core/UnlockController.h"
#include "platform/ResetRegistry.h"

const RoomDef& AtticDef();
const RoomLinks& AtticLinks();

class Attic_Manager : public RoomController {
 public:
  static inline Attic_Manager* instance = nullptr;
  Attic_Manager() : RoomController(AtticDef(), AtticLinks()) {}

 protected:
  // The base cannot name a subclass's static pointer, so each of the three classes passes its own
  // to the shared helper.
  void SetInstance(bool on) override { SetStaticInstance<Attic_Manager>(instance, this, on); }
};

class AtticUnlock : public UnlockController {
 public:
  static inline AtticUnlock* instance = nullptr;
  AtticUnlock() : UnlockController(AtticDef(), AtticLinks()) {}

 protected:
  void SetInstance(bool on) override { SetStaticInstance<AtticUnlock>(instance, this, on); }
};

class drag_attic : public RoomDraggable {
 public:
  static inline drag_attic* instance = nullptr;
  drag_attic() : RoomDraggable(AtticLinks()) {}

 protected:
  void SetInstance(bool on) override { SetStaticInstance<drag_attic>(instance, this, on); }
};

TN_RESET_INSTANCE(Attic_Manager);
TN_RESET_INSTANCE(AtticUnlock);
TN_RESET_INSTANCE(drag_attic);

inline const RoomLinks& AtticLinks() {
  // The lookups read the pointers when called, not when this table is built, so a table made once
  // still finds the current objects after a scene reload.
  static const RoomLinks links{
      []() -> RoomController* { return Attic_Manager::instance; },
      []() -> UnlockController* { return AtticUnlock::instance; },
      []() -> RoomDraggable* { return drag_attic::instance; },
  };
  return links;
}

// Wall and floor must meet without a gap: 1.55 - 6.6 / 2 and -4.925 + 6.35 / 2 are both -1.75.
inline constexpr tn::RoomPiece kAtticPieces[] = {
    // name          folder                              x      y       w     h     order looks
    {"ShellBack", "Sprite/room/guest/shell_back", 0.0f, -1.35f, 19.2f, 13.5f, 0, 0},
    {"wall", "Sprite/room/guest/wall", 0.0f, 1.55f, 19.2f, 6.6f, 10, 2},
    {"floor", "Sprite/room/guest/floor", 0.0f, -4.925f, 19.2f, 6.35f, 20, 2},
    {"ShellFront", "Sprite/room/guest/shell_front", 0.0f, -1.35f, 19.2f, 13.5f, 30, 0},
    {"dirtyWall", "Sprite/room/guest/dirty", 0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"cleanWall", "Sprite/room/guest/clean", 0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"trunk", "Sprite/room/guest/sofa", 1.0f, -1.54f, 6.0f, 3.125f, 64, 2},
};

inline const RoomDef& AtticDef() {
  static const RoomDef def = [] {
    using P = RoomPresentation;
    RoomDef d;
    d.scene = "6.Attic";
    d.sceneNumber = 6;
    d.classes = RoomClassesOf<Attic_Manager, AtticUnlock, drag_attic>();
    d.cardObject = "Attic";
    d.cardTitle = "Attic";
    // The kitchen has 12 items, so this is the done key of its last task.
    d.lockKey = "KitchenTask12";
    d.lockText = "Finish the Kitchen";
    d.coinSpots = {{-8.3f, -4.6f}};
    d.taskKey = "TaskNo3";
    d.selectedKey = "btnSelectedNo3";
    d.folder = "Sprite/room/guest";
    d.cleaningTarget = {-3.0f, 1.0f};
    d.pieces.assign(std::begin(kAtticPieces), std::end(kAtticPieces));
    d.AddItems({
        {"wall", "wallSprites", "wallNumber", "WallPressed", "WallA", "WallANo", P::Plain, tn::Vec2{3.0f, 2.0f}, {}},
        {"floor", "floorSprites", "floorNumber", "floorPressed", "FloorA", "FloorANo", P::Camera,
         tn::Vec2{3.0f, -3.4f}, tn::Vec2{6.6f, -3.0f}},
        {"trunk", "trunkSprites", "trunkNumber", "trunkPressed", "TrunkA", "TrunkANo", P::CameraThenPop, {}, {}},
    });
    // Cleaning comes first, then one price per item in order: 10 + 20 + 30 + 40 = 100 coins for
    // the room.
    d.prices = {10, 20, 30, 40};
    // Runs after AddItems because N() counts the items: three items give AtticTask0 to AtticTask3.
    for (int c = 0; c <= d.N(); ++c) d.doneKeys.push_back("AtticTask" + std::to_string(c));
    return d;
  }();
  return def;
}
