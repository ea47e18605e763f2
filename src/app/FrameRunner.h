#pragma once
#include <cstdint>
#include <optional>

namespace tn {
class Engine;
class SdlBackend;
}  // namespace tn

// Runs the engine one frame at a time and knows when the run is over: the player
// or the game asked to quit, or the --frames/--seconds limit is reached.
class FrameRunner {
 public:
  FrameRunner(tn::Engine& engine, tn::SdlBackend& backend, std::optional<int64_t> frames,
              std::optional<double> seconds);
  // Runs one frame unless the run is over; returns whether it ran.
  bool Step();
  bool over() const;
  int64_t framesRun() const { return frames_; }

 private:
  tn::Engine& engine_;
  tn::SdlBackend& backend_;
  std::optional<int64_t> maxFrames_;
  std::optional<double> maxSeconds_;
  int64_t frames_ = 0;
};
