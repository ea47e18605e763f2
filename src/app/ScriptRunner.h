#pragma once
#include <vector>

#include "app/Script.h"

class FrameRunner;
namespace tn {
class Engine;
class SdlBackend;
}  // namespace tn

// Plays a script through the real input path: pointer and key events go into the
// backend's event queue and reach the game on the next frame like SDL's own.
class ScriptRunner {
 public:
  ScriptRunner(FrameRunner& frames, tn::Engine& engine, tn::SdlBackend& backend)
      : frames_(frames), engine_(engine), backend_(backend) {}
  // Runs the commands until they end or the run is over; false when a dump or a
  // screenshot could not be written.
  bool Run(const std::vector<ScriptCommand>& commands);

 private:
  // Runs one command; false when it failed.
  bool Run(const ScriptCommand& c);

  FrameRunner& frames_;
  tn::Engine& engine_;
  tn::SdlBackend& backend_;
};
