#pragma once
#include <map>
#include <optional>
#include <string>

namespace tn {

// Finds and loads assets by resource path ("DM_Level/Level12", "Sprite/fruits/7"): the
// path names a file under the assets root, with one of the known extensions.
class Resources {
 public:
  // Root found by FindAssetRoot: installed, $TILENEST_ASSETS, or the build tree.
  Resources();
  // Extensions tried in this order after the resource path.
  static constexpr const char* kExtensions[] = {".txt", ".svg",  ".png", ".emoji",
                                                ".wav", ".ogg", ".json"};

  // Points lookups at another assets folder; forgets everything cached.
  void SetRoot(std::string root);
  const std::string& root() const { return root_; }
  // Full file name for a resource path; nullopt when missing or when the path would
  // leave the root (".." or a leading "/").
  std::optional<std::string> FindFile(const std::string& path);
  // Contents of the resource's file, read once and kept.
  std::optional<std::string> LoadText(const std::string& path);

 private:
  std::string root_;
  std::map<std::string, std::optional<std::string>> found_;
  std::map<std::string, std::string> texts_;
};

}  // namespace tn
