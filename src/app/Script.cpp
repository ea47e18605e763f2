#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

using Words = std::vector<std::string>;
// The words after the command name, and the same text as written (trimmed), for
// arguments that may hold spaces.
struct Args {
  Words words;
  std::string text;
};
// Fills the command from its arguments; returns what is wrong.
using Reader = std::function<std::optional<std::string>(const Args&, ScriptCommand&)>;

const char* const kSpace = " \t\r\f\v";

std::string Trim(std::string_view s) {
  size_t a = s.find_first_not_of(kSpace);
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(kSpace);
  return std::string(s.substr(a, b - a + 1));
}

Words Split(const std::string& s) {
  std::istringstream ws(s);
  Words words;
  for (std::string w; ws >> w;) words.push_back(w);
  return words;
}

std::optional<double> Number(const std::string& w) {
  double v = 0;
  auto res = std::from_chars(w.data(), w.data() + w.size(), v);
  // Points are kept as floats: a number beyond their range is as wrong as "inf".
  if (res.ec != std::errc() || res.ptr != w.data() + w.size() || !std::isfinite(static_cast<float>(v)))
    return std::nullopt;
  return v;
}

// The line without its comment: "#" starts one, except inside a quoted @"path".
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#') return line.substr(0, i);
    if (line.compare(i, 2, "@\"") != 0) continue;
    size_t close = line.find('"', i + 2);
    if (close == std::string::npos) return line;
    i = close;
  }
  return line;
}

// One target, the whole of text: "X Y", "@PATH" (the rest of the text) or "@"PATH"".
std::optional<std::string> ReadTarget(const std::string& text, ScriptTarget& t) {
  if (text.rfind("@\"", 0) == 0) {
    size_t close = text.find('"', 2);
    if (close == std::string::npos) return "has an @\" path without its closing quote";
    if (close + 1 != text.size()) return "has text after the quoted path '" + text.substr(close + 1) + "'";
    t.path = text.substr(2, close - 2);
  } else if (text.rfind('@', 0) == 0) {
    t.path = Trim(text.substr(1));
  } else {
    Words w = Split(text);
    auto x = w.size() == 2 ? Number(w[0]) : std::nullopt, y = w.size() == 2 ? Number(w[1]) : std::nullopt;
    if (!x || !y) return "expects X Y as numbers or @PATH, not '" + text + "'";
    t.pos = {static_cast<float>(*x), static_cast<float>(*y)};
    return std::nullopt;
  }
  if (t.path.empty()) return "expects an object path after @";
  return std::nullopt;
}

Reader Point() {
  return [](const Args& a, ScriptCommand& c) -> std::optional<std::string> {
    if (a.words.empty()) return "expects X Y or @PATH";
    return ReadTarget(a.text, c.at);
  };
}

// "FROM TO SECONDS": SECONDS is the last word. A quoted FROM ends at its quote, an
// unquoted @FROM at the first " @" (then TO is a path) or else before the last two
// words (then TO is X Y), and an X Y FROM is its two words.
std::optional<std::string> ReadDrag(const Args& a, ScriptCommand& c) {
  const char* usage = "expects FROM TO SECONDS (each end X Y or @PATH)";
  if (a.words.size() < 3) return usage;
  auto s = Number(a.words.back());
  if (!s || *s < 0) return "expects SECONDS (a number of at least 0) last, not '" + a.words.back() + "'";
  c.seconds = *s;
  std::string ends = Trim(std::string_view(a.text).substr(0, a.text.find_last_of(kSpace)));
  size_t cut = std::string::npos;
  if (ends.rfind("@\"", 0) == 0) {
    size_t close = ends.find('"', 2);
    if (close != std::string::npos) cut = close + 1;
  } else if (ends.rfind('@', 0) == 0) {
    for (size_t i = 1; i + 1 < ends.size() && cut == std::string::npos; ++i)
      if (std::strchr(kSpace, ends[i]) && ends[i + 1] == '@') cut = i;
    if (cut == std::string::npos) {
      // TO is the last two words.
      size_t end = ends.find_last_of(kSpace);
      if (end != std::string::npos) end = ends.find_last_not_of(kSpace, end);
      if (end != std::string::npos) end = ends.find_last_of(kSpace, end);
      cut = end;
    }
  } else {
    // Just after the second word.
    size_t i = 0;
    for (int word = 0; word < 2 && i != std::string::npos; ++word) {
      i = ends.find_first_not_of(kSpace, i);
      if (i != std::string::npos) i = ends.find_first_of(kSpace, i);
    }
    cut = i;
  }
  if (cut == std::string::npos || cut >= ends.size()) return usage;
  if (auto err = ReadTarget(Trim(std::string_view(ends).substr(0, cut)), c.at)) return "FROM " + *err;
  if (auto err = ReadTarget(Trim(std::string_view(ends).substr(cut)), c.to)) return "TO " + *err;
  return std::nullopt;
}

Reader File() {
  return [](const Args& a, ScriptCommand& c) -> std::optional<std::string> {
    // The rest of the line is the file, so a name may hold single spaces.
    if (a.words.empty()) return "expects one FILE";
    c.file = a.words[0];
    for (size_t i = 1; i < a.words.size(); ++i) c.file += " " + a.words[i];
    return std::nullopt;
  };
}

struct CommandSpec {
  const char* name;
  ScriptCommand::Op op;
  Reader read;
};

// Every script command. Adding one is an entry here and its case in ScriptRunner.
const std::vector<CommandSpec>& Commands() {
  using Op = ScriptCommand::Op;
  static const std::vector<CommandSpec> kCommands = {
      {"wait", Op::Wait,
       [](const Args& a, ScriptCommand& c) -> std::optional<std::string> {
         const Words& w = a.words;
         auto s = w.size() == 1 ? Number(w[0]) : std::nullopt;
         if (!s || *s < 0) return "expects SECONDS (a number of at least 0)";
         c.seconds = *s;
         return std::nullopt;
       }},
      {"frames", Op::Frames,
       [](const Args& a, ScriptCommand& c) -> std::optional<std::string> {
         const Words& w = a.words;
         long n = -1;
         if (w.size() == 1) {
           auto res = std::from_chars(w[0].data(), w[0].data() + w[0].size(), n);
           if (res.ec != std::errc() || res.ptr != w[0].data() + w[0].size()) n = -1;
         }
         if (n < 0) return "expects N (a whole number of at least 0)";
         c.frames = n;
         return std::nullopt;
       }},
      {"tap", Op::Tap, Point()},
      {"press", Op::Press, Point()},
      {"move", Op::Move, Point()},
      {"release", Op::Release, Point()},
      {"drag", Op::Drag, ReadDrag},
      {"key", Op::Key,
       [](const Args& a, ScriptCommand& c) -> std::optional<std::string> {
         const Words& w = a.words;
         if (w.size() != 1 || w[0] != "escape") return "expects a key name: escape";
         c.key = w[0];
         return std::nullopt;
       }},
      {"dump", Op::Dump, File()},
      {"screenshot", Op::Screenshot, File()},
      {"autoplay", Op::Autoplay,
       [](const Args& a, ScriptCommand&) -> std::optional<std::string> {
         if (!a.words.empty()) return "takes nothing after it";
         return std::nullopt;
       }},
  };
  return kCommands;
}

}  // namespace

std::vector<std::string> ScriptCommandNames() {
  std::vector<std::string> names;
  for (const CommandSpec& s : Commands()) names.push_back(s.name);
  return names;
}

ScriptParse ParseScript(const std::string& text, const std::string& name) {
  ScriptParse out;
  out.name = name;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = StripComment(line);
    Words words = Split(line);
    if (words.empty()) continue;
    std::string where = name + ":" + std::to_string(number) + ": ";
    const CommandSpec* spec = nullptr;
    for (const CommandSpec& s : Commands())
      if (words[0] == s.name) spec = &s;
    if (!spec) {
      out.error = where + "unknown command '" + words[0] + "'";
      return out;
    }
    ScriptCommand c;
    c.op = spec->op;
    c.line = number;
    Args args{Words(words.begin() + 1, words.end()), ""};
    std::string rest = Trim(line);
    args.text = Trim(std::string_view(rest).substr(words[0].size()));
    if (auto err = spec->read(args, c)) {
      out.error = where + words[0] + " " + *err;
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

ScriptParse LoadScript(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ScriptParse out;
    out.error = "cannot read script " + file;
    return out;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  return ParseScript(buf.str(), file);
}
