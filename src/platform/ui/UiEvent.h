#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tn {

// A widget event (a button's click, a slider's change): operations bound by name on
// target components, as scene data wires them, then code listeners, in the order
// they were added.
template <class... Args>
class UiEvent {
 public:
  // Adds a code listener.
  void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
  // Drops the code listeners; the bound operations stay, as scene data set them.
  void RemoveAllListeners() { listeners_.clear(); }
  // Binds a call of a target component's operation by name with a fixed argument.
  void AddOperation(Component* target, std::string operation, int arg = 0) {
    operations_.push_back({Ref<Component>(target), std::move(operation), arg});
  }
  void RemoveAllOperations() { operations_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  int operationCount() const { return static_cast<int>(operations_.size()); }

  // Fires the event. Targets that are gone are skipped; a missing operation is
  // reported once on stderr.
  void Invoke(Args... args) {
    auto ops = operations_;  // a call may rewire the event
    auto fns = listeners_;
    for (auto& op : ops) {
      Component* c = op.target.get();
      if (!c) continue;
      if (!c->Call(op.operation, op.arg) && !op.reported) Report(op);
    }
    for (auto& fn : fns)
      if (fn) fn(args...);
  }

 private:
  struct Operation {
    Ref<Component> target;
    std::string operation;
    int arg = 0;
    bool reported = false;
  };
  void Report(const Operation& op);

  std::vector<Operation> operations_;
  std::vector<std::function<void(Args...)>> listeners_;
};

void ReportMissingOperation(const Component& target, const std::string& operation);

template <class... Args>
void UiEvent<Args...>::Report(const Operation& op) {
  for (auto& o : operations_)
    if (o.target == op.target && o.operation == op.operation && o.arg == op.arg) o.reported = true;
  ReportMissingOperation(*op.target.get(), op.operation);
}

}  // namespace tn
