/*
 * Checks the assertion macro in both kinds of build: with TN_ASSERTS a broken condition ends the
 * process with its message, and without it the condition is not evaluated. A given build compiles
 * only one half of the tests.
 */
#include "platform/Assert.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace {

#if defined(TN_ASSERTS)

// The checked build stops at a broken engine invariant and says which.
TEST(AssertDeathTest, BrokenEngineInvariantsAbortWithTheirMessage) {
  // The threadsafe style runs the test binary again for each death check.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  tn::Ref<tn::GameObject> gone;
  EXPECT_DEATH(gone->name(), "invariant broken: null Ref dereferenced");
  EXPECT_DEATH((void)*gone, "null Ref dereferenced");
  tn::Routine empty;
  EXPECT_DEATH(empty.Wait(), "routine handle used empty");
  EXPECT_DEATH(TN_ASSERT(1 + 1 == 3, "arithmetic"), "AssertTest.cpp:[0-9]+: invariant broken: arithmetic \\(1 \\+ 1 == 3\\)");
}

TEST(AssertTest, AHeldInvariantCostsNothingButItsTest) {
  int checked = 0;
  TN_ASSERT(++checked == 1, "evaluated once");
  EXPECT_EQ(checked, 1);
}

#else

TEST(AssertTest, OutsideTheCheckedBuildTheConditionIsNotEvaluated) {
  int checked = 0;
  TN_ASSERT(++checked == 5, "never evaluated");
  EXPECT_EQ(checked, 0);
}

#endif

}  // namespace
