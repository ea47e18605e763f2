/*
 * Turns the text of a level file into a LevelData and refuses it at the first fault, with a
 * message that names the file and, where known, the line. Reading goes line by line: settings are
 * stored at once, while grid rows are gathered until the next floor line or the end of the text
 * closes the floor and converts them to cells. Rules that need the whole level are checked
 * afterwards, using the line numbers kept during reading. Text in memory and files on disk end in
 * the same two steps, parse and then check.
 */
#include "tile/LevelParser.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// A character for a message: printable ones quoted, others as a byte value, so a
// binary file cannot garble the terminal or cut the message short.
std::string Shown(char c) {
  // A plain char may be signed, and a byte such as 0x80 would then print as ffffff80.
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0x20 && b < 0x7f) return std::string("'") + c + "'";
  char hex[16];
  std::snprintf(hex, sizeof hex, "byte 0x%02x", b);
  return hex;
}

// Text for a message with unprintable bytes written as \xNN.
std::string Printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out += c;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", b);
    out += hex;
  }
  return out;
}

std::vector<std::string> SplitWords(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Carriage returns are stripped too, because getline leaves them on lines that end in CR LF.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole word must be a number: "12x", "+5" and an empty string all fail, and a value too big
// for an int fails instead of wrapping.
bool ToInt(const std::string& s, int* out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end;
}

// The finite test is needed because from_chars accepts "inf" and "nan".
bool ToFloat(const std::string& s, float* out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end && std::isfinite(*out);
}

bool ToDouble(const std::string& s, double* out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end && std::isfinite(*out);
}

// Largest distance of a floor origin from cell 0 in either direction.
constexpr int kMaxOrigin = 1000000;

// What each number of a level file may be. Far beyond anything a level needs, close
// enough that sums and products in the layout and the star meter stay finite.
struct Range {
  float lo, hi;
};
constexpr Range kScale{0.05f, 20.0f};
constexpr Range kPosition{-1000.0f, 1000.0f};
constexpr Range kOffset{-1000.0f, 1000.0f};
constexpr Range kTimeA{0.0f, 3600.0f};
constexpr Range kStarScore{0.0f, 100000.0f};
constexpr Range kCoinReward{0.0f, 100000.0f};
constexpr Range kXRewardValue{0.0f, 100.0f};
constexpr Range kXRewardPercent{0.0f, 100.0f};

std::string RangeText(Range r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g..%g", static_cast<double>(r.lo), static_cast<double>(r.hi));
  return buf;
}

bool Within(float v, Range r) { return v >= r.lo && v <= r.hi; }

// Reads one level file line by line, remembering where each floor's rows start.
class LevelTextReader {
 public:
  LevelTextReader(const std::string& fileName, std::string* error) : fileName_(fileName), error_(error) {}

  std::optional<LevelData> Read(const std::string& text) {
    // Editors on some systems start a UTF-8 file with a byte order mark.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      if (!ReadLine(raw)) return std::nullopt;
    }
    // The last floor has no floor line after it, so it is closed here; without this its rows would
    // be dropped.
    if (!CloseFloor()) return std::nullopt;
    level_.lines.end = line_;
    return level_;
  }

 private:
  bool Fail(const std::string& what) { return FailAt(line_, what); }

  // Reads one number of a setting and checks its range; `what` names it in the message.
  bool ReadNumber(const std::string& what, const std::string& text, Range r, float* out) {
    double wide = 0;
    // The double is read only to choose the message: 1e39 is a number too big for a float and is
    // reported as out of range, while "abc" fails both reads and is a bad number.
    bool number = ToFloat(text, out) || ToDouble(text, &wide);
    if (!number) return Fail(what + ": bad number '" + text + "'");
    // A number a float cannot hold (1e-45, 1e39) is out of range too.
    if (!ToFloat(text, out) || !Within(*out, r)) return Fail(what + ": " + text + " outside " + RangeText(r));
    return true;
  }

  // Returns false in every case, so a caller can report and leave in one return statement.
  bool FailAt(int line, const std::string& what) {
    if (error_) *error_ = fileName_ + ":" + std::to_string(line) + ": " + what;
    return false;
  }

  bool ReadLine(const std::string& raw) {
    std::string s = Trim(raw);
    // Leaves before inGrid_ is cleared, so blank lines and comment lines may stand between the
    // rows of a floor.
    if (s.empty() || s[0] == ';') return true;
    if (s[0] == '|') return ReadGridRow(s);
    // Any other line ends the grid. The floor stays open until the next floor line or the end of
    // the text, but a row that follows a setting is refused.
    inGrid_ = false;
    size_t semi = s.find(';');
    if (semi != std::string::npos) s = s.substr(0, semi);
    std::vector<std::string> w = SplitWords(s);
    // Trim keeps form feeds and vertical tabs, which the word split drops.
    if (w.empty()) return true;
    const std::string& key = w[0];
    std::vector<std::string> args(w.begin() + 1, w.end());
    // Handled before the check for repeated keywords, since a level has one such line per floor.
    if (key == "floor") return ReadFloorHeader(args);
    // A repeated setting is an error rather than an override; a second items line would otherwise
    // add to the first list.
    if (!seen_.insert(key).second && IsKnown(key)) return Fail("'" + key + "' given twice");
    if (key == "timeA") return ReadTimeA(args);
    if (key == "listScrore_Stars") return ReadFloats(key, args, kStarScore, &level_.config.listScrore_Stars);
    if (key == "listRewards_CoinValue") return ReadInts(key, args, kCoinReward, &level_.config.listRewards_CoinValue);
    if (key == "listXReward_Value") return ReadInts(key, args, kXRewardValue, &level_.config.listXReward_Value);
    if (key == "listXReward_Percent") return ReadInts(key, args, kXRewardPercent, &level_.config.listXReward_Percent);
    if (key == "items") return ReadItems(args);
    if (key == "scale") return ReadScale(args);
    if (key == "position") return ReadPosition(args);
    return Fail("unknown keyword '" + Printable(key) + "'");
  }

  static bool IsKnown(const std::string& key) {
    static const std::set<std::string> known = {"timeA", "listScrore_Stars", "listRewards_CoinValue",
                                                "listXReward_Value", "listXReward_Percent", "items",
                                                "scale", "position"};
    return known.count(key) > 0;
  }

  bool ReadTimeA(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("timeA expects one number of seconds");
    return ReadNumber("timeA", args[0], kTimeA, &level_.config.timeA);
  }

  // The scoring lists are indexed by stars, 0 to 3: exactly four values.
  bool ReadFloats(const std::string& key, const std::vector<std::string>& args, Range r, std::vector<float>* out) {
    if (args.size() != 4) return Fail(key + " expects 4 numbers, got " + std::to_string(args.size()));
    out->clear();
    for (const std::string& a : args) {
      float v = 0;
      if (!ReadNumber(key, a, r, &v)) return false;
      out->push_back(v);
    }
    return true;
  }

  bool ReadInts(const std::string& key, const std::vector<std::string>& args, Range r, std::vector<int>* out) {
    if (args.size() != 4) return Fail(key + " expects 4 whole numbers, got " + std::to_string(args.size()));
    out->clear();
    for (const std::string& a : args) {
      int v = 0;
      if (!ToInt(a, &v)) return Fail(key + ": bad whole number '" + a + "'");
      // The cast cannot bring a large value into range: floats hold whole numbers exactly up to
      // 16777216, far above these limits.
      if (!Within(static_cast<float>(v), r)) return Fail(key + ": " + a + " outside " + RangeText(r));
      out->push_back(v);
    }
    return true;
  }

  bool ReadItems(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("items: at least one item type expected");
    std::set<int> seen;
    for (const std::string& a : args) {
      int v = 0;
      if (!ToInt(a, &v)) return Fail("items: bad whole number '" + a + "'");
      if (v < 1 || v > kMaxItemType) return Fail("items: type " + a + " outside 1.." + std::to_string(kMaxItemType));
      if (!seen.insert(v).second) return Fail("items: type " + a + " listed twice");
      level_.items.push_back(v);
    }
    // Kept for CheckLevelInvariants, which runs when the reader is already past this line.
    level_.lines.items = line_;
    return true;
  }

  bool ReadScale(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("scale expects one number");
    return ReadNumber("scale", args[0], kScale, &level_.scale);
  }

  bool ReadPosition(const std::vector<std::string>& args) {
    if (args.size() != 2) return Fail("position expects two numbers: x y");
    // Stops at the first bad number, so the message about x is not overwritten by one about y.
    return ReadNumber("position", args[0], kPosition, &level_.posX) &&
           ReadNumber("position", args[1], kPosition, &level_.posY);
  }

  // floor N offset X Y origin COLUMN ROW
  bool ReadFloorHeader(const std::vector<std::string>& args) {
    // The previous floor is closed before this line is examined. If it has no rows, that fault is
    // reported first and at its own line.
    if (!CloseFloor()) return false;
    // The words after "floor" are numbered from 0: N is 0, X and Y are 2 and 3, COLUMN and ROW are
    // 5 and 6.
    if (args.size() != 7 || args[1] != "offset" || args[4] != "origin")
      return Fail("floor line must read: floor N offset X Y origin COLUMN ROW");
    int n = 0;
    if (!ToInt(args[0], &n)) return Fail("floor: bad floor number '" + args[0] + "'");
    // Floors must come as 0, 1, 2 and so on, which makes the number equal to the index in
    // level_.floors. After floor 0, "floor 2" is refused because floor 1 is expected.
    if (n != static_cast<int>(level_.floors.size()))
      return Fail("floor " + args[0] + " out of order, expected floor " + std::to_string(level_.floors.size()));
    LevelFloor floor;
    if (!ReadNumber("floor offset", args[2], kOffset, &floor.offsetX)) return false;
    if (!ReadNumber("floor offset", args[3], kOffset, &floor.offsetY)) return false;
    if (!ToInt(args[5], &originCol_)) return Fail("floor origin: bad whole number '" + args[5] + "'");
    if (!ToInt(args[6], &originRow_)) return Fail("floor origin: bad whole number '" + args[6] + "'");
    // Cells are column and row minus the origin: a far origin would overflow them.
    if (std::abs(static_cast<long long>(originCol_)) > kMaxOrigin || std::abs(static_cast<long long>(originRow_)) > kMaxOrigin)
      return Fail("floor origin: outside -" + std::to_string(kMaxOrigin) + ".." + std::to_string(kMaxOrigin));
    // Added only after every check on the line has passed; its cells stay empty until CloseFloor
    // fills them.
    level_.floors.push_back(floor);
    level_.lines.floors.push_back(line_);
    // A value other than 0 marks the floor as open, and CloseFloor uses it to place its message.
    floorLine_ = line_;
    rows_.clear();
    inGrid_ = true;
    return true;
  }

  // | . # # . |   cells are '#' (tile) or '.' (empty); spaces are ignored.
  bool ReadGridRow(const std::string& s) {
    if (!inGrid_) return Fail("grid row outside a floor (rows must follow their floor line)");
    std::string body = s.substr(1);
    // The closing bar is optional. With one, only a comment may follow it; without one, a
    // semicolon ends the row. A semicolon between two bars stays in the body and is refused as an
    // unexpected character.
    size_t close = body.find('|');
    if (close != std::string::npos) {
      std::string rest = Trim(body.substr(close + 1));
      if (!rest.empty() && rest[0] != ';') return Fail("unexpected text after the closing '|'");
      body = body.substr(0, close);
    } else if (size_t semi = body.find(';'); semi != std::string::npos) {
      body = body.substr(0, semi);
    }
    std::string row;
    for (char c : body) {
      if (c == ' ' || c == '\t') continue;
      if (c != '#' && c != '.') return Fail("unexpected character " + Shown(c) + " in grid row (use '#' or '.')");
      row += c;
    }
    if (row.empty()) return Fail("empty grid row");
    // The first row sets the width for the floor. Spaces are already gone, so "| # . |" and "|#.|"
    // both count as 2 cells.
    if (!rows_.empty() && row.size() != rows_.front().size())
      return Fail("grid row has " + std::to_string(row.size()) + " cells, expected " + std::to_string(rows_.front().size()));
    rows_.push_back(row);
    return true;
  }

  // Turns the rows of the current floor into cells, bottom row first.
  bool CloseFloor() {
    // Does nothing when no floor is open, so it can be called before the first floor line and
    // again at the end.
    if (level_.floors.empty() || floorLine_ == 0) return true;
    if (rows_.empty()) return FailAt(floorLine_, "floor " + std::to_string(level_.floors.size() - 1) + " has no grid rows");
    LevelFloor& floor = level_.floors.back();
    int height = static_cast<int>(rows_.size());
    for (int r = 0; r < height; ++r) {
      // The file lists the top row first, so r = 0 takes the last one read. With origin 2 1, a '#'
      // in the first column of the bottom row becomes cell (0 - 2, 0 - 1) = (-2, -1).
      const std::string& row = rows_[height - 1 - r];
      for (int c = 0; c < static_cast<int>(row.size()); ++c)
        if (row[c] == '#') floor.cells.emplace_back(c - originCol_, r - originRow_);
    }
    floorLine_ = 0;
    rows_.clear();
    return true;
  }

  std::string fileName_;
  // May be null, in which case faults are still refused but not described. The string belongs to
  // the caller and must outlive the reader.
  std::string* error_;
  LevelData level_;
  // Keywords met so far, floor lines excepted.
  std::set<std::string> seen_;
  std::vector<std::string> rows_;
  // Number of the line being read, from 1; it stays 0 for an empty text.
  int line_ = 0;
  int floorLine_ = 0;
  // Grid column and row that become cell 0 of the open floor; each floor line sets both again.
  int originCol_ = 0, originRow_ = 0;
  bool inGrid_ = false;
};

// Gives text and line separately, because the check does not know the file name; ReadLevelText
// joins them.
bool Reject(std::string* error, int* line, int at, const std::string& what) {
  if (error) *error = what;
  if (line) *line = at;
  return false;
}

}  // namespace

std::optional<LevelData> ParseLevel(const std::string& text, const std::string& fileName, std::string* error) {
  LevelTextReader reader(fileName, error);
  return reader.Read(text);
}

// Repeats the item type rules of the reader so that a LevelData built some other way is held to
// them too. Stops at the first broken rule, and either output pointer may be null.
bool CheckLevelInvariants(const LevelData& level, int levelNumber, std::string* error, int* line) {
  const LevelLines& at = level.lines;
  // Falls back to the last line of the file when no line was recorded for the floor.
  auto floorLine = [&](size_t f) { return f < at.floors.size() ? at.floors[f] : at.end; };
  if (level.floors.empty()) return Reject(error, line, at.end, "the level has no floor");
  if (level.items.empty()) return Reject(error, line, at.end, "the level lists no item types (an 'items' line is needed)");
  std::set<int> types;
  for (int t : level.items) {
    if (t < 1 || t > kMaxItemType)
      return Reject(error, line, at.items, "item type " + std::to_string(t) + " outside 1.." + std::to_string(kMaxItemType));
    if (!types.insert(t).second) return Reject(error, line, at.items, "item type " + std::to_string(t) + " listed twice");
  }
  const ConfigLevelGame& c = level.config;
  if (c.listScrore_Stars.size() != 4 || c.listRewards_CoinValue.size() != 4 || c.listXReward_Value.size() != 4 ||
      c.listXReward_Percent.size() != 4)
    return Reject(error, line, 0, "each scoring list needs 4 values");
  size_t cells = 0;
  for (size_t f = 0; f < level.floors.size(); ++f) {
    // Fresh for each floor: the same cell may be painted on several floors, but only once on each.
    std::set<std::pair<int, int>> seen;
    for (const auto& cell : level.floors[f].cells)
      if (!seen.insert(cell).second)
        return Reject(error, line, floorLine(f),
                      "floor " + std::to_string(f) + " paints cell (" + std::to_string(cell.first) + ", " +
                          std::to_string(cell.second) + ") twice");
    // The total over all floors counts, not each floor alone: floors of 4 and 5 cells pass
    // together as 9.
    cells += level.floors[f].cells.size();
  }
  if (levelNumber == 1) {
    // Must come before the lookup of floor 1 below, which would otherwise read past the end of a
    // level with one floor.
    if (level.floors.size() < 2)
      return Reject(error, line, floorLine(0), "level 1 needs at least two floors (tutorial tiles go on floor 1)");
    const auto& floor1 = level.floors[TUTORIAL_FLOOR].cells;
    for (const auto& t : TUTORIAL_CELLS)
      for (const auto& cell : floor1)
        if (cell == t)
          return Reject(error, line, floorLine(TUTORIAL_FLOOR),
                        "level 1: floor 1 cell (" + std::to_string(t.first) + ", " + std::to_string(t.second) +
                            ") is kept for a tutorial tile and must be empty");
  }
  // Level 1's three tutorial cells keep the count's remainder, so the painted cells
  // alone decide; the message is the one the board logs when it refuses to deal.
  if (cells % 3 != 0) return Reject(error, line, floorLine(level.floors.size() - 1), "Số phần tử phải là x3: " + std::to_string(cells));
  return true;
}

std::string LevelFileName(int levelNumber) { return "Level" + std::to_string(levelNumber) + ".txt"; }

std::string LevelErrorAt(const std::string& fileName, int line, const std::string& what) {
  return line > 0 ? fileName + ":" + std::to_string(line) + ": " + what : fileName + ": " + what;
}

std::optional<LevelData> ReadLevelText(const std::string& text, const std::string& fileName, int levelNumber,
                                       std::string* error) {
  // A parse error already carries file and line, so it is passed on unchanged; only the invariant
  // check below needs them added.
  std::optional<LevelData> level = ParseLevel(text, fileName, error);
  if (!level) return std::nullopt;
  std::string what;
  int line = 0;
  if (!CheckLevelInvariants(*level, levelNumber, &what, &line)) {
    if (error) *error = LevelErrorAt(fileName, line, what);
    return std::nullopt;
  }
  return level;
}

std::optional<LevelData> LoadLevelFile(const std::string& path, int levelNumber, std::string* error) {
  // Binary mode keeps the bytes as they are on every platform; Trim deals with the carriage
  // returns.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open level file";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives an empty text, which parses and is then refused for having no floor.
  text << in.rdbuf();
  return ReadLevelText(text.str(), path, levelNumber, error);
}
