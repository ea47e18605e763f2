/*
 * Looks up a fixed list of asset paths under one root and words a one-line message from those not
 * found, so that the run can end before the preference store or the window is opened.
 */
#include "app/AssetCheck.h"

#include "platform/Resources.h"

std::vector<std::string> MissingGameAssets(const std::string& root) {
  static const char* const kNeeded[] = {
      "Sprite/bg/loading", "Sprite/bg/menu", "Sprite/bg/play", "Sprite/tile/bg",
      "Sprite/ui/panel", "Sprite/ui/btn_green", "Sound/click2",
  };
  tn::Resources res;
  res.SetRoot(root);
  std::vector<std::string> missing;
  for (const char* path : kNeeded)
    if (!res.FindFile(path)) missing.push_back(path);
  return missing;
}

std::string MissingAssetsMessage(const std::string& root, const std::vector<std::string>& missing) {
  // With six files missing, four are named and the text ends in "(and 2 more)".
  constexpr size_t kNamed = 4;
  std::string text = "the assets folder " + root + " lacks files the game needs:";
  for (size_t i = 0; i < missing.size() && i < kNamed; ++i) text += " " + missing[i];
  if (missing.size() > kNamed) text += " (and " + std::to_string(missing.size() - kNamed) + " more)";
  return text;
}
