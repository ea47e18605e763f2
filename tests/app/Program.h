#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TempDir.h"

// Runs the built program with arguments and collects its exit status and output.
struct ProgramRun {
  int status = -1;
  std::string out, err;
};

inline std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteFile(const std::string& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Runs a program (argv[0] is its path) and collects its status and output; with a
// working directory, it starts there, as a player's shell would, without $TILENEST_ASSETS.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& workingDir = "") {
  tn::test::TempDir io;
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string outFile = io / "out", errFile = io / "err";
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(o, 1);
    dup2(e, 2);
    // A run without --data-dir keeps its progress here, not in the player's own.
    setenv("XDG_DATA_HOME", io.path().c_str(), 1);
    if (!workingDir.empty()) {
      unsetenv("TILENEST_ASSETS");
      if (chdir(workingDir.c_str()) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun r;
  int st = 0;
  if (pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
  r.out = ReadFile(outFile);
  r.err = ReadFile(errFile);
  return r;
}

// Runs the built program with arguments.
inline ProgramRun RunTilenest(const std::vector<std::string>& args) {
  std::vector<std::string> all{std::string(TN_TEST_BINARY_DIR) + "/tilenest"};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(all);
}
