/*
 * Maps a shop item to its picture and to its label prefab's name.
 */
#include "scenes/common/ShopItemArt.h"

namespace ShopItemArt {

const char* Icon(Config::SHOPITEM type) {
  switch (type) {
    case Config::SHOPITEM::UNDO: return "Sprite/ui/undo";
    case Config::SHOPITEM::SUGGEST: return "Sprite/ui/suggest";
    case Config::SHOPITEM::SHUFFLE: return "Sprite/ui/shuffle";
    // Coins share the return below with any value outside the enum.
    case Config::SHOPITEM::COIN: break;
  }
  return "Sprite/ui/coin";
}

std::string Prefab(const std::string& kind, Config::SHOPITEM type) {
  // Indexed by the enum's value, so the order must match SHOPITEM, and a new item needs an entry
  // here.
  static const char* names[] = {"COIN", "UNDO", "SUGGEST", "SHUFFLE"};
  return kind + names[static_cast<int>(type)];
}

}  // namespace ShopItemArt
