#pragma once

namespace tn {

// How a looping tween starts its next cycle: from the start again, back and forth, or
// adding each cycle's change on top of the last.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace tn
