#pragma once
// Broken on purpose: a handle nobody resets.
class Forgotten {
 public:
  static inline Forgotten* instance = nullptr;
};
