#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"

struct RoomDef;
class RoomController;
namespace tn {
class Image;
class SpriteRenderer;
class Text;
}  // namespace tn

// How a room shows its progress, on top of the task flow (which it never changes): the
// task bar ("k/N" and a bar), the next task's bubble pulsing, the worn old pieces giving
// way to the new ones with a squash and sparkles, the dirt swept away, coins flying
// from the counter to a paid task, the edit badges faint and out of the way, and the
// room's one celebration when its last task is ticked.
class RoomPresenter : public tn::Component {
 public:
  // The presenter of the room scene that is loaded.
  static inline RoomPresenter* instance = nullptr;

  // ---- Scene values ----
  tn::Ref<tn::Text> taskText;
  tn::Ref<tn::Image> taskFill;
  // The worn old piece of each item (by category - 1), null where it has none.
  std::vector<tn::Ref<tn::GameObject>> oldPieces;
  // The visible badge of each after-button (by category - 1).
  std::vector<tn::Ref<tn::SpriteRenderer>> badges;
  // The dirt's wipe: a filled picture of the dirty overlay, and the broom's sparkle line.
  tn::Ref<tn::Image> sweep;
  tn::Ref<tn::GameObject> sweepEdge;
  // Where paid coins come from and what they fly under (the HUD).
  tn::Ref<tn::GameObject> coinFrom, flightHost;
  // The mini-game pop-up's title: how many coins the task lacks.
  tn::Ref<tn::Text> needText;
  // The room's celebration, built when it is due.
  std::function<void()> celebrate;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The task bar's text, "k/N".
  std::string TaskBarText() const;
  // Whether the room has celebrated in this visit.
  bool Celebrated() const { return celebrated_; }
  // The category whose bubble pulses, -1 for none.
  int Pulsing() const { return pulsing_; }
  // Whether a badge may show: no grid, pop-up or panel is open.
  bool BadgesShown() const { return badgesShown_; }

  // A badge's pointer is over its item.
  void SetHovered(int g, bool on);

 private:
  RoomController* Room() const;
  void UpdateTaskBar();
  void UpdatePulse();
  void UpdatePieces();
  void UpdateBadges();
  void UpdateCoins();
  void UpdateSweep();
  void UpdateCelebration();
  void UpdateNeed();
  void UpdateGrids();
  bool AnythingOpen() const;

  int done_ = -1;
  int startDone_ = 0;
  int pulsing_ = -1;
  int coins_ = 0;
  bool dirty_ = true;
  bool celebrated_ = false;
  bool badgesShown_ = true;
  float sweepT_ = -1;
  float quiet_ = 0;  // seconds with nothing open and the camera at rest
  std::vector<float> scales_;  // each item's scale last frame
  std::vector<bool> squashed_;  // each item has landed once
  std::vector<bool> hovered_;
};

TN_RESET_INSTANCE(RoomPresenter);
