#pragma once
#include <vector>

// What the autoplay bot sees of a level in play, and the move it chooses.
struct AutoplayView {
  struct Tile {
    int id = 0;  // the caller's handle
    int type = 0;
    int floor = 0;
  };
  // Free tiles on the board (only these can be tapped).
  std::vector<Tile> free;
  // Count of every type still on the board, free or covered, indexed by type.
  std::vector<int> onBoard;
  // Types in the bar, in bar order.
  std::vector<int> bar;
  // Boosters that can be pressed now: unlocked and with at least one left.
  bool canUndo = false, canSuggest = false, canShuffle = false;
  // Whether a suggestion would find tiles.
  bool suggestAvailable = false;
};

struct AutoplayMove {
  enum class Kind { None, Tap, Undo, Suggest, Shuffle } kind = Kind::None;
  int tile = -1;  // id of the tile to tap
};

// A simple player: completes triples, builds pairs, and presses boosters when the bar
// gets dangerous. Remembers the last undo so that it does not pick the same tile again.
class AutoplayStrategy {
 public:
  static constexpr int BAR_SIZE = 7;

  AutoplayMove Choose(const AutoplayView& view);
  // The move the caller carried out (a press that changed nothing is reported too).
  void Done(const AutoplayMove& move, int undoneType);

 private:
  int Score(const AutoplayView& view, const AutoplayView::Tile& t) const;
  int avoidType_ = 0;
  int picksSinceBooster_ = 0;
};
