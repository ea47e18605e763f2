#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetRegistry.h"
#include "platform/tween/Tween.h"

// The tile game's Rooms button tells the player the rooms are waiting: a dot while the
// balance pays the next task of an open room, and once ever, when the first room's
// cleaning first becomes affordable, a hand pointing at the button.
class RoomsDot : public tn::Component {
 public:
  // The dot of the running scene; set when its object is created.
  static inline RoomsDot* instance = nullptr;
  // Stored once the hand has pointed, so it never points again.
  static constexpr const char* kHandKey = "RoomsHandShown";

  // The dot (a child of the button, hidden while nothing is affordable).
  tn::Ref<tn::GameObject> dot;
  // Parent of the pointing hand, and where its fingertip points (in its units).
  tn::Ref<tn::GameObject> handParent;
  tn::Vec2 handAt{0, 0};
  // The room whose next task a balance pays (scene number, -1 for none), and whether
  // the balance pays the very first task, the first room's cleaning, still undone.
  std::function<int(int coins)> affordableRoom;
  std::function<bool(int coins)> firstTaskAffordable;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Whether the dot shows, and the room it stands for (scene number, -1 for none).
  bool Shown() const { return room_ >= 0; }
  int Room() const { return room_; }
  // Whether the hand points at the button now.
  bool Pointing() const { return static_cast<bool>(hand_); }
  // Holds the dot's and the hand's pulses still (while a popup covers the button), or
  // lets them go on.
  void Hold(bool held);

 private:
  void Refresh();
  int room_ = -1;
  int seenCoins_ = -1;
  tn::Ref<tn::GameObject> hand_;
  tn::Tween dotPulse_, handPulse_;
};

TN_RESET_INSTANCE(RoomsDot);
