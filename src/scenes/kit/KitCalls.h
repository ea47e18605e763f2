#pragma once
#include <functional>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "shell/KwUIButton.h"
#include "shell/kit/Widget.h"

namespace Kit {

// Wires a kit button, once, to a typed call on the component that answers it:
//   Calls(btnClose, *popup, [](ShopPopup2& s) { s.TouchClose(); });
// (a member function, &ShopPopup2::TouchClose, does as well).
// Every scene builder wires its buttons this way. The call is skipped once the
// component is gone, so nothing has to unsubscribe.
template <class T, class F>
tn::GameObject* Calls(tn::GameObject* button, T& target, F call) {
  tn::Ref<T> keep(&target);
  Widget::OnClick(button, [keep, call = std::move(call)] {
    if (T* t = keep.get()) std::invoke(call, *t);
  });
  return button;
}

template <class T, class F>
tn::GameObject* Calls(const tn::Ref<tn::GameObject>& button, T& target, F call) {
  return Calls(button.get(), target, std::move(call));
}

// The same for the moment a press on the button begins (a button that reacts before
// its click has finished).
template <class T, class F>
tn::GameObject* CallsAtPress(const tn::Ref<tn::GameObject>& button, T& target, F call) {
  tn::Ref<T> keep(&target);
  if (KwUIButton* b = button ? button->GetComponent<KwUIButton>() : nullptr)
    b->OnPointerClickCallBack_Start.Subscribe([keep, call = std::move(call)] {
      if (T* t = keep.get()) std::invoke(call, *t);
    });
  return button.get();
}

}  // namespace Kit
