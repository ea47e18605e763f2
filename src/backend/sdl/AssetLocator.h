#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tn {

// Maps a resource path ("Sprite/fruits/7", "Sound/click") to a file name.
using FileLookup = std::function<std::optional<std::string>(const std::string& path)>;

// The lookup the desktop backend uses on its own: files under $TILENEST_ASSETS or the
// source tree's assets folder, with the known picture and sound extensions.
FileLookup DefaultAssetLookup();

}  // namespace tn
