#pragma once
#include <string>
#include <vector>

// The program: the `prefs` subcommand, or a run of the game as the command line
// asks. Returns the exit status: 0 done, 1 a failure at run time, 2 a bad command
// line or script.
int RunApp(const std::vector<std::string>& args);
