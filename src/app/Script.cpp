#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace {

using Words = std::vector<std::string>;
// Fills the command from the words after the command name; returns what is wrong.
using Reader = std::function<std::optional<std::string>(const Words&, ScriptCommand&)>;

std::optional<double> Number(const std::string& w) {
  double v = 0;
  auto res = std::from_chars(w.data(), w.data() + w.size(), v);
  if (res.ec != std::errc() || res.ptr != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

Reader Point() {
  return [](const Words& w, ScriptCommand& c) -> std::optional<std::string> {
    if (w.size() != 2) return "expects X Y";
    auto x = Number(w[0]), y = Number(w[1]);
    if (!x || !y) return "expects X Y as numbers, not '" + w[0] + " " + (w.size() > 1 ? w[1] : "") + "'";
    c.pos = {static_cast<float>(*x), static_cast<float>(*y)};
    return std::nullopt;
  };
}

Reader File() {
  return [](const Words& w, ScriptCommand& c) -> std::optional<std::string> {
    // The rest of the line is the file, so a name may hold single spaces.
    if (w.empty()) return "expects one FILE";
    c.file = w[0];
    for (size_t i = 1; i < w.size(); ++i) c.file += " " + w[i];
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
       [](const Words& w, ScriptCommand& c) -> std::optional<std::string> {
         auto s = w.size() == 1 ? Number(w[0]) : std::nullopt;
         if (!s || *s < 0) return "expects SECONDS (a number of at least 0)";
         c.seconds = *s;
         return std::nullopt;
       }},
      {"frames", Op::Frames,
       [](const Words& w, ScriptCommand& c) -> std::optional<std::string> {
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
      {"key", Op::Key,
       [](const Words& w, ScriptCommand& c) -> std::optional<std::string> {
         if (w.size() != 1 || w[0] != "escape") return "expects a key name: escape";
         c.key = w[0];
         return std::nullopt;
       }},
      {"dump", Op::Dump, File()},
      {"screenshot", Op::Screenshot, File()},
  };
  return kCommands;
}

}  // namespace

ScriptParse ParseScript(const std::string& text, const std::string& name) {
  ScriptParse out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ws(line);
    Words words;
    for (std::string w; ws >> w;) words.push_back(w);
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
    Words args(words.begin() + 1, words.end());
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
