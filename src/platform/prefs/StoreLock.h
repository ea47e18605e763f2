#pragma once
#include <string>

namespace tn {

// Claims a data folder for one game at a time: two games on one store would overwrite
// each other's progress. The claim is a lock on the folder itself, held while the object
// lives; the system drops it when the process ends, however it ends.
class StoreLock {
 public:
  enum class State {
    Held,       // this process has the folder
    InUse,      // another process has it
    Unlockable  // the folder cannot be opened: the store will say why
  };
  // Tries to claim dir (created as needed) without waiting.
  explicit StoreLock(const std::string& dir);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unlockable;
};

}  // namespace tn
