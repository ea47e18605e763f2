#pragma once
#include <string>

#include "shell/Config.h"

// How the tile scenes show a shop item (coins or a booster): its picture and the
// prefab names of its labels.
namespace ShopItemArt {

// The picture of what a prize or reward grants.
const char* Icon(Config::SHOPITEM type);
// A label prefab's name: the kind ("Prefab/SpinItem_") and the item's upper-case name.
std::string Prefab(const std::string& kind, Config::SHOPITEM type);

}  // namespace ShopItemArt
