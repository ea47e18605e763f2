#pragma once
#include <cstdint>
#include <functional>

namespace tn {

// Storage slot number meaning "no tween".
constexpr uint32_t kNoTween = 0xffffffffu;

// One entry of a sequence: a nested tween or a callback at a time of the sequence.
struct SequenceItem {
  double at = 0;
  uint32_t child = kNoTween;  // kNoTween for a callback
  std::function<void()> callback;
};

}  // namespace tn
