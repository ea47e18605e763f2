#pragma once
#include <string>
#include <vector>

// The files a run cannot start without: the pictures and sounds of the first screens.
// A folder that has the right sub-folders but not these files would show the loading
// screen for ever. (A missing or broken level is the level's fault, named when it is
// loaded; the rest of the game still runs.)
std::vector<std::string> MissingGameAssets(const std::string& root);
// The message that names what is missing (a few of them, and how many more).
std::string MissingAssetsMessage(const std::string& root, const std::vector<std::string>& missing);
