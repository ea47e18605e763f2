// Generates the level pack: Level1.txt ... Level1000.txt, the same files for the same seed.
//   levelgen [--seed N] [--out DIR] [--first N] [--last N] [--threads N]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LevelWriter.h"
#include "ShapeLibrary.h"
#include "tile/BoardModel.h"
#include "tile/BoardSimulator.h"
#include "tile/LevelFit.h"
#include "tile/LevelParser.h"

namespace {

constexpr uint64_t kDefaultSeed = 0x7113'2e57'0001ULL;
constexpr int kLevels = 1000;
constexpr float kNarrowAspect = 9.0f / 16;
constexpr float kMinScale = 0.7f;
// Small boards grow to fill the play area's width, up to this tile size (1.2 x scale
// world units: 1.74, about a sixth of the screen's width).
constexpr float kMaxScale = 1.45f;
constexpr int kTuneDeals = 120;
constexpr int kConfirmDeals = 400;
constexpr int kMaxTiles = 156;
// Columns stay below 9 rows, so the board's fit for tall boards never moves a level
// off the place its file gives it, whatever the scene's isPlayTest says.
constexpr int kMaxRows = 8;

struct Targets {
  int floors = 2;
  int tiles = 9;
  double winRate = 0.9;
};

double Progress(int n) { return (n - 1) / static_cast<double>(kLevels - 1); }

// Every tenth level is a hard one and the level after it an easy one; within the ten
// the levels get a little harder, and the whole pack gets harder towards the end.
double TargetWinRate(int n) {
  const double p = Progress(n);
  const double base = 0.9 - 0.48 * std::pow(p, 0.8);
  const int pos = (n - 1) % 10;
  double w = 0;
  if (pos == 9) w = base - 0.28;
  else if (pos == 0) w = base + 0.12;
  else w = base + 0.06 - 0.02 * (pos - 1);
  if (n <= 20) w = std::max(w, pos == 9 ? 0.8 : 0.9);
  return std::clamp(w, 0.2, 0.97);
}

Targets TargetsFor(int n, std::mt19937_64& rng) {
  const double p = Progress(n);
  auto jitter = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  Targets t;
  t.winRate = TargetWinRate(n);
  if (n <= 20) {
    t.floors = n <= 10 ? 2 : 3;
    t.tiles = 12 + static_cast<int>(n * 0.9 * jitter(0.8, 1.2));
    return t;
  }
  const int pos = (n - 1) % 10;
  double size = pos == 9 ? 1.1 : pos == 0 ? 0.8 : 1.0;
  t.floors = std::clamp(static_cast<int>(std::lround(2.5 + 5.5 * std::pow(p, 0.7) + jitter(-0.8, 0.8))), 2, 8);
  t.tiles = std::clamp(static_cast<int>(std::lround((27 + 120 * std::pow(p, 0.85)) * size * jitter(0.85, 1.12))), 15, 156);
  return t;
}

struct Board {
  std::vector<HalfPoints> floors;
  std::string description;
  int Tiles() const {
    int n = 0;
    for (const HalfPoints& f : floors) n += static_cast<int>(f.size());
    return n;
  }
};

// Width and height of a floor in cells.
std::pair<int, int> Extent(const HalfPoints& p) {
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  for (auto [x, y] : p) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  return {(maxX - minX) / 2 + 1, (maxY - minY) / 2 + 1};
}

int RandomIn(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// One random stack: a base figure or motif, then floors built from the one below.
Board RandomBoard(std::mt19937_64& rng, const ShapeLibrary& lib, const Targets& t) {
  Board b;
  const int baseCells = std::max(6, static_cast<int>(t.tiles * std::uniform_real_distribution<double>(0.22, 0.6)(rng)));
  Shape base;
  const Shape* art = RandomIn(rng, 0, 2) == 0 ? lib.RandomArt(rng, 11, kMaxRows) : nullptr;
  if (art && std::abs(static_cast<int>(art->cells.size()) - baseCells) < baseCells / 2 + 6) base = *art;
  else base = lib.RandomFigure(rng, baseCells, 11, kMaxRows);
  b.floors.push_back(ShapeLibrary::Centred(base));
  b.description = base.name;

  static const StackMode modes[] = {StackMode::ErodeXY, StackMode::ErodeXY, StackMode::ErodeX, StackMode::ErodeY,
                                    StackMode::Inner,   StackMode::ShiftUp, StackMode::ShiftUp, StackMode::Border,
                                    StackMode::Motif,   StackMode::Motif};
  std::string lastMotif;
  for (int f = 1; f < t.floors; ++f) {
    bool placed = false;
    for (int tries = 0; tries < 6 && !placed; ++tries) {
      StackMode mode = modes[RandomIn(rng, 0, static_cast<int>(std::size(modes)) - 1)];
      HalfPoints motif;
      std::string motifName;
      if (mode == StackMode::Motif) {
        auto [w, h] = Extent(b.floors.back());
        const Shape* m = lib.RandomArt(rng, w, h);
        if (!m) continue;
        motif = ShapeLibrary::Centred(*m);
        motifName = m->name;
      }
      HalfPoints next = StackFloor(b.floors.back(), mode, &motif);
      if (next.size() < 3) continue;
      // A motif must stay recognisable on what lies below it.
      if (mode == StackMode::Motif && next.size() * 10 < motif.size() * 8) continue;
      b.floors.push_back(next);
      if (mode == StackMode::Motif && motifName != lastMotif) {
        b.description += ", " + motifName;
        lastMotif = motifName;
      }
      placed = true;
    }
    if (!placed) break;
  }
  return b;
}

// Share of tiles with no neighbour on their own floor: scattered floors look untidy.
double LooseShare(const Board& b) {
  int loose = 0;
  for (const HalfPoints& f : b.floors)
    for (auto [x, y] : f) {
      bool alone = true;
      for (int dx = -2; dx <= 2 && alone; dx += 2)
        for (int dy = -2; dy <= 2 && alone; dy += 2)
          if ((dx || dy) && f.count({x + dx, y + dy})) alone = false;
      loose += alone ? 1 : 0;
    }
  return b.Tiles() ? static_cast<double>(loose) / b.Tiles() : 0;
}

// Drops one or two tiles from the top floors, in mirror pairs or on the middle column,
// so that the count becomes a multiple of three and the figure stays symmetric.
bool MakeMultipleOfThree(Board& b) {
  int rest = b.Tiles() % 3;
  for (int f = static_cast<int>(b.floors.size()) - 1; f >= 0 && rest; --f) {
    HalfPoints& floor = b.floors[f];
    std::vector<std::pair<int, int>> axis, pairs;
    for (auto [x, y] : floor) {
      if (x == 0) axis.push_back({x, y});
      else if (x > 0 && floor.count({-x, y})) pairs.push_back({x, y});
    }
    auto outer = [](std::pair<int, int> a, std::pair<int, int> c) { return std::abs(a.second) + std::abs(a.first) > std::abs(c.second) + std::abs(c.first); };
    std::sort(axis.begin(), axis.end(), outer);
    std::sort(pairs.begin(), pairs.end(), outer);
    const int keep = 2;
    auto left = [&](int removing) { return static_cast<int>(floor.size()) - removing >= keep; };
    if (rest == 2 && !pairs.empty() && left(2)) {
      floor.erase(pairs[0]);
      floor.erase({-pairs[0].first, pairs[0].second});
      rest = 0;
    } else if (static_cast<int>(axis.size()) >= rest && left(rest)) {
      for (int i = 0; i < rest; ++i) floor.erase(axis[i]);
      rest = 0;
    } else if (rest == 1 && pairs.size() >= 2 && left(4)) {
      for (int i = 0; i < 2; ++i) {
        floor.erase(pairs[i]);
        floor.erase({-pairs[i].first, pairs[i].second});
      }
      rest = 0;
    }
  }
  if (rest) {
    // No symmetric way: drop the last tiles of the top floor.
    HalfPoints& top = b.floors.back();
    while (rest-- && top.size() > 1) top.erase(std::prev(top.end()));
  }
  return b.Tiles() % 3 == 0;
}

LevelData ToLevel(const Board& b) {
  LevelData level;
  for (const HalfPoints& points : b.floors) {
    LevelFloor floor;
    const int px = ((points.begin()->first % 2) + 2) % 2, py = ((points.begin()->second % 2) + 2) % 2;
    floor.offsetX = 0.6f * px;
    floor.offsetY = 0.6f * py;
    for (auto [x, y] : points) floor.cells.push_back({(x - px) / 2, (y - py) / 2});
    std::sort(floor.cells.begin(), floor.cells.end(),
              [](auto a, auto c) { return a.second != c.second ? a.second < c.second : a.first < c.first; });
    level.floors.push_back(floor);
  }
  return level;
}

// Chooses the largest scale up to the tile-size cap that fits the play area and centres
// the board in it, between the header and the bar.
bool FitToScreen(LevelData& level, int n) {
  level.scale = 1;
  level.posX = level.posY = 0;
  const BoardBounds b = ComputeBoardBounds(level, n);
  const PlayArea a = PlayAreaForAspect(kNarrowAspect);
  const float w = b.maxX - b.minX, h = b.maxY - b.minY;
  float s = std::min({kMaxScale, (a.maxX - a.minX) / w - 0.002f, (a.maxY - a.minY) / h - 0.002f});
  s = std::floor(s * 100) / 100;
  if (s < kMinScale) return false;
  level.scale = s;
  level.posX = std::round(((a.minX + a.maxX) / 2 - s * (b.minX + b.maxX) / 2) * 100) / 100;
  level.posY = std::round(((a.minY + a.maxY) / 2 - s * (b.minY + b.maxY) / 2) * 100) / 100;
  return CheckBoardFitOnEveryScreen(level, n, nullptr);
}

std::vector<int> FirstTypes(int k) {
  std::vector<int> items;
  for (int t = 1; t <= k; ++t) items.push_back(t);
  return items;
}

double WinRateWithTypes(const LevelData& level, int n, int types, int deals, uint64_t seed) {
  LevelData copy = level;
  copy.items = FirstTypes(types);
  BoardSimulator sim(copy, n);
  return sim.WinRate(deals, seed);
}

struct Tuned {
  int types = 3;
  double winRate = 0;
};

// Picks the number of types whose win rate lies nearest the target (win rate falls as
// types are added).
Tuned TuneTypes(const LevelData& level, int n, double target, uint64_t seed) {
  int triples = 0;
  for (const LevelFloor& f : level.floors) triples += static_cast<int>(f.cells.size());
  triples /= 3;
  const int lo = std::min(3, std::max(1, triples)), hi = std::clamp(triples, lo, kMaxItemType);
  // Binary search for the most types that still reach the target.
  int a = lo, b = hi;
  double rateA = WinRateWithTypes(level, n, a, kTuneDeals, seed);
  if (rateA < target) return {a, rateA};
  while (a < b) {
    int mid = (a + b + 1) / 2;
    double r = WinRateWithTypes(level, n, mid, kTuneDeals, seed);
    if (r >= target) {
      a = mid;
      rateA = r;
    } else {
      b = mid - 1;
    }
  }
  Tuned best{a, rateA};
  if (a < hi) {
    double r = WinRateWithTypes(level, n, a + 1, kTuneDeals, seed);
    if (std::fabs(r - target) < std::fabs(rateA - target)) best = {a + 1, r};
  }
  return best;
}

struct Generated {
  std::string text;
  int tiles = 0, floors = 0, types = 0;
  double winRate = 0;
};

std::string LevelOneText() {
  // Floor 0 is a 3 x 3 block under the tutorial row; floor 1 keeps (0,0), (-1,0), (-2,0)
  // free for the three tutorial tiles.
  LevelData level;
  level.items = {1, 2, 3};
  LevelFloor base;
  for (int y = -1; y <= 1; ++y)
    for (int x = -2; x <= 0; ++x) base.cells.push_back({x, y});
  level.floors = {base, LevelFloor{}};
  FitToScreen(level, 1);
  return FormatLevel(level, {"Level 1: first steps, 2 floors, 12 tiles with the 3 tutorial tiles, 3 types"},
                     {{}, {{0, 0}, {-1, 0}, {-2, 0}}});
}

float TimeForTiles(int tiles) {
  if (tiles <= 60) return 5.0f;
  return std::min(8.0f, 5.0f + std::round((tiles - 60) / 30.0f * 2) / 2);
}

Generated GenerateLevel(int n, uint64_t seed, const ShapeLibrary& lib) {
  std::mt19937_64 rng(seed ^ (0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(n)));
  const uint64_t simSeed = rng();
  Generated g;
  if (n == 1) {
    g.text = LevelOneText();
  } else {
    Targets t = TargetsFor(n, rng);
    Board chosen;
    LevelData level;
    Tuned tuned;
    double bestMiss = 1e9;
    for (int attempt = 0; attempt < 4; ++attempt) {
      Board best;
      LevelData bestLevel;
      double bestScore = 1e9;
      for (int c = 0; c < 60; ++c) {
        Board b = RandomBoard(rng, lib, t);
        if (!MakeMultipleOfThree(b) || b.Tiles() < 9 || b.Tiles() > kMaxTiles) continue;
        LevelData candidate = ToLevel(b);
        if (!FitToScreen(candidate, n)) continue;
        double score = std::fabs(b.Tiles() - t.tiles) / t.tiles + 0.4 * std::abs(static_cast<int>(b.floors.size()) - t.floors) +
                       1.5 * LooseShare(b);
        if (score < bestScore) {
          bestScore = score;
          best = b;
          bestLevel = candidate;
        }
      }
      if (best.floors.empty()) continue;
      Tuned tr = TuneTypes(bestLevel, n, t.winRate, simSeed);
      double miss = std::fabs(tr.winRate - t.winRate);
      if (miss < bestMiss) {
        bestMiss = miss;
        chosen = best;
        level = bestLevel;
        tuned = tr;
      }
      if (miss <= 0.07) break;
      // Too hard even with the fewest types: a smaller board; too easy with the most: a bigger one.
      if (tr.winRate < t.winRate) {
        t.tiles = std::max(12, static_cast<int>(t.tiles * 0.8));
        t.floors = std::max(2, t.floors - 1);
      } else {
        t.tiles = std::min(156, static_cast<int>(t.tiles * 1.2));
        t.floors = std::min(8, t.floors + 1);
      }
    }
    // Confirm on more deals; never ship a level the greedy player wins less than 1 in 5.
    double confirmed = WinRateWithTypes(level, n, tuned.types, kConfirmDeals, simSeed + 1);
    while (confirmed < 0.2 && tuned.types > 3) {
      --tuned.types;
      confirmed = WinRateWithTypes(level, n, tuned.types, kConfirmDeals, simSeed + 1);
    }
    // The level lists just the types it deals, picked from all twenty.
    std::vector<int> all = FirstTypes(kMaxItemType);
    std::shuffle(all.begin(), all.end(), rng);
    level.items.assign(all.begin(), all.begin() + tuned.types);
    std::sort(level.items.begin(), level.items.end());
    level.config.timeA = TimeForTiles(chosen.Tiles());
    char head[256];
    std::snprintf(head, sizeof head, "Level %d: %s; %zu floors, %d tiles, %d types", n, chosen.description.c_str(),
                  chosen.floors.size(), chosen.Tiles(), tuned.types);
    g.text = FormatLevel(level, {head});
  }
  std::string error;
  std::optional<LevelData> back = ParseLevel(g.text, LevelFileName(n), &error);
  if (!back || !CheckLevelInvariants(*back, n, &error)) {
    std::fprintf(stderr, "levelgen: level %d came out broken: %s\n", n, error.c_str());
    std::exit(2);
  }
  BoardModel model(*back, n);
  g.tiles = static_cast<int>(model.Tiles().size());
  g.floors = static_cast<int>(back->floors.size());
  g.types = static_cast<int>(back->items.size());
  BoardSimulator sim(*back, n);
  g.winRate = sim.WinRate(kConfirmDeals, simSeed + 1);
  return g;
}

int ParseIntArg(const char* s, const char* what) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 0);
  if (!end || *end || v < 0) {
    std::fprintf(stderr, "levelgen: bad %s '%s'\n", what, s);
    std::exit(1);
  }
  return static_cast<int>(v);
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = kDefaultSeed;
  std::string out = std::string(TN_SOURCE_ASSETS) + "/DM_Level";
  int first = 1, last = kLevels;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--seed" && hasValue) seed = std::strtoull(argv[++i], nullptr, 0);
    else if (a == "--out" && hasValue) out = argv[++i];
    else if (a == "--first" && hasValue) first = ParseIntArg(argv[++i], "level");
    else if (a == "--last" && hasValue) last = ParseIntArg(argv[++i], "level");
    else if (a == "--threads" && hasValue) threads = std::max(1, ParseIntArg(argv[++i], "thread count"));
    else {
      std::fprintf(stderr, "usage: levelgen [--seed N] [--out DIR] [--first N] [--last N] [--threads N]\n");
      return 1;
    }
  }
  first = std::clamp(first, 1, kLevels);
  last = std::clamp(last, first, kLevels);
  std::filesystem::create_directories(out);

  const auto start = std::chrono::steady_clock::now();
  const ShapeLibrary lib;
  std::vector<Generated> levels(kLevels + 1);
  std::atomic<int> next{first}, done{0};
  std::mutex printMutex;
  const bool tty = isatty(STDOUT_FILENO);
  auto work = [&] {
    for (int n = next++; n <= last; n = next++) {
      levels[n] = GenerateLevel(n, seed, lib);
      int d = ++done;
      std::lock_guard<std::mutex> lock(printMutex);
      if (tty) std::printf("\rlevelgen: %d / %d levels", d, last - first + 1), std::fflush(stdout);
      else if (d % 100 == 0) std::printf("levelgen: %d / %d levels\n", d, last - first + 1), std::fflush(stdout);
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  if (tty) std::printf("\n");

  for (int n = first; n <= last; ++n) {
    std::ofstream file(std::filesystem::path(out) / LevelFileName(n), std::ios::binary);
    file << levels[n].text;
    if (!file) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", (std::filesystem::path(out) / LevelFileName(n)).c_str());
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("levelgen: wrote levels %d..%d to %s in %.1f s (seed %llu)\n", first, last, out.c_str(), seconds,
              static_cast<unsigned long long>(seed));
  for (int block = (first - 1) / 100; block <= (last - 1) / 100; ++block) {
    double lo = 1, hi = 0, sum = 0;
    int count = 0;
    for (int n = std::max(first, block * 100 + 1); n <= std::min(last, block * 100 + 100); ++n) {
      lo = std::min(lo, levels[n].winRate);
      hi = std::max(hi, levels[n].winRate);
      sum += levels[n].winRate;
      ++count;
    }
    if (count) std::printf("  levels %4d-%4d: win rate %.2f..%.2f, mean %.2f\n", block * 100 + 1, block * 100 + 100, lo, hi, sum / count);
  }
  return 0;
}
