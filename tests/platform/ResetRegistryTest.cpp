/*
 * Checks that registered resets run on ResetAll and on building an Engine, so static state from an
 * earlier engine does not leak into the next.
 */
#include "platform/ResetRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"

namespace {

int resets = 0;
struct Holder {
  static inline int* instance = nullptr;
};

TN_RESET_WITH(ResetRegistryTestCounter, [] { ++resets; });
TN_RESET_INSTANCE(Holder);

TEST(ResetRegistryTest, EveryRegisteredResetRunsAtEachEngineStart) {
  const std::vector<std::string> names = tn::ResetRegistry::Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Holder_instance"), names.end());

  int held = 3;
  Holder::instance = &held;
  const int before = resets;
  tn::ResetRegistry::ResetAll();
  EXPECT_EQ(resets, before + 1);
  EXPECT_EQ(Holder::instance, nullptr);

  // The pointer is set again so that the null below can only come from the Engine constructor.
  Holder::instance = &held;
  {
    tn::HeadlessBackend backend;
    tn::Engine engine(backend);
    EXPECT_EQ(resets, before + 2);
    EXPECT_EQ(Holder::instance, nullptr);
  }
}

}  // namespace
