/*
 * Keeps factories by name and runs them on request, handing back whatever the factory returns.
 */
#include "platform/PrefabRegistry.h"

#include <cstdio>

namespace tn {

std::map<std::string, PrefabRegistry::Factory>& PrefabRegistry::Templates() {
  // Created on the first call, so registration does not depend on static initialisation order.
  static std::map<std::string, Factory> templates;
  return templates;
}

void PrefabRegistry::Register(const std::string& name, Factory factory) {
  Templates()[name] = std::move(factory);
}

bool PrefabRegistry::Has(const std::string& name) { return Templates().count(name) != 0; }

GameObject* PrefabRegistry::Instantiate(const std::string& name, GameObject* parent) {
  auto it = Templates().find(name);
  // An empty factory counts as missing here, though Has reports its name.
  if (it == Templates().end() || !it->second) {
    std::fprintf(stderr, "tilenest: no template named \"%s\"\n", name.c_str());
    return nullptr;
  }
  return it->second(parent);
}

}  // namespace tn
