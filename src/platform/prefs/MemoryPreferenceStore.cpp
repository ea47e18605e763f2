/*
 * Keeps typed preferences in a sorted map whose values carry their own type. The getters share one
 * lookup that yields a pointer or null, and null becomes the caller's default. Setters and
 * deletions mark the store as written, which WritesLost reads, and forget the key's mismatch
 * report so a later wrong read is told again.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include <cstdio>

#include "platform/prefs/PrefText.h"

namespace tn {

namespace {

PreferenceStore::Type TypeOf(const std::variant<int, float, std::string>& v) {
  // The variant's alternatives must keep the order of the Type enum: a float has index 1, which is
  // Type::Float.
  return static_cast<PreferenceStore::Type>(v.index());
}

}  // namespace

template <typename T>
const T* MemoryPreferenceStore::Find(const std::string& key, Type wanted) {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  if (const T* v = std::get_if<T>(&it->second)) return v;
  // The insert succeeds once per key, so repeated reads as the wrong type print one line.
  if (reported_.insert(key).second) {
    std::fprintf(stderr, "tilenest: preference \"%s\" holds a %s, read as %s; using the default\n",
                 key.c_str(), TypeName(TypeOf(it->second)), TypeName(wanted));
  }
  return nullptr;
}

int MemoryPreferenceStore::GetInt(const std::string& key, int def) {
  const int* v = Find<int>(key, Type::Int);
  return v ? *v : def;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float def) {
  const float* v = Find<float>(key, Type::Float);
  return v ? *v : def;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& def) {
  const std::string* v = Find<std::string>(key, Type::String);
  return v ? *v : def;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
  written_ = true;
  // Assigning also switches the held type: a key that held a string now reads as an int.
  values_[key] = value;
  reported_.erase(key);
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
  written_ = true;
  values_[key] = value;
  reported_.erase(key);
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  written_ = true;
  values_[key] = value;
  reported_.erase(key);
}

bool MemoryPreferenceStore::HasKey(const std::string& key) { return values_.count(key) > 0; }

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
  // Counts as a write even when the key is absent.
  written_ = true;
  values_.erase(key);
  reported_.erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
  written_ = true;
  values_.clear();
  reported_.clear();
}

std::vector<PreferenceStore::Entry> MemoryPreferenceStore::List() {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Entry e{key, TypeOf(value), {}};
    // Exactly one of these three matches, so value is filled once.
    if (const int* i = std::get_if<int>(&value)) e.value = std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) e.value = FloatToText(*f);
    if (const std::string* s = std::get_if<std::string>(&value)) e.value = *s;
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace tn
