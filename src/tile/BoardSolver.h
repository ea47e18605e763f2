#pragma once
#include <cstdint>
#include <vector>

#include "tile/BoardModel.h"

// Perfect play over a board model: is there an order of picks that clears the board?
// Depth-first over the sets of removed tiles (the set alone decides the bar: a type's
// tiles in the bar are its picks since the start, plus those it held, modulo three),
// with an exact memo of the sets already found lost, moves tried in a good order
// (complete a triple, then a type whose triple is free, then pairs, then singles) and
// a budget of nodes, past which the answer is "unknown".
class BoardSolver {
 public:
  enum class Answer { Winnable, NotWinnable, Unknown };

  struct Result {
    Answer answer = Answer::Unknown;
    // Positions visited.
    int64_t nodes = 0;
    // A winning order of picks (tile indices of the model) when winnable.
    std::vector<int> picks;
  };

  // Enough for the largest level of the pack at deal time, well under 5 ms.
  static constexpr int64_t DEFAULT_BUDGET = 50000;
  // For a shuffle in play, which a player asks for once in a while: a position with a
  // bar proves harder, and a frame's delay on the press is not seen.
  static constexpr int64_t SHUFFLE_BUDGET = 4 * DEFAULT_BUDGET;

  // Solves the model's position as it stands: its tiles on the board with their types,
  // its bar and its bar size.
  static Result Solve(const BoardModel& position, int64_t budget = DEFAULT_BUDGET);

  // "winnable", "not winnable" or "unknown".
  static const char* Name(Answer a);
};
