#include "tile/BoardSolver.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tile/LostPositions.h"

namespace {

// Bits set in a word, without a call to the runtime (the build targets CPUs without a
// population count instruction).
inline int Bits(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

constexpr int kFreeWeight = 30;
// The first round's budget (rounds double) and the spread of the later rounds' shuffle.
constexpr int64_t kFirstRound = 1000;
constexpr int kNoise = 2000;
// The dead-end bound is tried when at most this many picks are left before the bar fills.
constexpr int kDeadEndPicks = 3;

class Search {
 public:
  Search(const BoardModel& m, int64_t budget)
      : n_(m.Size()), places_(m.BarSize()), budget_(budget) {
    // Types as dense numbers, in the order met.
    std::vector<int> typeOf(static_cast<size_t>(n_));
    for (int i = 0; i < n_; ++i) typeOf[static_cast<size_t>(i)] = Dense(m.Tiles()[static_cast<size_t>(i)].type);
    for (int t : m.Bar()) Dense(t);
    inBar_.assign(types_.size(), 0);
    freeOfType_.assign(types_.size(), 0);
    leftOfType_.assign(types_.size(), 0);
    for (int t : m.Bar()) {
      const size_t d = static_cast<size_t>(Dense(t));
      inBar_[d] = (inBar_[d] + 1) % 3;
    }
    for (int c : inBar_) barTotal_ += c;
    tiles_.resize(static_cast<size_t>(n_));
    ofType_.assign(types_.size(), {});
    for (int i = 0; i < n_; ++i) ofType_[static_cast<size_t>(typeOf[static_cast<size_t>(i)])].push_back(i);
    for (int i = 0; i < n_; ++i) {
      Tile& t = tiles_[static_cast<size_t>(i)];
      t.type = typeOf[static_cast<size_t>(i)];
      t.covers = m.Covers(i);
      t.onBoard = m.OnBoard(i);
      t.coverCount = m.CoverCount(i);
      t.key = Mix(static_cast<uint64_t>(i) + 1);
      t.leaf = t.covers.empty();
      if (t.onBoard) {
        ++remaining_;
        ++leftOfType_[static_cast<size_t>(t.type)];
      }
      if (t.onBoard && t.coverCount == 0) AddFree(i);
    }
    lostAtStart_ = BoardModel::IsFullWithoutTriple(m.Bar(), places_);
    // The key: a bit per removed tile that covers others, then 16 bits per type counting
    // its removed tiles that cover nothing.
    leafWord_ = (n_ + 63) / 64;
    key_.assign(static_cast<size_t>(leafWord_) + (types_.size() + 3) / 4, 0);
    lost_.emplace(static_cast<int>(key_.size()));
    // Every tile above each tile, however far: all must go before it is free.
    above_.assign(static_cast<size_t>(n_ * leafWord_), 0);
    board_.assign(static_cast<size_t>(leafWord_), 0);
    std::vector<int> order(static_cast<size_t>(n_));
    for (int i = 0; i < n_; ++i) order[static_cast<size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [&m](int a, int b) { return m.Tiles()[static_cast<size_t>(a)].floor > m.Tiles()[static_cast<size_t>(b)].floor; });
    for (int a : order) {
      for (int b : tiles_[static_cast<size_t>(a)].covers) {
        for (int w = 0; w < leafWord_; ++w) Above(b)[w] |= Above(a)[w];
        Above(b)[a / 64] |= uint64_t{1} << (a % 64);
      }
      if (tiles_[static_cast<size_t>(a)].onBoard) board_[static_cast<size_t>(a) / 64] |= uint64_t{1} << (a % 64);
    }
  }

  // Rounds of growing budgets, each but the first with its own shuffle of moves of
  // nearly equal promise: a search that went wrong early starts over, keeping every
  // position it proved lost.
  BoardSolver::Result Run() {
    BoardSolver::Result r;
    bool won = false;
    int64_t round = kFirstRound;
    for (int k = 0; !lostAtStart_; ++k) {
      limit_ = std::min(budget_, nodes_ + round);
      noise_ = k == 0 ? 0 : kNoise;
      exhausted_ = false;
      won = Dfs(0);
      if (won || !exhausted_ || nodes_ >= budget_) break;
      round *= 2;
    }
    r.nodes = std::min(nodes_, budget_);
    if (won) {
      r.answer = BoardSolver::Answer::Winnable;
      r.picks = path_;
    } else {
      r.answer = exhausted_ ? BoardSolver::Answer::Unknown : BoardSolver::Answer::NotWinnable;
    }
    return r;
  }

 private:
  struct Tile {
    int type = 0;
    std::vector<int> covers;
    bool onBoard = false;
    int coverCount = 0;
    uint64_t key = 0;
    bool leaf = false;
    int freeAt = -1;
  };

  int Dense(int type) {
    for (size_t k = 0; k < types_.size(); ++k)
      if (types_[k] == type) return static_cast<int>(k);
    types_.push_back(type);
    return static_cast<int>(types_.size()) - 1;
  }

  void AddFree(int i) {
    Tile& t = tiles_[static_cast<size_t>(i)];
    t.freeAt = static_cast<int>(free_.size());
    free_.push_back(i);
    ++freeOfType_[static_cast<size_t>(t.type)];
  }
  void DropFree(int i) {
    Tile& t = tiles_[static_cast<size_t>(i)];
    const int last = free_.back();
    free_[static_cast<size_t>(t.freeAt)] = last;
    tiles_[static_cast<size_t>(last)].freeAt = t.freeAt;
    free_.pop_back();
    t.freeAt = -1;
    --freeOfType_[static_cast<size_t>(t.type)];
  }

  // Tiles that cover nothing leave the board for good once free, and the free ones of a
  // type are alike: the key counts them by type instead of naming them, so positions
  // that differ only in which of them went are one.
  void Mark(int i, bool removed) {
    const Tile& t = tiles_[static_cast<size_t>(i)];
    if (!t.leaf) {
      hash_ ^= t.key;
      key_[static_cast<size_t>(i) / 64] ^= uint64_t{1} << (i % 64);
      return;
    }
    const size_t type = static_cast<size_t>(t.type);
    uint64_t& word = key_[static_cast<size_t>(leafWord_) + type / 4];
    const int shift = static_cast<int>(type % 4) * 16;
    const uint64_t before = (word >> shift) & 0xffff;
    const uint64_t after = removed ? before + 1 : before - 1;
    hash_ ^= Mix((type << 16 | before) + 0x51ed) ^ Mix((type << 16 | after) + 0x51ed);
    word = (word & ~(uint64_t{0xffff} << shift)) | after << shift;
  }

  uint64_t* Above(int i) { return &above_[static_cast<size_t>(i) * static_cast<size_t>(leafWord_)]; }
  const uint64_t* Above(int i) const { return &above_[static_cast<size_t>(i) * static_cast<size_t>(leafWord_)]; }

  // Picks needed before tile i can be picked, itself included: the tiles above it
  // still on the board, plus one.
  int Reach(int i) const {
    int k = 1;
    const uint64_t* up = Above(i);
    for (int w = 0; w < leafWord_; ++w) k += Bits(up[w] & board_[static_cast<size_t>(w)]);
    return k;
  }

  // Picks needed to complete type t from here: the tiles its cheapest missing copies
  // need gone, those copies included (exact for a type with few tiles left, else a
  // lower bound).
  int CompleteCost(int t) {
    const int need = 3 - inBar_[static_cast<size_t>(t)];
    reachOf_.clear();
    for (int j : ofType_[static_cast<size_t>(t)])
      if (tiles_[static_cast<size_t>(j)].onBoard) reachOf_.push_back({Reach(j), j});
    if (static_cast<int>(reachOf_.size()) < need) return 1 << 20;
    std::sort(reachOf_.begin(), reachOf_.end());
    const int bound = reachOf_[static_cast<size_t>(need - 1)].first;
    if (need == 1 || reachOf_.size() > 8) return std::max(bound, need);
    // The fewest tiles that `need` copies together need gone.
    int best = 1 << 20;
    const size_t m = reachOf_.size();
    std::array<uint64_t, 8> un{};
    for (size_t a = 0; a < m; ++a)
      for (size_t b = a + 1; b < m; ++b) {
        if (need == 2) {
          best = std::min(best, Union({reachOf_[a].second, reachOf_[b].second, -1}, &un));
          continue;
        }
        for (size_t c = b + 1; c < m; ++c) best = std::min(best, Union({reachOf_[a].second, reachOf_[b].second, reachOf_[c].second}, &un));
      }
    return best;
  }
  // Tiles on the board that must go to pick the given tiles, those included.
  int Union(std::array<int, 3> picks, std::array<uint64_t, 8>* un) const {
    for (int w = 0; w < leafWord_; ++w) (*un)[static_cast<size_t>(w)] = 0;
    for (int i : picks) {
      if (i < 0) continue;
      const uint64_t* up = Above(i);
      for (int w = 0; w < leafWord_; ++w) (*un)[static_cast<size_t>(w)] |= up[w];
      (*un)[static_cast<size_t>(i) / 64] |= uint64_t{1} << (i % 64);
    }
    int k = 0;
    for (int w = 0; w < leafWord_; ++w) k += Bits((*un)[static_cast<size_t>(w)] & board_[static_cast<size_t>(w)]);
    return k;
  }

  // No type can be completed before the bar fills: every pick until the next triple
  // takes a place, and only the places left minus one can be taken.
  bool DeadEnd() {
    const int picks = places_ - barTotal_;
    // With more room the bound seldom bites and costs more than it saves.
    if (leafWord_ > 8 || picks > kDeadEndPicks) return false;
    // Quick way out: a type whose missing copies are all free.
    for (size_t t = 0; t < types_.size(); ++t) {
      const int need = 3 - inBar_[t];
      if (need <= picks && freeOfType_[t] >= need) return false;
    }
    for (int t = 0; t < static_cast<int>(types_.size()); ++t) {
      // Its missing copies alone take more picks than are left.
      if (leftOfType_[static_cast<size_t>(t)] == 0 || 3 - inBar_[static_cast<size_t>(t)] > picks) continue;
      if (CompleteCost(t) <= picks) return false;
    }
    return true;
  }

  void Take(int i) {
    Tile& t = tiles_[static_cast<size_t>(i)];
    board_[static_cast<size_t>(i) / 64] &= ~(uint64_t{1} << (i % 64));
    DropFree(i);
    t.onBoard = false;
    --remaining_;
    --leftOfType_[static_cast<size_t>(t.type)];
    Mark(i, true);
    for (int b : t.covers) {
      Tile& below = tiles_[static_cast<size_t>(b)];
      if (--below.coverCount == 0 && below.onBoard) AddFree(b);
    }
    int& c = inBar_[static_cast<size_t>(t.type)];
    barTotal_ += c == 2 ? -2 : 1;
    c = (c + 1) % 3;
  }
  void PutBack(int i) {
    Tile& t = tiles_[static_cast<size_t>(i)];
    int& c = inBar_[static_cast<size_t>(t.type)];
    c = (c + 2) % 3;
    barTotal_ += c == 2 ? 2 : -1;
    for (auto it = t.covers.rbegin(); it != t.covers.rend(); ++it) {
      Tile& below = tiles_[static_cast<size_t>(*it)];
      if (below.coverCount++ == 0 && below.onBoard) DropFree(*it);
    }
    Mark(i, false);
    ++remaining_;
    ++leftOfType_[static_cast<size_t>(t.type)];
    t.onBoard = true;
    board_[static_cast<size_t>(i) / 64] |= uint64_t{1} << (i % 64);
    AddFree(i);
  }

  // The moves of this position, best first: completing a triple, a type whose triple is
  // all free now, a pair, a single; within a rank, the pick that frees most. A pick that
  // fills the bar without a triple is never a move. Of the tiles of one type that free
  // nothing, one stands for all.
  void Moves(std::vector<int>* out) {
    out->clear();
    // A type's last triple all within reach comes first and alone: taking it now leaves
    // the bar no fuller at any later point and frees no less.
    for (int i : free_) {
      const size_t t = static_cast<size_t>(tiles_[static_cast<size_t>(i)].type);
      const int left = leftOfType_[t];
      if (inBar_[t] + left == 3 && freeOfType_[t] == left && barTotal_ + left - 1 < places_) {
        out->push_back(i);
        return;
      }
    }
    const bool room = barTotal_ + 1 < places_;
    seenInert_.assign(types_.size(), 0);
    scored_.clear();
    for (int i : free_) {
      const Tile& t = tiles_[static_cast<size_t>(i)];
      const int c = inBar_[static_cast<size_t>(t.type)];
      if (c != 2 && !room) continue;
      // Tiles below still on the board, and those this pick frees.
      int below = 0, frees = 0;
      for (int b : t.covers) {
        const Tile& under = tiles_[static_cast<size_t>(b)];
        if (!under.onBoard) continue;
        ++below;
        if (under.coverCount == 1) ++frees;
      }
      // Of the tiles of one type that free nothing, one stands for all.
      if (below == 0) {
        if (seenInert_[static_cast<size_t>(t.type)]) continue;
        seenInert_[static_cast<size_t>(t.type)] = 1;
      }
      const int reach = c + freeOfType_[static_cast<size_t>(t.type)];
      const int rank = c == 2 ? 3 : reach >= 3 ? 2 : reach == 2 ? 1 : 0;
      int score = rank * 100000 + kFreeWeight * frees;
      if (noise_) score += static_cast<int>(NextRandom() % static_cast<uint64_t>(noise_));
      scored_.push_back({score, i});
    }
    std::sort(scored_.begin(), scored_.end(), [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (auto& s : scored_) out->push_back(s.second);
  }

  bool Dfs(int depth) {
    if (remaining_ == 0) return barTotal_ == 0;
    if (++nodes_ > limit_) {
      exhausted_ = true;
      return false;
    }
    if (lost_->Contains(hash_, key_)) return false;
    if (DeadEnd()) {
      lost_->Insert(hash_, key_);
      return false;
    }
    if (moves_.size() <= static_cast<size_t>(depth)) moves_.resize(static_cast<size_t>(depth) + 1);
    Moves(&moves_[static_cast<size_t>(depth)]);
    for (size_t k = 0; k < moves_[static_cast<size_t>(depth)].size(); ++k) {
      const int i = moves_[static_cast<size_t>(depth)][k];
      Take(i);
      path_.push_back(i);
      if (Dfs(depth + 1)) return true;
      path_.pop_back();
      PutBack(i);
      if (exhausted_) return false;
    }
    lost_->Insert(hash_, key_);
    return false;
  }

  uint64_t NextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    return random_;
  }

  int n_;
  int places_;
  int64_t budget_;
  int64_t limit_ = 0;
  int noise_ = 0;
  uint64_t random_ = 0x2545f4914f6cdd1dull;
  int64_t nodes_ = 0;
  bool exhausted_ = false;
  bool lostAtStart_ = false;
  std::vector<Tile> tiles_;
  std::vector<int> types_;
  std::vector<int> inBar_;
  std::vector<int> freeOfType_;
  std::vector<std::vector<int>> ofType_;
  // Tiles of each type still on the board.
  std::vector<int> leftOfType_;
  std::vector<int> free_;
  int barTotal_ = 0;
  int remaining_ = 0;
  uint64_t hash_ = 0;
  int leafWord_ = 0;
  std::vector<uint64_t> key_;
  std::optional<LostPositions> lost_;
  std::vector<uint64_t> above_;
  // A bit per tile on the board.
  std::vector<uint64_t> board_;
  std::vector<std::pair<int, int>> reachOf_;
  std::vector<std::vector<int>> moves_;
  std::vector<char> seenInert_;
  std::vector<std::pair<int, int>> scored_;
  std::vector<int> path_;
};

}  // namespace

BoardSolver::Result BoardSolver::Solve(const BoardModel& position, int64_t budget) {
  if (position.State() == BoardModel::Outcome::Won) return {Answer::Winnable, 0, {}};
  if (position.State() == BoardModel::Outcome::Lost) return {Answer::NotWinnable, 0, {}};
  Search s(position, budget);
  return s.Run();
}

const char* BoardSolver::Name(Answer a) {
  switch (a) {
    case Answer::Winnable:
      return "winnable";
    case Answer::NotWinnable:
      return "not winnable";
    case Answer::Unknown:
      return "unknown";
  }
  return "unknown";
}
