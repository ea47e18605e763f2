/*
 * Counts the frames and tests the limits before each one, so a limit of 0 runs nothing and a limit
 * of 3 lets the counts 0, 1 and 2 through.
 */
#include "app/FrameRunner.h"

#include "backend/sdl/SdlBackend.h"
#include "platform/Engine.h"

FrameRunner::FrameRunner(tn::Engine& engine, tn::SdlBackend& backend, std::optional<int64_t> frames,
                         std::optional<double> seconds)
    : engine_(engine), backend_(backend), maxFrames_(frames), maxSeconds_(seconds) {}

bool FrameRunner::over() const {
  if (engine_.device().quitRequested()) return true;
  if (maxFrames_ && frames_ >= *maxFrames_) return true;
  // A hair under, so 2 s at a 1/60 s step is exactly 120 frames.
  return maxSeconds_ && engine_.time().realtimeSinceStartup() >= *maxSeconds_ - 1e-9;
}

bool FrameRunner::Step() {
  if (over()) return false;
  // Read anew for each frame, so a rate the game changes holds from its next frame.
  backend_.SetTargetFrameRate(engine_.time().targetFrameRate());
  engine_.Frame();
  ++frames_;
  return true;
}
