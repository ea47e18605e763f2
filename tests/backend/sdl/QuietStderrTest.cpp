/*
 * Runs the same two writes with quiet on and off, one straight to the descriptor and one through
 * stdio, and compares what reached stderr. StderrOf points the descriptor at a file before
 * QuietStderr is built and restores it after that object is destroyed.
 */
#include "backend/sdl/QuietStderr.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/TempDir.h"

namespace tn {
namespace {

// What reaches stderr while body runs, caught in a file.
template <class Body>
std::string StderrOf(const test::TempDir& dir, Body body) {
  const std::string file = dir / "stderr";
  // Flushed first, or text still buffered from earlier would land in the file.
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, STDERR_FILENO);
  close(fd);
  body();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(QuietStderrTest, KeepsLibraryLinesOffAndPassesTheGamesOwnOn) {
  test::TempDir dir;
  for (bool quiet : {true, false}) {
    std::string seen = StderrOf(dir, [quiet] {
      QuietStderr q(quiet);
      // A library writes straight to the descriptor, the game through stdio.
      const char lib[] = "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n";
      // A failed ASSERT returns from the lambda only, so StderrOf still restores stderr.
      ASSERT_EQ(write(STDERR_FILENO, lib, sizeof lib - 1), static_cast<ssize_t>(sizeof lib - 1));
      std::fprintf(stderr, "tilenest: no audio device; the game runs silently\n");
      // "after" is printed while q still exists, so it tests Release rather than the destructor.
      q.Release();
      std::fprintf(stderr, "after\n");
    });
    if (quiet)
      EXPECT_EQ(seen, "tilenest: no audio device; the game runs silently\nafter\n");
    else
      EXPECT_EQ(seen,
                "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n"
                "tilenest: no audio device; the game runs silently\nafter\n");
  }
}

}  // namespace
}  // namespace tn
