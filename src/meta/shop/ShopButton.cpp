/*
 * Sets a button's interactability and tints its face to match; a null button is ignored, and one
 * without an Image only changes interactability.
 */
#include "meta/shop/ShopButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "shell/kit/Widget.h"

namespace ShopButton {

void SetOffered(tn::GameObject* button, bool on) {
  if (!button) return;
  Widget::SetInteractable(button, on);
  if (auto* face = button->GetComponent<tn::Image>()) face->color = on ? tn::Color{1, 1, 1, 1} : tn::Color{0.55f, 0.55f, 0.55f, 1};
}

}  // namespace ShopButton
