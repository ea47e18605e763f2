#pragma once
#include <string>

namespace tn {

// Where the game keeps its data when no --data-dir is given:
// $XDG_DATA_HOME/tilenest, else $HOME/.local/share/tilenest.
std::string DefaultDataDir();
// Where the game keeps state that is not progress (the window's size):
// $XDG_STATE_HOME/tilenest, else $HOME/.local/state/tilenest.
std::string DefaultStateDir();
// Creates dir and its missing parents, each new one readable by the user only (0700),
// as XDG asks of the folders a program makes for its files. Folders that are already
// there keep their permissions. Returns an error text, empty on success.
std::string MakePrivateDirs(const std::string& dir);

}  // namespace tn
