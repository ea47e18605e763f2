#pragma once
#include <cstdint>

namespace tn {

class TweenManager;
struct TweenData;

// Renders tweens and sequences at a time of their timeline: reads start values, sets
// values, walks sequence playheads and fires the callbacks passed on the way.
class TweenPlayer {
 public:
  // Reads the start value and works out the change (and a speed-based duration).
  static void Start(TweenData& d);
  // Plays a tween at a time after its delay; true once it has reached its end.
  static bool Play(TweenManager& m, TweenData& d, double pos);
  // Seconds of all cycles, delay excluded (infinite loops: +inf; nested: one cycle).
  static double Total(const TweenData& d);
  // Seconds a tween occupies inside a sequence, its delay included.
  static double Span(const TweenData& d);
  // True when the target of the tween, or of a tween nested in it, is destroyed.
  static bool TargetGone(const TweenManager& m, const TweenData& d);

 private:
  static void RenderValue(TweenData& d, double pos);
  static void RenderSequence(TweenManager& m, TweenData& d, double pos);
  static void MoveHead(TweenManager& m, TweenData& d, double to);
  static void Step(TweenManager& m, TweenData& d, double from, double to);
  static void RenderChild(TweenManager& m, TweenData& c, double pos, bool forward);
  // Puts the nested tweens back at their start values, silently.
  static void Rewind(TweenManager& m, TweenData& d);
};

}  // namespace tn
