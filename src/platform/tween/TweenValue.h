#pragma once

#include "platform/Math.h"

namespace tn {

// Up to four floats: the common form of every tweened value (float, Vec2, Vec3, Color),
// so one code path interpolates them all.
struct TweenValue {
  float v[4] = {0, 0, 0, 0};

  static TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
  static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
  static TweenValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
  static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }

  template <class T>
  T As() const;

  // How many of the four floats a value type uses.
  template <class T>
  static constexpr int Dims() {
    if constexpr (sizeof(T) == sizeof(float)) return 1;
    else return static_cast<int>(sizeof(T) / sizeof(float));
  }
};

template <>
inline float TweenValue::As<float>() const { return v[0]; }
template <>
inline Vec2 TweenValue::As<Vec2>() const { return {v[0], v[1]}; }
template <>
inline Vec3 TweenValue::As<Vec3>() const { return {v[0], v[1], v[2]}; }
template <>
inline Color TweenValue::As<Color>() const { return {v[0], v[1], v[2], v[3]}; }

}  // namespace tn
