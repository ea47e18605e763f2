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

// The fruit theme draws colour emoji glyphs; each file holds one glyph.
static bool WriteFruits(const std::string& dir) {
  // The position sets the file name: entry 0 goes to 1.emoji and entry 19 to 20.emoji. Reordering
  // the list changes which fruit a number stands for.
  static const char* glyphs[20] = {"🍎", "🍌", "🍇", "🍓", "🍒", "🫐", "🍍", "🥝", "🍉", "🍋",
                                   "🍊", "🍐", "🥥", "🥑", "🍆", "🥕", "🌽", "🍄", "🥨", "🧁"};
  std::filesystem::create_directories(dir + "/Sprite/fruits");
  bool ok = true;
  for (int i = 0; i < 20; ++i) {
    std::ofstream out(dir + "/Sprite/fruits/" + std::to_string(i + 1) + ".emoji", std::ios::binary);
    out << glyphs[i];
    // A stream that failed to open also tests false here, so one bad file fails the run while the
    // loop still tries the others.
    ok &= static_cast<bool>(out);
  }
  return ok;
}

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : TN_SOURCE_ASSETS;
  // A leading dash is taken as a mistyped option, not as a folder to create.
  if (argc > 2 || dir.empty() || dir[0] == '-') {
    std::fprintf(stderr, "usage: artgen [ASSETS_DIR]\n");
    return 2;
  }
  bool ok = WriteFruits(dir);
  // The &= does not short-circuit, so each later writer still runs after one has failed.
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
