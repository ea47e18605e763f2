#pragma once

namespace tn {
class GameObject;
}

// The look of a shop entry's button that may be spent for the day.
namespace ShopButton {

// Makes the kit button interactable or not, and greys its face while it is off, so a
// spent offer reads as spent.
void SetOffered(tn::GameObject* button, bool on);

}  // namespace ShopButton
