#pragma once
#include <memory>

#include "platform/Assert.h"

namespace tn {

// Marks an engine object alive; weak references watch it.
struct Life {};
using LifeToken = std::shared_ptr<Life>;

// A weak reference to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) {
      ptr_ = p;
      life_ = p->Life();
    }
  }
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.Raw()), life_(o.Token()) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  // Dereferencing a reference to a destroyed or absent object is a bug: test it first.
  T* operator->() const {
    T* p = get();
    TN_ASSERT(p, "null Ref dereferenced");
    return p;
  }
  T& operator*() const {
    T* p = get();
    TN_ASSERT(p, "null Ref dereferenced");
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  T* Raw() const { return ptr_; }
  std::weak_ptr<tn::Life> Token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<tn::Life> life_;
};

}  // namespace tn
