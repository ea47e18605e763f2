#include "platform/prefs/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace tn {
namespace {

// Sets an environment variable for one scope, restoring the old value after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirTest, XdgDataHomeFirstThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  };
  const Case cases[] = {
      {"/x/data", "/home/p", "/x/data/tilenest"},
      {nullptr, "/home/p", "/home/p/.local/share/tilenest"},
      {"", "/home/p", "/home/p/.local/share/tilenest"},
      // A relative XDG value is not a valid base dir.
      {"rel/data", "/home/p", "/home/p/.local/share/tilenest"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace tn
