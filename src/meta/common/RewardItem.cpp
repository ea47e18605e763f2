/*
 * Prepares a reward label in a hidden state, then reveals it: InitSpinItem comes first, ShowView
 * later.
 */
#include "meta/common/RewardItem.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/KwUIView.h"

void RewardItem::InitSpinItem(const ConfigItemShopData& data) {
  configItemShopData = data;
  if (txtCountItem) txtCountItem->text = "+" + std::to_string(data.countItem);
  if (view) view->gameObject()->SetActive(false);
}

void RewardItem::ShowView() {
  if (!view) return;
  // InitSpinItem switched this object off, so it is activated before its animation is asked for.
  view->gameObject()->SetActive(true);
  view->ShowView();
}
