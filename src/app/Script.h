#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

// Where a pointer command acts: a point, or an object looked up by its snapshot path
// when the command runs (its `screen` point at that moment).
struct ScriptTarget {
  tn::Vec2 pos;      // logical pixels from the top left, when path is empty
  std::string path;  // "Board/Tile12" for "@Board/Tile12"
};

// One line of an input script.
struct ScriptCommand {
  enum class Op { Wait, Frames, Tap, Press, Move, Release, Drag, Key, Dump, Screenshot, Autoplay };
  Op op = Op::Wait;
  double seconds = 0;  // wait; how long a drag takes
  long frames = 0;     // frames
  ScriptTarget at;     // tap, press, move, release; where a drag starts
  ScriptTarget to;     // where a drag ends
  std::string key;     // key: "escape"
  std::string file;    // dump, screenshot
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string name;   // the script's name in messages (its file)
  std::string error;  // "FILE:LINE: what is wrong", empty when the script is good
};

// Reads a script: one command a line, "#" starts a comment (except inside a quoted
// @"path"), blank lines are skipped. `name` is used in error messages.
ScriptParse ParseScript(const std::string& text, const std::string& name);
// Reads a script file; a file that cannot be read is an error too.
ScriptParse LoadScript(const std::string& file);
// The name of every command a script may use ("wait", "tap", ...).
std::vector<std::string> ScriptCommandNames();
