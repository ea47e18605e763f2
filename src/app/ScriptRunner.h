#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/Input.h"

class FrameRunner;
namespace tn {
class Engine;
class SdlBackend;
}  // namespace tn

// Plays a script through the window's input path: pointer and key events go into the
// backend's queue as mouse and key events in window units, pass the input mapping and
// reach the game on the next frame like SDL's own.
class ScriptRunner {
 public:
  ScriptRunner(FrameRunner& frames, tn::Engine& engine, tn::SdlBackend& backend)
      : frames_(frames), engine_(engine), backend_(backend) {}
  // What a run ended with, as the program's exit status.
  enum Status { kOk = 0, kWriteFailed = 1, kNoObject = 2 };
  // Runs the commands until they end or the run is over. A dump or a screenshot that
  // cannot be written makes the status kWriteFailed and the script goes on; an @path
  // that names no object stops it with kNoObject ("FILE:LINE: no object ..." on stderr).
  Status Run(const ScriptParse& script);

 private:
  // Runs one command.
  Status Run(const ScriptCommand& c);
  // The point of a target now; none (with the message) when its object is missing.
  std::optional<tn::Vec2> PointOf(const ScriptTarget& t, const ScriptCommand& c);
  // One pointer event at a point, then a frame.
  void Pointer(tn::InputEvent::Type type, tn::Vec2 at);

  FrameRunner& frames_;
  tn::Engine& engine_;
  tn::SdlBackend& backend_;
  std::string name_;
};
