#pragma once
#include "shell/Config.h"

// One grantable or purchasable item: a spin prize, chest reward, shop entry or offer.
struct ConfigItemShopData {
  Config::SHOPITEM shopItemType = Config::SHOPITEM::COIN;
  int countItem = 0;  // coins or boosters granted
  int price = 0;      // coin price charged by whoever sells it
};
