#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a run of the program was asked to do.
struct AppOptions {
  std::string dataDir;
  bool headless = false;
  std::optional<uint64_t> seed;
  std::string scene;
  std::string script;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  std::string dump;
  std::string screenshot;
  bool autoplay = false;
  bool frameStats = false;
  std::optional<int64_t> monkey;
  std::optional<int64_t> killAt;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

// One command line option. Adding an option is one entry in the table of
// CommandLine.cpp (and its field in AppOptions).
struct OptionSpec {
  const char* name;   // "--frames"
  const char* value;  // name of its value in the help ("N"), or nullptr for a flag
  const char* help;
  // Stores the value; returns an error text for a value it cannot take.
  std::function<std::optional<std::string>(AppOptions&, const std::string& value)> apply;
  const char* alias = nullptr;  // a short spelling ("-h"), or nullptr
};

// Every option the program takes, in the order the help lists them.
const std::vector<OptionSpec>& CommandLineOptions();

struct CommandLineResult {
  AppOptions options;
  std::string error;  // empty when the command line was good
};

// Reads the arguments after the program name. "--name value" and "--name=value"
// are both accepted.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
// The text --help prints.
std::string HelpText();
