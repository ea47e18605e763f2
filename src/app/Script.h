#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

// One line of an input script.
struct ScriptCommand {
  enum class Op { Wait, Frames, Tap, Press, Move, Release, Key, Dump, Screenshot };
  Op op = Op::Wait;
  double seconds = 0;  // wait
  long frames = 0;     // frames
  tn::Vec2 pos;        // tap, press, move, release: logical pixels from the top left
  std::string key;     // key: "escape"
  std::string file;    // dump, screenshot
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "FILE:LINE: what is wrong", empty when the script is good
};

// Reads a script: one command a line, "#" starts a comment, blank lines are skipped.
// `name` is used in error messages.
ScriptParse ParseScript(const std::string& text, const std::string& name);
// Reads a script file; a file that cannot be read is an error too.
ScriptParse LoadScript(const std::string& file);
