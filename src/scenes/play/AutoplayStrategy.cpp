#include "scenes/play/AutoplayStrategy.h"

#include <algorithm>

namespace {

int CountOf(const std::vector<int>& list, int type) {
  return static_cast<int>(std::count(list.begin(), list.end(), type));
}

int FreeOf(const AutoplayView& view, int type) {
  return static_cast<int>(
      std::count_if(view.free.begin(), view.free.end(), [&](const AutoplayView::Tile& t) { return t.type == type; }));
}

}  // namespace

int AutoplayStrategy::Score(const AutoplayView& view, const AutoplayView::Tile& t) const {
  const int inBar = CountOf(view.bar, t.type);
  const int freeOfType = FreeOf(view, t.type);
  const int left = t.type < static_cast<int>(view.onBoard.size()) ? view.onBoard[static_cast<size_t>(t.type)] : 0;
  int score = 0;
  if (inBar == 2)
    score = 1000;  // completes a triple
  else if (inBar == 1 && freeOfType >= 2)
    score = 600;  // a pair whose third is free
  else if (inBar + freeOfType >= 3)
    score = 400;  // a triple within reach
  else if (inBar == 1)
    score = 250;
  else
    score = 100;
  // Upper tiles free the ones below; types with many tiles left are safer to start.
  score += 8 * t.floor + std::min(left, 9);
  if (t.type == avoidType_) score -= 300;
  return score;
}

AutoplayMove AutoplayStrategy::Choose(const AutoplayView& view) {
  const int b = static_cast<int>(view.bar.size());
  const AutoplayView::Tile* best = nullptr;
  int bestScore = -1000000;
  for (const AutoplayView::Tile& t : view.free) {
    const int s = Score(view, t);
    if (s > bestScore) {
      bestScore = s;
      best = &t;
    }
  }
  // Nothing free for a moment (the last tiles are on their way, or a tile below is
  // about to be freed): wait.
  if (!best) return {};
  const bool completes = CountOf(view.bar, best->type) == 2;
  // A pick that neither completes a triple nor leaves room for one is a danger.
  const bool danger = !completes && (b >= 6 || (b >= 5 && bestScore < 600));
  if (danger) {
    if (view.canSuggest && view.suggestAvailable) return {AutoplayMove::Kind::Suggest};
    if (b >= 6 && view.canUndo) return {AutoplayMove::Kind::Undo};
    if (view.canShuffle && picksSinceBooster_ > 0) return {AutoplayMove::Kind::Shuffle};
    if (view.canUndo && b >= 5) return {AutoplayMove::Kind::Undo};
  }
  return {AutoplayMove::Kind::Tap, best->id};
}

void AutoplayStrategy::Done(const AutoplayMove& move, int undoneType) {
  if (move.kind == AutoplayMove::Kind::Tap) {
    ++picksSinceBooster_;
    avoidType_ = 0;
    return;
  }
  picksSinceBooster_ = 0;
  if (move.kind == AutoplayMove::Kind::Undo) avoidType_ = undoneType;
}
