#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tn {

class GameObject;
class Transform;
class BoxCollider2D;
class UiComponent;

// The per-frame operations the engine calls only on components whose type has its own.
enum class Callback : uint8_t { Start, Update, LateUpdate, OnGUI, OnApplicationPause, Count };
constexpr uint8_t CallbackBit(Callback c) { return static_cast<uint8_t>(1u << static_cast<unsigned>(c)); }
constexpr uint8_t kEveryCallback = (1u << static_cast<unsigned>(Callback::Count)) - 1;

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

  // Whether this component's type has its own version of that operation (unknown
  // types count as having every one).
  bool HasCallback(Callback c) const { return (callbacks_ & CallbackBit(c)) != 0; }

  LifeToken Life() const { return life_; }
  // This component as a UI part (marked when it is made), or null: the UI walks find
  // their parts without a cast.
  UiComponent* uiPart() const { return ui_; }

 private:
  friend class UiComponent;
  friend class GameObject;
  friend class Engine;
  friend class ComponentLists;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered without a matching OnDisable
  bool destroyed_ = false;
  uint8_t callbacks_ = kEveryCallback;
  // Place in each of the engine's lists (ComponentLists), or kNoSlot.
  static constexpr uint32_t kNoSlot = ~uint32_t(0);
  std::array<uint32_t, static_cast<size_t>(Callback::Count) + 1> slots_;
  UiComponent* ui_ = nullptr;
  LifeToken life_;
  std::unordered_map<std::string, std::function<void(int)>> operations_;
};

// Which per-frame operations T has its own of, worked out from its type: a member
// pointer to an operation T does not override names Component as its class. A member
// that cannot be looked at (private, overloaded) counts as its own.
template <class T, class = void>
struct OwnsStart : std::true_type {};
template <class T>
struct OwnsStart<T, std::enable_if_t<std::is_same_v<decltype(&T::Start), void (Component::*)()>>> : std::false_type {};
template <class T, class = void>
struct OwnsUpdate : std::true_type {};
template <class T>
struct OwnsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::false_type {};
template <class T, class = void>
struct OwnsLateUpdate : std::true_type {};
template <class T>
struct OwnsLateUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
    : std::false_type {};
template <class T, class = void>
struct OwnsOnGUI : std::true_type {};
template <class T>
struct OwnsOnGUI<T, std::enable_if_t<std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>>> : std::false_type {};
template <class T, class = void>
struct OwnsOnApplicationPause : std::true_type {};
template <class T>
struct OwnsOnApplicationPause<
    T, std::enable_if_t<std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>>>
    : std::false_type {};

template <class T>
constexpr uint8_t CallbacksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return (OwnsStart<T>::value ? CallbackBit(Callback::Start) : 0) |
         (OwnsUpdate<T>::value ? CallbackBit(Callback::Update) : 0) |
         (OwnsLateUpdate<T>::value ? CallbackBit(Callback::LateUpdate) : 0) |
         (OwnsOnGUI<T>::value ? CallbackBit(Callback::OnGUI) : 0) |
         (OwnsOnApplicationPause<T>::value ? CallbackBit(Callback::OnApplicationPause) : 0);
}

}  // namespace tn
