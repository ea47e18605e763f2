#pragma once
#include "platform/Component.h"

// Stacks the active children of a scroll list's content from its top edge, so that
// entries revealed or hidden leave no holes, and sizes the content to fit them.
// Children and content are anchored at the top with their pivot on the top edge.
class ShopListLayout : public tn::Component {
 public:
  float spacing = 20;
  float paddingTop = 20;
  float paddingBottom = 20;

  void LateUpdate() override { Relayout(); }
  // Places the active children now.
  void Relayout();
};
