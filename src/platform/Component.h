#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tn {

class GameObject;
class Transform;
class BoxCollider2D;
class UiComponent;

// Base of every scene component. The engine calls the lifecycle hooks in the order
// Awake, OnEnable, Start (once, before the first Update), Update, LateUpdate,
// OnDisable, OnDestroy.
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  Transform& transform() const;
  const std::string& name() const;

  // Whether this component runs; disabling calls OnDisable.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  // The program lost the player (paused = true: minimised, out of focus) or has them back.
  virtual void OnApplicationPause(bool paused) {}
  // Immediate-mode drawing pass of the frame (full-screen textures and the like).
  virtual void OnGUI() {}

  // Pointer over this object's collider (world objects).
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  // Pointer over this object's UI rect.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  virtual void OnPointerDrag() {}
  // True for components a player can see switched off (collider buttons): the
  // snapshot lists their enabled flag.
  virtual bool ReportsEnabled() const { return false; }
  // True for components that take UI pointer events (buttons, sliders, scroll views);
  // a UI press goes to the nearest object upward that has one.
  virtual bool HandlesPointer() const { return false; }
  // Trigger overlaps of this object's collider.
  virtual void OnTriggerEnter2D(BoxCollider2D& other) {}
  virtual void OnTriggerExit2D(BoxCollider2D& other) {}

  // Runs a routine owned by this component; it stops when the object is
  // deactivated or destroyed.
  void StartRoutine(Routine routine);
  // Stops every routine this component runs.
  void StopAllRoutines();

  // Calls an operation of this component by name after a delay of game time.
  void Invoke(const std::string& operation, float delay);
  // Calls a function after a delay of game time, owned by this component.
  void Invoke(std::function<void()> fn, float delay);
  // Whether a delayed call of that operation is pending.
  bool IsInvoking(const std::string& operation) const;
  // Cancels pending delayed calls of that operation (all of them for "").
  void CancelInvoke(const std::string& operation = "");

  // Makes an operation callable by name (scene buttons, SendMessage, Invoke).
  void Bind(const std::string& operation, std::function<void(int)> fn);
  void Bind(const std::string& operation, std::function<void()> fn);
  // Calls a bound operation; false when this component has none of that name.
  bool Call(const std::string& operation, int arg = 0);
  bool HasOperation(const std::string& operation) const;
  // The bound operation of that name, to be called directly; empty when none.
  std::function<void(int)> Operation(const std::string& operation) const;

  LifeToken Life() const { return life_; }
  // This component as a UI part (marked when it is made), or null: the UI walks find
  // their parts without a cast.
  UiComponent* uiPart() const { return ui_; }

 private:
  friend class UiComponent;
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered without a matching OnDisable
  bool destroyed_ = false;
  size_t slot_ = static_cast<size_t>(-1);  // place in the engine's registry
  UiComponent* ui_ = nullptr;
  LifeToken life_;
  std::unordered_map<std::string, std::function<void(int)>> operations_;
};

}  // namespace tn
