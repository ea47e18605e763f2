// Writes every picture of the tile game under the assets folder.
// Usage: artgen [ASSETS_DIR]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppIconArt.h"
#include "BackgroundArt.h"
#include "DigitArt.h"
#include "GuestRoomArt.h"
#include "HandArt.h"
#include "IconArt.h"
#include "KitchenArt.h"
#include "RoomMenuArt.h"
#include "RoomUiArt.h"
#include "SpinArt.h"
#include "TileArt.h"
#include "UiArt.h"
#include "WashroomArt.h"

#ifndef TN_SOURCE_ASSETS
// This fallback applies only when the build does not define the macro. It is a relative path, so
// it depends on the folder the tool is started from.
#define TN_SOURCE_ASSETS "assets"
#endif

// Every tile theme draws colour emoji glyphs; each file holds one glyph. A set's twenty
// differ in colour or outline enough to tell apart at the smallest tile size (checked
// by the tile picture set test); the fruit set is the first chapter's and the tutorials'.
struct TileSet {
  const char* folder;
  const char* glyphs[20];
};
static const TileSet kTileSets[] = {
    {"fruits", {"🍎", "🍌", "🍇", "🍓", "🍒", "🫐", "🍍", "🥝", "🍉", "🍋",
                "🍊", "🍐", "🥥", "🥑", "🍆", "🥕", "🌽", "🍄", "🥨", "🧁"}},
    {"sweets", {"🍩", "🍪", "🍭", "🍬", "🍫", "🍒", "🎂", "🍦", "🍨", "🥧",
                "🍮", "🍯", "🥐", "🥠", "🍵", "🍡", "🍧", "🥤", "🧃", "🍼"}},
    {"garden", {"🌸", "🌻", "🌹", "🌷", "🌼", "🍀", "🌵", "🍁", "🌲", "🌴",
                "🪴", "🐝", "🐞", "🦋", "🐌", "🐛", "🌈", "🍂", "🐸", "🌾"}},
    {"ocean", {"🐙", "🦀", "🐠", "🐡", "🐬", "🐳", "🦈", "🦑", "🦐", "🦞",
               "🐚", "🐢", "🦭", "⚓", "🦩", "🐧", "🌊", "🏝", "🧜", "🦦"}},
    {"toys", {"⚽", "🏀", "🏈", "🪃", "🎾", "🛹", "🎳", "🎯", "🧸", "🪀",
              "🪁", "🎈", "🛼", "🎀", "🎨", "🎸", "🎺", "🥁", "🎮", "🧩"}},
    {"sky", {"☀️", "🌙", "⭐", "☁️", "⚡", "❄️", "🔥", "💧", "🌈", "☔",
             "🪐", "🚀", "🛸", "🌍", "☄️", "🌵", "🌪", "⛄", "🌋", "🎆"}},
    {"wheels", {"🚗", "🚕", "🚙", "🚌", "🚓", "🚑", "🚒", "🚜", "🏍", "🚲",
                "✈️", "🚁", "🚀", "⛵", "🚂", "🛴", "🚤", "🛵", "🚠", "🛶"}},
};

static bool WriteTileSets(const std::string& dir) {
  bool ok = true;
  for (const TileSet& set : kTileSets) {
    const std::string folder = dir + "/Sprite/" + set.folder;
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 20; ++i) {
      std::ofstream out(folder + "/" + std::to_string(i + 1) + ".emoji", std::ios::binary);
      out << set.glyphs[i];
      ok &= static_cast<bool>(out);
    }
  }
  return ok;
}

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : TN_SOURCE_ASSETS;
  if (argc > 2 || dir.empty() || dir[0] == '-') {
    std::fprintf(stderr, "usage: artgen [ASSETS_DIR]\n");
    return 2;
  }
  bool ok = WriteTileSets(dir);
  ok &= TileArt::Write(dir);
  ok &= IconArt::Write(dir);
  ok &= UiArt::Write(dir);
  ok &= DigitArt::Write(dir);
  ok &= HandArt::Write(dir);
  ok &= BackgroundArt::Write(dir);
  ok &= SpinArt::Write(dir);
  ok &= AppIconArt::Write(dir);
  ok &= GuestRoomArt::Write(dir);
  ok &= WashroomArt::Write(dir);
  ok &= KitchenArt::Write(dir);
  ok &= RoomUiArt::Write(dir);
  ok &= RoomMenuArt::Write(dir);
  if (!ok) {
    std::fprintf(stderr, "artgen: could not write every picture under %s\n", dir.c_str());
    return 1;
  }
  std::printf("artgen: pictures written under %s\n", dir.c_str());
  return 0;
}
