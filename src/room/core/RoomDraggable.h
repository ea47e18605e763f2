#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "room/core/RoomLinks.h"
#include "shell/Event.h"

// A task's draggable: follows the pointer from its drag pop-up, starts the payment
// when dropped on its target, and flies home otherwise. Its name is its category.
// One implementation for every room; each room has a thin class of its own name.
class RoomDraggable : public tn::Component {
 public:
  static constexpr float kHomeSpeed = 20;  // world units per second
  static constexpr int kDragLift = 50;     // sorting steps above the rest while dragged

  const RoomLinks links;

  tn::Ref<tn::GameObject> myMainObj;  // the drop target
  tn::Vec3 screenPoint{};
  tn::Vec3 offset{};
  tn::Vec3 Location{};
  bool positionSet = false;
  int mySortingOrdder = 0;
  // Sorting orders of the direct children that have a sprite, in child order.
  std::vector<int> childSortingInd;
  bool isCompleted = false;
  Event<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void Start() override;
  void OnDestroy() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // Snaps into the target after a payment already accepted before.
  void PlaceItem();
  // A refused payment: raises the price text and sends the draggable home.
  void Lesstextplus();
  // Puts the sorting orders back to their start values.
  void SortChanged();
  // The category in the object's name, or -1 when the name is not one.
  int Category() const;
  // Whether the flight home runs.
  bool flyingHome() const { return flying_; }

 protected:
  explicit RoomDraggable(const RoomLinks& links) : links(links) {}
  virtual void SetInstance(bool on) = 0;

 private:
  tn::Vec3 PointerWorld() const;
  void GoHome();
  void Lift(int by);
  bool flying_ = false;
};
