/*
 * Installs the build tree into a temporary root and tests the result: which files land under the
 * prefix, whether the installed program finds its assets from another directory and draws the same
 * frame as the built one, and how it fails when only the binary is there. SetUp makes a separate
 * install for each test, and Installed turns a path below the prefix into its place in that root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Program.h"

namespace {

namespace fs = std::filesystem;

// system returns a wait status, not the plain exit code, so callers compare it with 0 only: the
// command ran and succeeded.
int Shell(const std::string& command) { return std::system(command.c_str()); }

bool HaveTool(const std::string& name) { return Shell("command -v " + name + " >/dev/null 2>&1") == 0; }

class InstallTest : public ::testing::Test {
 protected:
  // flock holds the lock file for as long as the install it starts, so parallel test processes
  // queue up. DESTDIR goes in front of the prefix: bin/tilenest lands in usr/bin/tilenest under
  // root. A failed install is fatal here, and gtest then skips the test body.
  void SetUp() override {
    // One install at a time: each writes the build tree's install_manifest.txt.
    const std::string cmd = "flock '" TN_TEST_BINARY_DIR "/.install-test.lock' env DESTDIR='" + root.path() +
                            "' '" TN_CMAKE_COMMAND "' --install '" TN_TEST_BINARY_DIR "' --prefix /usr >'" +
                            (root / "install.log") + "' 2>&1";
    ASSERT_EQ(Shell(cmd), 0) << ReadFile(root / "install.log");
  }
  std::string Installed(const std::string& rel) const { return root / ("usr/" + rel); }
  tn::test::TempDir root;
};

TEST_F(InstallTest, PutsTheGameItsLauncherIconAndManualUnderThePrefix) {
  for (const char* f : {"bin/tilenest", "share/tilenest/Sprite/app/icon.svg", "share/tilenest/DM_Level/Level1.txt",
                        "share/applications/tilenest.desktop", "share/metainfo/io.github.tilenest.TileNest.metainfo.xml",
                        "share/icons/hicolor/scalable/apps/tilenest.svg", "share/icons/hicolor/48x48/apps/tilenest.png",
                        "share/icons/hicolor/256x256/apps/tilenest.png", "share/man/man6/tilenest.6.gz"})
    EXPECT_TRUE(fs::is_regular_file(Installed(f))) << f;
  // The launcher names the program by its full path; the developers' sound catalogue
  // stays in the repository; lintian is told the level files are data.
  EXPECT_NE(ReadFile(Installed("share/applications/tilenest.desktop")).find("\nExec=/usr/bin/tilenest\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(Installed("share/tilenest/Sound/CATALOGUE.txt")));
  EXPECT_NE(ReadFile(Installed("share/lintian/overrides/tilenest"))
                .find("package-contains-documentation-outside-usr-share-doc [usr/share/tilenest/DM_Level/*]"),
            std::string::npos);
  // The validators are optional: on a machine without one, its check is left out and the test can
  // still pass.
  if (HaveTool("desktop-file-validate")) {
    EXPECT_EQ(Shell("desktop-file-validate '" + Installed("share/applications/tilenest.desktop") + "'"), 0);
  }
  if (HaveTool("appstreamcli")) {
    EXPECT_EQ(Shell("appstreamcli validate --no-net '" +
                    Installed("share/metainfo/io.github.tilenest.TileNest.metainfo.xml") + "'"),
              0);
  }
}

TEST_F(InstallTest, InstalledProgramFindsItsAssetsFromAnyDirectory) {
  // The program runs in elsewhere, so the relative output names land there. Separate data folders
  // keep the first run's store from changing what the second one draws.
  tn::test::TempDir elsewhere, data, dataBuilt;
  ProgramRun run = RunProgram({Installed("bin/tilenest"), "--headless", "--data-dir", data.path(), "--scene", "Menu",
                               "--frames", "2", "--screenshot", "shot.png", "--dump", "menu.json"},
                              elsewhere.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(ReadFile(elsewhere / "menu.json"))["scene"], "Menu");
  // The same frame as the build tree's program draws: the menu, with every picture.
  ProgramRun built = RunProgram({std::string(TN_TEST_BINARY_DIR) + "/tilenest", "--headless", "--data-dir",
                                 dataBuilt.path(), "--scene", "Menu", "--frames", "2", "--screenshot", "built.png"},
                                elsewhere.path());
  ASSERT_EQ(built.status, 0) << built.err;
  // The pictures are compared byte for byte, which needs the same scene and frame count in both
  // runs.
  EXPECT_EQ(ReadFile(elsewhere / "shot.png"), ReadFile(elsewhere / "built.png"));
}

TEST_F(InstallTest, ProgramWithoutAssetsSaysWhereItLookedAndFails) {
  tn::test::TempDir lonely, data;
  fs::create_directories(lonely / "bin");
  // Only the binary is copied. Started from lonely/bin, it must name lonely/share/tilenest, which
  // does not exist, as a place it tried.
  fs::copy_file(Installed("bin/tilenest"), lonely / "bin/tilenest");
  ProgramRun run = RunProgram({lonely / "bin/tilenest", "--headless", "--data-dir", data.path()}, lonely.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot find the game's assets folder"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(lonely / "share/tilenest"), std::string::npos) << run.err;
}

}  // namespace
