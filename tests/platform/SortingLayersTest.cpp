/*
 * Runs a table of layer lists through Ensure and compares the resulting order. The version must
 * change exactly when the list does.
 */
#include "platform/SortingLayers.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// Ensure adds what is missing and never moves or drops a layer already there.
TEST(SortingLayersTest, EnsureAddsMissingLayersInTheirGivenPlace) {
  struct Case {
    const char* what;
    Names before, ensure, after;
  };
  // A missing name goes just before the next requested name already held, or at the end if there
  // is none. Asking for A, X, B with B, A held puts X before B, although it then also stands
  // before A.
  const Case cases[] = {
      {"all new go in front", {"Default", "Background"}, {"Room", "UI_Layer"}, {"Default", "Background", "Room", "UI_Layer"}},
      {"behind the next one held", {"Default", "Floor1", "Hover"}, {"Floor1", "Floor2", "Floor3", "Hover"},
       {"Default", "Floor1", "Floor2", "Floor3", "Hover"}},
      {"held ones keep their order", {"Default", "B", "A"}, {"A", "X", "B"}, {"Default", "X", "B", "A"}},
      {"nothing new", {"Default", "A"}, {"A", "Default"}, {"Default", "A"}},
      {"duplicates once", {"Default"}, {"A", "A"}, {"Default", "A"}},
  };
  for (const Case& c : cases) {
    tn::SortingLayers layers;
    layers.Set(c.before);
    uint64_t version = layers.version();
    layers.Ensure(c.ensure);
    EXPECT_EQ(layers.names(), c.after) << c.what;
    EXPECT_EQ(layers.version() != version, c.after != c.before) << c.what;
  }
}

}  // namespace
