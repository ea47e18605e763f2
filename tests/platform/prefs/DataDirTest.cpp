/*
 * Checks where data and state are kept by default, and how missing folders are created. The first
 * test sets the environment for each table row and compares the chosen path. The second builds
 * folders in a temporary directory and checks their permissions and the error text.
 */
#include "platform/prefs/DataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ScopedEnv.h"
#include "platform/TempDir.h"

namespace tn {
namespace {

using test::ScopedEnv;

TEST(DataDirTest, XdgBaseFirstThenHome) {
  struct Case {
    const char* var;
    const char* xdg;
    const char* want;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME", "/x/data", "/x/data/tilenest"},
      {"XDG_DATA_HOME", nullptr, "/home/p/.local/share/tilenest"},
      {"XDG_DATA_HOME", "", "/home/p/.local/share/tilenest"},
      // A relative XDG value is not a valid base dir.
      {"XDG_DATA_HOME", "rel/data", "/home/p/.local/share/tilenest"},
      {"XDG_STATE_HOME", "/x/state", "/x/state/tilenest"},
      {"XDG_STATE_HOME", nullptr, "/home/p/.local/state/tilenest"},
      {"XDG_STATE_HOME", "rel/state", "/home/p/.local/state/tilenest"},
  };
  for (const Case& c : cases) {
    // Both overrides live for one row only, so no row sees another's values. A null value stands
    // for an unset variable.
    ScopedEnv xdg(c.var, c.xdg);
    ScopedEnv home("HOME", "/home/p");
    std::string got = std::string(c.var) == "XDG_DATA_HOME" ? DefaultDataDir() : DefaultStateDir();
    EXPECT_EQ(got, c.want) << c.var << "=" << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataDirTest, NewFoldersAreTheUsersAloneAndOldOnesKeepTheirMode) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  fs::create_directory(dir / "shared");
  // Set explicitly so that the starting mode does not depend on the process umask.
  fs::permissions(dir / "shared", fs::perms(0755));
  EXPECT_EQ(MakePrivateDirs(dir / "shared/a/b"), "");
  EXPECT_EQ(fs::status(dir / "shared").permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(dir / "shared/a").permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(dir / "shared/a/b").permissions(), fs::perms(0700));
  // Repeating the call on folders that already exist must succeed as well.
  EXPECT_EQ(MakePrivateDirs(dir / "shared/a/b"), "");
  // A file where a folder should be is an error that names it.
  std::ofstream(dir / "file") << "x";
  std::string why = MakePrivateDirs(dir / "file/sub");
  // The message must name the plain file in the way, which is the parent of the folder asked for.
  EXPECT_NE(why.find(dir / "file"), std::string::npos) << why;
}

}  // namespace
}  // namespace tn
