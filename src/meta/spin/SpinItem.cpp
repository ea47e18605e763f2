/*
 * Keeps a wheel slot's prize and writes its amount, 3 as "+3".
 */
#include "meta/spin/SpinItem.h"

#include <string>

#include "platform/ui/Text.h"

void SpinItem::InitSpinItem(const ConfigItemShopData& data) {
  configItemShopData = data;
  if (txtCountItem) txtCountItem->text = "+" + std::to_string(data.countItem);
}
