#pragma once
#include <string>

namespace tn {

// Where the game keeps its data when no --data-dir is given:
// $XDG_DATA_HOME/tilenest, else $HOME/.local/share/tilenest.
std::string DefaultDataDir();

}  // namespace tn
