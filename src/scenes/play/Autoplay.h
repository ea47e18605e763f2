#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "scenes/play/AutoplayStrategy.h"

namespace tn {
class GameObject;
}
class ItemTile;

// Plays the "Play" scene to its end through the real pointer path: taps the screen
// point of a free tile, presses booster buttons when stuck, and once the level is won
// or lost lets two more seconds of game time run, prints its result line and quits.
class Autoplay : public tn::Component {
 public:
  using Inject = std::function<void(const tn::InputEvent&)>;

  // Seconds of game time after which a level that neither ends nor moves is given up.
  static constexpr double GIVE_UP_SECONDS = 900;
  // Seconds of game time after which a run with no level in play gives up (not the
  // "Play" scene, or a level that cannot start).
  static constexpr double NO_GAME_SECONDS = 10;

  // Creates the driver on an object that survives scene loads. inject queues an input
  // event for the next frame (the backend's input path).
  static Autoplay* Install(Inject inject);

  void Update() override;

  bool finished() const { return finished_; }
  // Whether the run gave up without a verdict; the program then exits with a failure.
  bool failed() const { return failed_; }

  // {"level": n, "result": "win"|"lose", "stars": s, "picks": p, "boosters": {...}}
  std::string ResultJson() const;
  // Called with the result line when the run ends; prints it on stdout by default.
  std::function<void(const std::string&)> onFinished;
  // Whether the program ends with the verdict (a script plays on after it).
  bool quitWhenDone = true;

 private:
  void Tap(tn::Vec2 screen);
  // Presses and releases are spread over frames like a finger's.
  void DrivePointer();
  void Act();
  void PressBooster(tn::GameObject* button, AutoplayMove move);
  // Counts the last tap as a pick and the last press as a use when they took effect.
  void CountLastMove();
  void Finish();
  // Ends the run without a result line.
  void GiveUp(const char* why);

  Inject inject_;
  AutoplayStrategy strategy_;
  // Pointer script in progress: press at pointAt_, release a frame later.
  int pointerStep_ = 0;
  tn::Vec2 pointAt_{};
  double nextActionAt_ = 0;
  double endAt_ = -1;
  bool finished_ = false;
  bool failed_ = false;
  bool won_ = false;
  int level_ = 0;
  int stars_ = 0;
  int picks_ = 0;
  int undo_ = 0, suggest_ = 0, shuffle_ = 0;
  // The booster pressed last and its count at the press, to count real uses.
  AutoplayMove::Kind pressed_ = AutoplayMove::Kind::None;
  int countAtPress_ = 0;
  tn::Ref<ItemTile> tapped_;
  int undoneType_ = 0;
  // When the run started, in seconds of the steady clock and of game time.
  double startedAt_ = 0;
  double startedGameAt_ = 0;
};
