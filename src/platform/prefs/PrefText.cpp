/*
 * Converts floats and type names to text and back; the reading direction gives nullopt for text it
 * does not accept.
 */
#include "platform/prefs/PrefText.h"

#include <charconv>
#include <cmath>

namespace tn {

std::string FloatToText(float value) {
  // to_chars without precision gives the shortest text that round-trips exactly.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminator, so res.ptr marks the end.
  return std::string(buf, res.ptr);
}

std::optional<float> TextToFloat(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto res = std::from_chars(text.data(), end, value);
  // Parsing stops at the first unusable character: "1.5x" yields 1.5 with res.ptr at the x, so the
  // end check rejects it. Empty or out-of-range text sets ec.
  if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
  return value;
}

const char* TypeName(PreferenceStore::Type type) {
  switch (type) {
    case PreferenceStore::Type::Int: return "int";
    case PreferenceStore::Type::Float: return "float";
    case PreferenceStore::Type::String: return "string";
  }
  return "?";
}

std::optional<PreferenceStore::Type> TypeFromName(const std::string& name) {
  if (name == "int") return PreferenceStore::Type::Int;
  if (name == "float") return PreferenceStore::Type::Float;
  if (name == "string") return PreferenceStore::Type::String;
  return std::nullopt;
}

}  // namespace tn
