#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomLinks.h"

namespace tn {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace tn
class UnlockController;

// The room controller: the room's scene data, its start-up from the store, the
// variant operations and the player's flow through the tasks (front buttons, ticks,
// re-editing, leaving). One implementation for every room, driven by its RoomDef;
// each room has a thin class of its own name and static instance.
class RoomController : public tn::Component {
 public:
  using ObjList = std::vector<tn::Ref<tn::GameObject>>;

  // The controller of the room scene that is loaded, whatever its room (snapshots).
  static inline RoomController* active = nullptr;

  const RoomDef& def;
  const RoomLinks links;

  // Scene data, by category (front buttons, pop-ups) or category - 1 (the rest).
  ObjList frontBtns, frontDragPoUps, grids, gridsSecond, objects, afterButton;
  tn::Ref<tn::ParticleEmitter> cloudParticles;
  tn::Ref<tn::GameObject> dirtyWall, cleanWall, lessText, miniGamePop;
  std::vector<tn::Ref<tn::ParticleEmitter>> hitPS;
  // Looks of each item (by category - 1), and the index field of each.
  std::vector<std::vector<std::string>> itemSprites;
  std::vector<int> itemNumbers;

  int btnSelectedNo = 0;
  tn::Ref<tn::GameObject> passObj;
  int gridNumber = 0;
  int randomMaterialIndex = 0;
  bool test = false;

  // The start-up: rebuilds the room from the store.
  void Start() override;
  void OnDestroy() override;

  // Chooses look k of the item of category c (the variant operations).
  void VariantPressed(int c, int k);
  // Opens the drag pop-up of category c.
  void FrontButtonsPressed(int c);
  // Confirms the look chosen after a payment; brings the next task.
  void TickButtonPressed();
  // Puts in play every task the stored counter has reached that is not yet.
  void CatchUp();
  // Opens the re-edit grid of item g (category g + 1).
  void DirectObjectsPressed(int g);
  // Closes the re-edit grid.
  void TickFromDirectTapped();
  // A random hit burst with the hit sound.
  void PlayParticle();
  // Leaves for the tile puzzle.
  void MiniGameButtonPressed();
  // Leaves for the room selection.
  void HomePressed();
  // Drops the entries of RemainingBtns already put in play, using the task counter of
  // the start-up.
  void Delay2();

  // Shows or hides the after-buttons of finished items for the current task counter.
  void AfterButtonRule(bool show);
  // The pop of a paid item: burst on it and scale up.
  void PopItem(int c);
  // Moves the main camera to a world Y; a running move ends first (firing its end).
  void MoveCamera(float y, float seconds, std::function<void()> done = {});
  // The task counter in the store (0 when absent).
  int TaskCount() const;
  int startTaskCount() const { return startT_; }
  // Whether a task group's done key reads 1.
  static bool Done(const tn::GameObject* group);
  // Shows or hides every group in play that is not done.
  void ShowUndoneGroups(bool on);
  // The item object of category c (1..N), or null.
  tn::GameObject* ItemObject(int c) const;
  // The task group of category c (0..N): its drag pop-up's parent, or null.
  tn::GameObject* TaskGroup(int c) const;
  bool leaving() const { return leaving_; }

 protected:
  RoomController(const RoomDef& def, const RoomLinks& links);
  virtual void SetInstance(bool on) = 0;

 private:
  // Whether a look strip is up on the screen (a strip below it takes no taps).
  bool StripUp(const tn::GameObject* grid) const;
  UnlockController* unlock() const;
  void ApplyStoredLooks();
  void ShowPlaced(int taskCount, size_t lockCount);

  int startT_ = 0;
  bool trimmed_ = false;
  bool leaving_ = false;
};

TN_RESET_WITH(RoomController_active, [] { RoomController::active = nullptr; });
