/*
 * Claims a folder by a non-blocking flock, keeping the descriptor open only on success.
 */
#include "platform/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/prefs/DataDir.h"

namespace tn {

StoreLock::StoreLock(const std::string& dir) {
  // A new data folder is the user's alone.
  MakePrivateDirs(dir);
  // Close-on-exec keeps launched programs from inheriting the lock.
  fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  // errno is read before close can overwrite it.
  state_ = errno == EWOULDBLOCK ? State::InUse : State::Unlockable;
  close(fd_);
  fd_ = -1;
}

StoreLock::~StoreLock() {
  // Closing drops the lock.
  if (fd_ >= 0) close(fd_);
}

}  // namespace tn
