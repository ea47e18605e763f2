#pragma once
#include <string>
#include <vector>

// `tilenest prefs [--data-dir DIR] list | get KEY | set KEY int|float|string VALUE |
// delete KEY | reset`: reads and edits the preference store. `args` are the words
// after "prefs". Returns the exit status: 0 done, 1 the store or key failed, 2 a bad
// command line.
int RunPrefsCommand(const std::vector<std::string>& args);
