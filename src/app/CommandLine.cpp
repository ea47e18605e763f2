#include "app/CommandLine.h"

#include "ads/AdsSettings.h"

#include <charconv>
#include <cmath>

namespace {

using Apply = std::function<std::optional<std::string>(AppOptions&, const std::string&)>;

Apply Flag(bool AppOptions::*field) {
  return [field](AppOptions& o, const std::string&) -> std::optional<std::string> {
    o.*field = true;
    return std::nullopt;
  };
}

Apply Text(std::string AppOptions::*field) {
  return [field](AppOptions& o, const std::string& v) -> std::optional<std::string> {
    if (v.empty()) return "needs a value";
    o.*field = v;
    return std::nullopt;
  };
}

template <class T>
Apply Whole(std::optional<T> AppOptions::*field, T min) {
  return [field, min](AppOptions& o, const std::string& v) -> std::optional<std::string> {
    T n{};
    auto res = std::from_chars(v.data(), v.data() + v.size(), n);
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || n < min)
      return "expects a whole number of at least " + std::to_string(min) + ", not '" + v + "'";
    o.*field = n;
    return std::nullopt;
  };
}

Apply Seconds(std::optional<double> AppOptions::*field) {
  return [field](AppOptions& o, const std::string& v) -> std::optional<std::string> {
    double s = 0;
    auto res = std::from_chars(v.data(), v.data() + v.size(), s);
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || !std::isfinite(s) || s < 0)
      return "expects seconds (a number of at least 0), not '" + v + "'";
    o.*field = s;
    return std::nullopt;
  };
}

// The ad network's settings live with the ads; they check their own values.
Apply AdsOption(const char* option) {
  return [option](AppOptions&, const std::string& v) -> std::optional<std::string> {
    std::string error;
    if (AdsSettings::ApplyOption(option, v, error)) return std::nullopt;
    return error;
  };
}

}  // namespace

const std::vector<OptionSpec>& CommandLineOptions() {
  static const std::vector<OptionSpec> kOptions = {
      {"--data-dir", "DIR", "where the preference store lives", Text(&AppOptions::dataDir)},
      {"--headless", nullptr, "no window and no sound (SDL dummy video driver), fixed 1/60 s step",
       Flag(&AppOptions::headless)},
      {"--seed", "N", "seed the shared random generator", Whole<uint64_t>(&AppOptions::seed, 0)},
      {"--scene", "NAME", "start in that scene instead of the first one", Text(&AppOptions::scene)},
      {"--script", "FILE", "drive input from a script (see README)", Text(&AppOptions::script)},
      {"--frames", "N", "stop after N frames", Whole<int64_t>(&AppOptions::frames, 0)},
      {"--seconds", "S", "stop after S seconds", Seconds(&AppOptions::seconds)},
      {"--dump", "FILE", "at the end, write a JSON snapshot of the scene tree and the game state",
       Text(&AppOptions::dump)},
      {"--screenshot", "FILE", "at the end, write a PNG of the last frame", Text(&AppOptions::screenshot)},
      {"--autoplay", nullptr, "play the \"Play\" scene to its end and print its result as one JSON line",
       Flag(&AppOptions::autoplay)},
      {"--frame-stats", nullptr, "at the end, print frame rate, slow frames, draw time, CPU and memory as JSON",
       Flag(&AppOptions::frameStats)},
      {"--monkey", "N",
       "send N seeded random pointer and key events, check the game's invariants after each and "
       "print one JSON line (status 1 if one broke)",
       Whole<int64_t>(&AppOptions::monkey, 0)},
      {"--kill-at", "N", "kill the program right after its Nth save of progress reaches the disk (crash tests)",
       Whole<int64_t>(&AppOptions::killAt, 1)},
      {"--ads-fill", "F", "share of video requests the built-in ad network fills, 0 to 1", AdsOption("--ads-fill")},
      {"--ads-load-seconds", "S", "how long the built-in ad network takes to load a video",
       AdsOption("--ads-load-seconds")},
      {"--help", nullptr, "show this help", Flag(&AppOptions::help)},
      {"--version", nullptr, "show the version", Flag(&AppOptions::version)},
  };
  return kOptions;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult r;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    size_t eq = name.find('=');
    if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& o : CommandLineOptions())
      if (name == o.name) spec = &o;
    if (!spec) {
      r.error = "unknown option '" + args[i] + "' (see --help)";
      return r;
    }
    std::string value;
    if (spec->value && inlineValue) {
      value = *inlineValue;
    } else if (spec->value) {
      if (i + 1 >= args.size()) {
        r.error = std::string(spec->name) + " needs " + spec->value;
        return r;
      }
      value = args[++i];
    } else if (inlineValue) {
      r.error = std::string(spec->name) + " takes no value";
      return r;
    }
    if (auto err = spec->apply(r.options, value)) {
      r.error = std::string(spec->name) + ": " + *err;
      return r;
    }
  }
  return r;
}

std::string HelpText() {
  std::string out =
      "usage: tilenest [OPTION]...\n"
      "       tilenest prefs [--data-dir DIR] list | get KEY | set KEY int|float|string VALUE | delete KEY | reset\n"
      "\n"
      "Plays tilenest. Options:\n";
  for (const OptionSpec& o : CommandLineOptions()) {
    std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    if (left.size() < 24) left.resize(24, ' ');
    out += left + " " + o.help + "\n";
  }
  out += "\nHeadless, the run ends when the script ends or --frames/--seconds is reached\n"
         "(a single frame when none is given).\n";
  return out;
}
