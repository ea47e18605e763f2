#pragma once
#include <climits>

// Sums and differences of stored counts that stay inside int, whatever a hand-edited
// store holds.
namespace RoomMath {

inline int Add(int a, int b) {
  long long s = static_cast<long long>(a) + b;
  return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
}
inline int Sub(int a, int b) {
  long long s = static_cast<long long>(a) - b;
  return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
}

}  // namespace RoomMath
