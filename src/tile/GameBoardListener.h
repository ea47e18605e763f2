#pragma once

class StarGroup;

// What the board tells the game controller. The controller implements it and hands
// itself to the board; the board works without one (tests, benchmarks).
class GameBoardListener {
 public:
  virtual ~GameBoardListener() = default;
  // The board has settled after the fly-in: play may start.
  virtual void SetStartPlayingGame() {}
  // A match emptied the board (told 0.5 s after the match).
  virtual void SetGameWin() {}
  // The bar is full without a triple (told 1 s after the landing).
  virtual void SetGameLose() {}
  // The last tutorial tile was picked.
  virtual void HideTut1() {}
  // A tile went into the bar while tutorial 2 is due.
  virtual void ShowTut2() {}
  // A tile was picked: drop the pointing hand and restart the idle hint.
  virtual void HideTut_HandGuide() {}
  // The suggest booster found tiles and is being used.
  virtual void SetSuggestSuccess() {}
  // The star meter that each match feeds; null when there is none.
  virtual StarGroup* GetStarGroup() { return nullptr; }
};
