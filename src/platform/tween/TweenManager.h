#pragma once

namespace tn {

// Placeholder until the tween system lands.
class TweenManager {
 public:
  static TweenManager* Current() { return current_; }
  static void SetCurrent(TweenManager* m) { current_ = m; }
  void Update(float dt, float unscaledDt) {}
  int KillTarget(const void* target, bool complete = false) { return 0; }

 private:
  static inline TweenManager* current_ = nullptr;
};

}  // namespace tn
