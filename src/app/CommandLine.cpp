/*
 * Turns the program's arguments into AppOptions by way of one table, which also supplies the
 * option lines of the help. A table row carries a function that checks a value and stores it; the
 * parser finds the row, settles where the value comes from and calls that function. Parsing stops
 * at the first error, with the options before it already applied. The ad options go to AdsSettings
 * and leave AppOptions untouched.
 */
#include "app/CommandLine.h"

#include "ads/AdsSettings.h"

#include <charconv>
#include <cmath>

namespace {

using Apply = std::function<std::optional<std::string>(AppOptions&, const std::string&)>;

// An Apply returns nullopt when it took the value, else the error text, which the parser puts
// after the option's name. The field is a pointer to member because the table is built without an
// AppOptions at hand.
Apply Flag(bool AppOptions::*field) {
  return [field](AppOptions& o, const std::string&) -> std::optional<std::string> {
    o.*field = true;
    return std::nullopt;
  };
}

Apply Text(std::string AppOptions::*field) {
  return [field](AppOptions& o, const std::string& v) -> std::optional<std::string> {
    // Refusing "--script=" or an empty argument keeps an empty field meaning "not given", which is
    // how Play tests these strings.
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
    // The whole text must be the number: "12x" parses as 12 but stops before the x, so the end
    // pointer gives it away. Blanks or a plus sign in front, a value too large for T, and a minus
    // sign when T is unsigned fail in from_chars itself. The minimum comes last: 0 is a number,
    // yet --kill-at refuses it because its minimum is 1.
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
    // from_chars also accepts "inf" and "nan" for a double. The isfinite test stops both; a NaN
    // would slip past s < 0, since comparing it yields false.
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || !std::isfinite(s) || s < 0)
      return "expects seconds (a number of at least 0), not '" + v + "'";
    o.*field = s;
    return std::nullopt;
  };
}

// The ad network's settings live with the ads; they check their own values.
Apply AdsOption(const char* option) {
  // Only the pointer is captured, so the option name must outlive the table; the string literals
  // passed there do.
  return [option](AppOptions&, const std::string& v) -> std::optional<std::string> {
    std::string error;
    if (AdsSettings::ApplyOption(option, v, error)) return std::nullopt;
    return error;
  };
}

// One option of the help: its spelling, then its text in a column, wrapped to fit a
// terminal of 80 columns.
std::string Wrapped(std::string left, const std::string& text) {
  constexpr size_t kColumn = 25, kWidth = 80;
  std::string out;
  // A spelling of up to 24 characters shares its line with the text, leaving at least one space
  // between. From 25 on it gets a line of its own and the text starts below it.
  if (left.size() + 1 > kColumn) {
    out += left + "\n";
    left.clear();
  }
  // After this padding, a line longer than kColumn is one that already holds a word; the loop
  // relies on that both for wrapping and for the space between words.
  left.resize(kColumn, ' ');
  std::string line = left;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    // The 1 counts the joining space: at 74 characters a five-letter word still fits (80), a
    // six-letter one moves down. The first word of a line is never moved, so an overlong word
    // sticks out instead of leaving an empty line above it.
    if (line.size() > kColumn && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line = std::string(kColumn, ' ');
    }
    line += (line.size() > kColumn ? " " : "") + word;
    start = end + 1;
  }
  return out + line + "\n";
}

}  // namespace

const std::vector<OptionSpec>& CommandLineOptions() {
  // Built once, on the first call, so the parser may keep pointers into it. The row order is the
  // order of the help. A null second entry marks an option without a value; parser and help both
  // go by it.
  static const std::vector<OptionSpec> kOptions = {
      {"--data-dir", "DIR", "where the preference store lives", Text(&AppOptions::dataDir)},
      {"--headless", nullptr, "no window and no sound (SDL dummy video driver), fixed 1/60 s step",
       Flag(&AppOptions::headless)},
      {"--seed", "N", "seed the shared random generator", Whole<uint64_t>(&AppOptions::seed, 0)},
      {"--scene", "NAME", "start in that scene instead of the first one", Text(&AppOptions::scene)},
      {"--script", "FILE", "drive input from a script (commands below)", Text(&AppOptions::script)},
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
      {"--verbose", nullptr, "let the sound and video libraries' own messages through to the terminal",
       Flag(&AppOptions::verbose)},
      {"--help", nullptr, "show this help and exit", Flag(&AppOptions::help), "-h"},
      {"--version", nullptr, "show the version and exit", Flag(&AppOptions::version), "-V"},
  };
  return kOptions;
}

// When an option is repeated, each occurrence is applied in turn, so "--seed 1 --seed 2" leaves 2.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult r;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    size_t eq = name.find('=');
    // The split is at the first equals sign, so "--data-dir=a=b" names the folder "a=b". Short
    // aliases are not split: "-h=x" is looked up whole and is unknown.
    if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& o : CommandLineOptions())
      if (name == o.name || (o.alias && name == o.alias)) spec = &o;
    if (!spec) {
      r.error = "unknown option '" + args[i] + "' (see --help)";
      return r;
    }
    std::string value;
    // Testing the optional, not its text, matters: "--seed=" passes its empty value on to be
    // refused there, rather than taking the next argument.
    if (spec->value && inlineValue) {
      value = *inlineValue;
    } else if (spec->value) {
      if (i + 1 >= args.size()) {
        r.error = std::string(spec->name) + " needs " + spec->value;
        return r;
      }
      // The next argument is taken as it stands, even if it looks like an option: "--scene
      // --headless" asks for a scene called "--headless". Advancing i keeps the loop from reading
      // the value again as an option.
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
      "       tilenest prefs [--data-dir DIR] VERB\n"
      "\n"
      "Plays Tile Nest. Both --name value and --name=value work. Options:\n";
  // A new table row shows up here by itself, with its alias in front, as in "-h, --help".
  for (const OptionSpec& o : CommandLineOptions()) {
    std::string left = std::string("  ") + (o.alias ? std::string(o.alias) + ", " : "") + o.name +
                       (o.value ? std::string(" ") + o.value : "");
    out += Wrapped(left, o.help);
  }
  // Unlike the options, this part is plain text: a change to the script commands, the prefs verbs
  // or the exit statuses has to be repeated here by hand.
  out +=
      "\n"
      "Headless, the run ends when the script ends or --frames/--seconds is reached\n"
      "(a single frame when none is given). In the window: F11 or Alt+Enter toggles\n"
      "fullscreen, Escape is the back key.\n"
      "\n"
      "Script commands (one a line, # starts a comment; POINT is X Y in logical pixels\n"
      "from the top left, 1080 x 1920 in portrait, or @PATH, an object by its snapshot\n"
      "path, @\"PATH\" when it holds spaces at its ends, a # or \" @\"):\n"
      "  wait SECONDS            run frames until that much time has passed\n"
      "  frames N                run N frames\n"
      "  tap POINT               pointer down on one frame, up on the next\n"
      "  press POINT             pointer down, then a frame\n"
      "  move POINT              pointer move, then a frame\n"
      "  release POINT           pointer up, then a frame\n"
      "  drag FROM TO SECONDS    press at FROM, move along the line to TO, release at TO\n"
      "  key escape              the back key, then a frame\n"
      "  dump FILE               write a JSON snapshot now\n"
      "  screenshot FILE         write a PNG of the last frame now\n"
      "\n"
      "prefs verbs (the store of --data-dir, else the default data folder):\n"
      "  list                    every KEY<TAB>TYPE<TAB>VALUE, sorted by key\n"
      "  get KEY                 print the value (status 1 when the key is absent)\n"
      "  set KEY int|float|string VALUE\n"
      "                          store a value\n"
      "  delete KEY              remove a key\n"
      "  reset                   remove every key (the progress starts again)\n"
      "\n"
      "Exit status:\n"
      "  0  the run did what it was asked\n"
      "  1  a failure at run time: no usable assets folder, the game already open on the\n"
      "     same data folder, a screenshot or snapshot not written in full, an autoplay\n"
      "     without a verdict, a broken monkey invariant, progress that could not be\n"
      "     saved, an absent prefs key\n"
      "  2  a bad command line, option value or script, a script that names a missing\n"
      "     object, or no display to open a window on (set DISPLAY or use --headless)\n"
      "\n"
      "Files: the progress in $XDG_DATA_HOME/tilenest/prefs.sqlite (~/.local/share/tilenest),\n"
      "the window's size in $XDG_STATE_HOME/tilenest/window.ini (~/.local/state/tilenest);\n"
      "with --data-dir both live in DIR. Manual: man 6 tilenest.\n";
  return out;
}
