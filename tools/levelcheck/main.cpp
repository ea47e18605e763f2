// Checks the level pack and estimates how hard each level is.
//   levelcheck [--assets DIR] [--deals N] [--proof-deals N] [--quick] [--seed N] [--threads N] [--plot FILE]
// Every level must parse, hold its invariants and fit the screen at 9:16 and 3:4. Unless
// --quick, each level is dealt --proof-deals times (1200): the solver says whether a
// perfect player can win each deal (the game deals again those it cannot), and a
// greedy player plays the first --deals (200) of them.
// Both shares, the solver's time and the deals the game would deal again go to
// DM_Level/difficulty.csv, and both curves to docs/difficulty.png. A level no deal of
// which can be won is a fault.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CurvePlot.h"
#include "tile/BoardModel.h"
#include "tile/BoardSimulator.h"
#include "tile/DealSurvey.h"
#include "tile/HardLevels.h"
#include "tile/LevelFit.h"
#include "tile/LevelParser.h"

namespace {

// Level numbers run from 1 to kLevels; the vectors below have kLevels + 1 entries and leave index
// 0 unused. ReportCurve works in hundreds, so keep this a multiple of 100.
constexpr int kLevels = 1000;
constexpr double kLowestWinRate = 0.10;
constexpr double kEasyWinRate = 0.70;
constexpr int kEasyLevels = 20;
constexpr int kMinDeals = 100;
// An easy level after a hard one: the win rate jumps by this much from one level to the next.
constexpr double kReliefStep = 0.15;
constexpr int kReliefBlock = 30;

struct Options {
  std::string assets = TN_SOURCE_ASSETS;
  std::string plot = (std::filesystem::path(TN_SOURCE_ASSETS).parent_path() / "docs" / "difficulty.png").string();
  int deals = 200;
  int proofDeals = 1200;
  bool quick = false;
  uint64_t seed = 20240611;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

bool ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    char* end = nullptr;
    if (a == "--quick") {
      o->quick = true;
    } else if (a == "--assets" && hasValue) {
      o->assets = argv[++i];
    } else if (a == "--plot" && hasValue) {
      o->plot = argv[++i];
    } else if ((a == "--deals" || a == "--threads" || a == "--proof-deals") && hasValue) {
      long v = std::strtol(argv[++i], &end, 10);
      if (*end || v < 1 || v > 1000000) {
        std::fprintf(stderr, "levelcheck: bad value for %s: '%s'\n", a.c_str(), argv[i]);
        return false;
      }
      if (a == "--deals" && v < kMinDeals) {
        std::fprintf(stderr, "levelcheck: --deals %ld is too few for a steady win rate; use %d or more\n", v, kMinDeals);
        return false;
      }
      (a == "--deals" ? o->deals : a == "--threads" ? o->threads : o->proofDeals) = static_cast<int>(v);
    } else if (a == "--seed" && hasValue) {
      o->seed = std::strtoull(argv[++i], &end, 0);
      if (*end) {
        std::fprintf(stderr, "levelcheck: bad seed '%s'\n", argv[i]);
        return false;
      }
    } else {
      std::fprintf(stderr, "usage: levelcheck [--assets DIR] [--deals N] [--proof-deals N] [--quick] [--seed N] [--threads N] [--plot FILE]\n");
      return false;
    }
  }
  return true;
}

// Loads every level; prints one line per broken file. Returns the number broken.
int LoadAll(const std::string& dir, std::vector<std::optional<LevelData>>* levels) {
  // A broken file does not stop the loop, so one run names them all. The caller must have sized
  // *levels to kLevels + 1.
  int broken = 0;
  for (int n = 1; n <= kLevels; ++n) {
    const std::string path = (std::filesystem::path(dir) / LevelFileName(n)).string();
    std::string error;
    std::optional<LevelData> level = LoadLevelFile(path, n, &error);
    // A level that parses but does not fit gets a message at the line of its first floor, or 0
    // without one. It is then emptied, so the test below counts it like a parse failure.
    if (level && !CheckBoardFitOnEveryScreen(*level, n, &error)) {
      error = LevelErrorAt(path, level->lines.floors.empty() ? 0 : level->lines.floors[0], error);
      level.reset();
    }
    if (!level) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++broken;
    }
    (*levels)[n] = std::move(level);
  }
  return broken;
}

// Ranges of floors, tiles and types over the pack.
void PrintPackShape(const std::vector<std::optional<LevelData>>& levels) {
  // The minimum starts huge and the maximum at 0, so the first level replaces the minimum. Levels
  // are dereferenced unchecked: call this only after LoadAll has returned 0.
  int floors[2] = {1 << 30, 0}, tiles[2] = {1 << 30, 0}, types[2] = {1 << 30, 0};
  auto widen = [](int* range, int v) {
    range[0] = std::min(range[0], v);
    range[1] = std::max(range[1], v);
  };
  for (int n = 1; n <= kLevels; ++n) {
    widen(floors, static_cast<int>(levels[n]->floors.size()));
    widen(tiles, static_cast<int>(BoardModel(*levels[n], n).Tiles().size()));
    widen(types, static_cast<int>(levels[n]->items.size()));
  }
  std::printf("levelcheck: floors %d..%d, tiles %d..%d, types %d..%d\n", floors[0], floors[1], tiles[0], tiles[1],
              types[0], types[1]);
}

struct Row {
  int tiles = 0, floors = 0, types = 0;
  // The greedy player's win rate.
  double winRate = 0;
  DealSurvey survey;
};

std::vector<Row> PlayAll(const std::vector<std::optional<LevelData>>& levels, const Options& o) {
  std::vector<Row> rows(kLevels + 1);
  std::atomic<int> next{1}, done{0};
  std::mutex printMutex;
  const bool tty = isatty(STDOUT_FILENO);
  const auto start = std::chrono::steady_clock::now();
  auto work = [&] {
    for (int n = next++; n <= kLevels; n = next++) {
      const LevelData& level = *levels[n];
      BoardSimulator sim(level, n);
      Row& r = rows[n];
      r.tiles = static_cast<int>(sim.Board().Tiles().size());
      r.floors = static_cast<int>(level.floors.size());
      r.types = static_cast<int>(level.items.size());
      r.survey = DealSurvey::Run(level, n, std::max(o.deals, o.proofDeals), o.seed + static_cast<uint64_t>(n) * 7919, o.deals);
      r.winRate = r.survey.GreedyShare();
      const int d = ++done;
      std::lock_guard<std::mutex> lock(printMutex);
      const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (tty) {
        std::printf("\rlevelcheck: playing %4d / %d levels, %d deals each, %5.1f s", d, kLevels, std::max(o.deals, o.proofDeals), secs);
        std::fflush(stdout);
      } else if (d % 100 == 0) {
        std::printf("levelcheck: played %d / %d levels (%.1f s)\n", d, kLevels, secs);
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < o.threads; ++i) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  if (tty) std::printf("\n");
  return rows;
}

bool WriteCsv(const std::string& path, const std::vector<Row>& rows) {
  std::ofstream out(path, std::ios::binary);
  out << "level,tiles,floors,types,win_rate,perfect_win_rate,not_winnable,unknown,solve_p50_ms,solve_p99_ms\n";
  char buf[160];
  for (int n = 1; n <= kLevels; ++n) {
    const DealSurvey& v = rows[n].survey;
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%.3f,%.4f,%d,%d,%.3f,%.3f\n", n, rows[n].tiles, rows[n].floors,
                  rows[n].types, rows[n].winRate, v.PerfectShare(), v.notWinnable, v.unknown, v.solveP50Ms, v.solveP99Ms);
    out << buf;
  }
  return static_cast<bool>(out);
}

// The pack marks the hardest level of each ten after the easy first twenty (the lowest win rate,
// the lower number on a tie); the game shows them as "Hard".
std::vector<int> HardLevelsOf(const std::vector<Row>& rows) {
  std::vector<int> hard;
  for (int first = kEasyLevels + 1; first + 9 <= kLevels; first += 10) {
    int pick = first;
    for (int n = first + 1; n < first + 10; ++n)
      if (rows[n].winRate < rows[pick].winRate) pick = n;
    hard.push_back(pick);
  }
  return hard;
}

bool WriteHardList(const std::string& path, const std::vector<int>& hard) {
  std::ofstream out(path, std::ios::binary);
  out << "# Hard levels: the lowest measured win rate of each ten levels after the first twenty.\n"
         "# Written by levelcheck from difficulty.csv.\n";
  for (size_t i = 0; i < hard.size(); ++i) out << hard[i] << (i % 10 == 9 || i + 1 == hard.size() ? "\n" : " ");
  return static_cast<bool>(out);
}

// Prints what perfect play and the solver found and returns how many levels no deal of
// which can be won.
int ReportPerfectPlay(const std::vector<Row>& rows, int dealsEach) {
  int deals = 0, lost = 0, unknown = 0, problems = 0;
  std::vector<int> redrawn;
  double worstP99 = 0, sumP50 = 0;
  int worstLevel = 1;
  for (int n = 1; n <= kLevels; ++n) {
    const DealSurvey& v = rows[n].survey;
    deals += v.deals;
    lost += v.notWinnable;
    unknown += v.unknown;
    sumP50 += v.solveP50Ms;
    if (v.notWinnable) redrawn.push_back(n);
    if (v.solveP99Ms > worstP99) {
      worstP99 = v.solveP99Ms;
      worstLevel = n;
    }
    if (v.EveryDealLost()) {
      std::fprintf(stderr, "levelcheck: level %d: none of %d deals can be won; the game will start it on a lost deal\n", n,
                   v.deals);
      ++problems;
    }
  }
  std::printf("levelcheck: perfect play wins %.2f%% of %d deals (%d cannot be won, %d unknown within the solver's budget)\n",
              100.0 * (deals - lost) / std::max(1, deals), deals, lost, unknown);
  std::printf("levelcheck: solver per deal: mean of the levels' medians %.3f ms; slowest 99th percentile %.3f ms (level %d)\n",
              sumP50 / kLevels, worstP99, worstLevel);
  std::printf("levelcheck: %zu levels had a deal the game deals again:", redrawn.size());
  for (int n : redrawn) std::printf(" %d(%d)", n, rows[n].survey.notWinnable);
  std::printf("\n");
  // The ten levels with the fewest deals proven winnable (a lost or unknown deal), the
  // greedy player's harder first on a tie.
  std::vector<int> order;
  for (int n = 1; n <= kLevels; ++n) order.push_back(n);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const double pa = rows[a].survey.ProvenShare(), pb = rows[b].survey.ProvenShare();
    return pa != pb ? pa < pb : rows[a].winRate < rows[b].winRate;
  });
  std::printf("levelcheck: the ten worst for perfect play (deals proven winnable of %d):", dealsEach);
  for (int k = 0; k < 10; ++k) {
    const DealSurvey& v = rows[order[static_cast<size_t>(k)]].survey;
    std::printf(" %d (%d lost, %d unknown)", order[static_cast<size_t>(k)], v.notWinnable, v.unknown);
  }
  std::printf("\n");
  return problems;
}

// Prints the curve per hundred levels and returns how many curve rules it breaks.
int ReportCurve(const std::vector<Row>& rows) {
  int problems = 0;
  // Above any win rate, so the first hundred cannot count as easier than a predecessor it does not
  // have.
  double previousMean = 2;
  std::printf("levels      win rate min..max  mean   tiles  types  floors\n");
  for (int b = 0; b < kLevels / 100; ++b) {
    double lo = 1, hi = 0, sum = 0;
    int tiles = 0, types = 0, floors = 0;
    for (int n = b * 100 + 1; n <= b * 100 + 100; ++n) {
      lo = std::min(lo, rows[n].winRate);
      hi = std::max(hi, rows[n].winRate);
      sum += rows[n].winRate;
      tiles += rows[n].tiles;
      types += rows[n].types;
      floors += rows[n].floors;
    }
    const double mean = sum / 100;
    std::printf("%4d-%4d   %.2f..%.2f        %.2f   %5.1f  %5.1f  %5.1f\n", b * 100 + 1, b * 100 + 100, lo, hi, mean,
                tiles / 100.0, types / 100.0, floors / 100.0);
    // Each hundred is measured against the one just before it, with 0.02 of slack: 0.50 then 0.51
    // passes, 0.50 then 0.53 is a problem.
    if (mean > previousMean + 0.02) {
      std::fprintf(stderr, "levelcheck: levels %d-%d are easier on average than the hundred before\n", b * 100 + 1, b * 100 + 100);
      ++problems;
    }
    previousMean = mean;
  }
  // After a hard stretch an easy level lets the player breathe: one in every block.
  int reliefs = 0, blockReliefs = 0;
  for (int n = 1; n <= kLevels; ++n) {
    if (rows[n].winRate < kLowestWinRate) {
      std::fprintf(stderr, "levelcheck: level %d: win rate %.2f is below %.2f\n", n, rows[n].winRate, kLowestWinRate);
      ++problems;
    }
    if (n <= kEasyLevels && rows[n].winRate < kEasyWinRate) {
      std::fprintf(stderr, "levelcheck: level %d: win rate %.2f, the first %d levels must be easy (>= %.2f)\n", n,
                   rows[n].winRate, kEasyLevels, kEasyWinRate);
      ++problems;
    }
    // n > 1 keeps out rows[0], whose default rate of 0 would look like a jump. From 0.30 to 0.50
    // counts as a relief, from 0.30 to 0.40 does not.
    if (n > 1 && rows[n].winRate >= rows[n - 1].winRate + kReliefStep) {
      ++reliefs;
      ++blockReliefs;
    }
    // True at n = 50, 80 and so on up to 980, after the jump into n itself has been counted.
    // Levels 981 to 1000 fill no block and are not tested.
    if (n > kEasyLevels && (n - kEasyLevels) % kReliefBlock == 0) {
      if (blockReliefs == 0) {
        std::fprintf(stderr, "levelcheck: levels %d-%d: no easy level after a hard one\n", n - kReliefBlock + 1, n);
        ++problems;
      }
      blockReliefs = 0;
    }
  }
  std::printf("levelcheck: %d easy levels right after a hard one (win rate up by %.2f or more)\n", reliefs, kReliefStep);
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, &o)) return 1;
  const std::string dir = (std::filesystem::path(o.assets) / "DM_Level").string();
  const auto start = std::chrono::steady_clock::now();

  std::vector<std::optional<LevelData>> levels(kLevels + 1);
  const int broken = LoadAll(dir, &levels);
  const double loadSecs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("levelcheck: %d of %d level files are sound and fit 9:16 and 3:4 (%.2f s)\n", kLevels - broken, kLevels,
              loadSecs);
  if (broken) return 1;
  PrintPackShape(levels);
  if (o.quick) {
    // The hard levels as the pack marks them now (a full run measures them again).
    std::ifstream list(std::filesystem::path(dir) / "hard.txt");
    std::string text((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    std::string error;
    const std::set<int> hard = HardLevels::Parse(text, &error);
    std::printf("levelcheck: the pack marks %zu hard levels:", hard.size());
    for (int n : hard) std::printf(" %d", n);
    std::printf("\n");
    if (!error.empty()) std::fprintf(stderr, "levelcheck: hard.txt: %s\n", error.c_str());
    return 0;
  }

  const std::vector<Row> rows = PlayAll(levels, o);
  const std::string csv = (std::filesystem::path(dir) / "difficulty.csv").string();
  if (!WriteCsv(csv, rows)) {
    std::fprintf(stderr, "levelcheck: cannot write %s\n", csv.c_str());
    return 1;
  }
  const std::vector<int> hard = HardLevelsOf(rows);
  const std::string hardList = (std::filesystem::path(dir) / "hard.txt").string();
  if (!WriteHardList(hardList, hard)) {
    std::fprintf(stderr, "levelcheck: cannot write %s\n", hardList.c_str());
    return 1;
  }
  std::printf("levelcheck: %zu hard levels:", hard.size());
  for (int n : hard) std::printf(" %d", n);
  std::printf("\n");
  std::vector<double> winRates, perfect;
  for (int n = 1; n <= kLevels; ++n) {
    winRates.push_back(rows[n].winRate);
    perfect.push_back(rows[n].survey.PerfectShare());
  }
  std::string error;
  std::filesystem::create_directories(std::filesystem::path(o.plot).parent_path());
  if (!WriteDifficultyPlot(winRates, perfect, o.deals, std::max(o.deals, o.proofDeals), o.plot, &error)) {
    std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
    return 1;
  }
  const int problems = ReportCurve(rows) + ReportPerfectPlay(rows, std::max(o.deals, o.proofDeals));
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("levelcheck: wrote %s and %s in %.1f s\n", csv.c_str(), o.plot.c_str(), secs);
  return problems ? 1 : 0;
}
