/*
 * Walks the active children downwards with a running offset: at the default gaps, heights 100 and
 * 50 land at -20 and -140, content 210.
 */
#include "meta/shop/ShopListLayout.h"

#include "platform/GameObject.h"

void ShopListLayout::Relayout() {
  float y = paddingTop;
  bool any = false;
  for (tn::GameObject* child : gameObject()->children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    tn::RectLayout& r = child->transform().rect();
    if (any) y += spacing;
    r.anchoredPosition.y = -y;
    y += r.sizeDelta.y;
    any = true;
  }
  transform().rect().sizeDelta.y = y + paddingBottom;
}
