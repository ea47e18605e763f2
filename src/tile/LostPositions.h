#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

// The solver's memo: an open-addressing table of positions, each a run of words kept
// in one arena, found by hash and compared word for word, so two positions are never
// taken for one.
class LostPositions {
 public:
  // Positions of `words` 64-bit words each.
  explicit LostPositions(int words) : words_(words) { slots_.assign(1024, kEmpty); }

  // Whether this position (its hash and its words) was stored.
  bool Contains(uint64_t hash, const std::vector<uint64_t>& bits) const {
    for (size_t k = hash & (slots_.size() - 1);; k = (k + 1) & (slots_.size() - 1)) {
      const uint32_t at = slots_[k];
      if (at == kEmpty) return false;
      if (hashes_[at] == hash && std::equal(bits.begin(), bits.end(), arena_.begin() + Offset(at))) return true;
    }
  }

  // Stores a position not stored yet.
  void Insert(uint64_t hash, const std::vector<uint64_t>& bits) {
    if ((hashes_.size() + 1) * 2 > slots_.size()) Grow();
    const uint32_t at = static_cast<uint32_t>(hashes_.size());
    hashes_.push_back(hash);
    arena_.insert(arena_.end(), bits.begin(), bits.end());
    Place(at);
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  size_t Offset(uint32_t at) const { return static_cast<size_t>(at) * static_cast<size_t>(words_); }
  void Place(uint32_t at) {
    size_t k = hashes_[at] & (slots_.size() - 1);
    while (slots_[k] != kEmpty) k = (k + 1) & (slots_.size() - 1);
    slots_[k] = at;
  }
  void Grow() {
    slots_.assign(slots_.size() * 2, kEmpty);
    for (uint32_t at = 0; at < hashes_.size(); ++at) Place(at);
  }

  int words_;
  std::vector<uint32_t> slots_;
  std::vector<uint64_t> hashes_;
  std::vector<uint64_t> arena_;
};
