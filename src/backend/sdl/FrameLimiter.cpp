/*
 * Paces frames against a due time that moves on by whole periods, so small sleep errors do not add
 * up. Wait and Measure share the last timestamp, so each returns the time since whichever of them
 * ran before.
 */
#include "backend/sdl/FrameLimiter.h"

#include <thread>

namespace tn {

void FrameLimiter::SetTargetFrameRate(int fps) {
  // The zero check lets the constructor's first call through, when fps_ already holds 60 but no
  // period is set.
  if (fps == fps_ && period_.count() != 0) return;
  fps_ = fps;
  period_ = fps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))
                    : Clock::duration::zero();
}

double FrameLimiter::Wait() {
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    due_ = now + period_;
    return 0;
  }
  if (period_.count() > 0) {
    if (now < due_) {
      std::this_thread::sleep_until(due_);
      now = Clock::now();
    }
    // More than a whole frame late: schedule from now rather than bursting.
    due_ = now - due_ > period_ ? now + period_ : due_ + period_;
  }
  double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return dt;
}

double FrameLimiter::Measure() {
  Clock::time_point now = Clock::now();
  double dt = started_ ? std::chrono::duration<double>(now - last_).count() : 0;
  started_ = true;
  last_ = now;
  return dt;
}

}  // namespace tn
