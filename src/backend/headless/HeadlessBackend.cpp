/*
 * Moves queued input out in push order and keeps a copy of each presented list.
 */
#include "backend/headless/HeadlessBackend.h"

namespace tn {

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

void HeadlessBackend::Present(const DrawList& list) {
  last_ = list;
  ++presented_;
}

}  // namespace tn
