#pragma once
#include <cstdint>

namespace tn {

// What a tween plays: a value from start to end, a punch around the start value, or a
// sequence of nested tweens and callbacks.
enum class TweenKind : uint8_t { Value, Punch, Sequence };

}  // namespace tn
