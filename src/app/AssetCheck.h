#pragma once
#include <string>
#include <vector>

// The files a run cannot start without: the first level and the pictures and sounds of
// the first screens. A folder that has the right sub-folders but not these files would
// show the loading screen for ever.
std::vector<std::string> MissingGameAssets(const std::string& root);
// The message that names what is missing (a few of them, and how many more).
std::string MissingAssetsMessage(const std::string& root, const std::vector<std::string>& missing);
