#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/Config.h"
#include "tile/GameBoardListener.h"
#include "platform/ResetRegistry.h"

class StarGroup;
struct LevelData;
struct ConfigItemShopData;

// What the controller asks of the popups of the "Play" scene. The scene builder wires
// each call to its popup; a call left empty writes one line on stderr instead, and the
// game stays in the state the controller has set.
struct PlayPopups {
  std::function<void(int level)> OpenPausePopup;
  std::function<void(int level, int stars, int coins)> ShowWinPopup;
  std::function<void(int level, bool isRevive)> ShowLosePopup;
  std::function<void(Config::ITEMHELP_TYPE type)> OpenBuyItemPopup;
  std::function<void(Config::ITEMHELP_TYPE type)> OpenFreeItemPopup;
  std::function<void()> OpenSpinPopup;
  std::function<void(bool isFullStar)> OpenChestPopup;
  std::function<void(const std::vector<ConfigItemShopData>& datas, bool isShowCollectx2)> OpenRewardPopup;
  std::function<void()> OpenRatePopup;
  std::function<void()> OpenShopPopup;
  // The coin display's redraw.
  std::function<void()> ShowCoin;
  // Whether the spin, free-booster or shop popup is on screen (the idle hint waits).
  std::function<bool()> IsBlockingPopupShown;
};

// Controller of the "Play" scene: picks and loads the level, lays out the game screen,
// owns the game state, runs the tutorials and the booster buttons, and opens the popups.
class GamePlayManager : public tn::Component, public GameBoardListener {
 public:
  // The controller of the running "Play" scene, or null.
  static inline GamePlayManager* instance = nullptr;

  // ---- Scene values ----
  int level = 1;
  bool isTest = false;
  bool isPlayTest = false;
  // The pause and booster buttons (objects carrying a KwUIButton).
  tn::Ref<tn::GameObject> btnPause, btnUndo, btnSuggest, btnShuffle;
  // Booster counts and the add marks shown instead of a count of 0 (objects carrying a Text).
  tn::Ref<tn::GameObject> txtUndoCount, txtSuggestCount, txtShuffleCount;
  tn::Ref<tn::GameObject> txtUndoAdd, txtSuggestAdd, txtShuffleAdd;
  tn::Ref<tn::GameObject> objUndoBG, objSuggestBG, objShuffleBG;
  tn::Ref<tn::GameObject> txtLevel;
  tn::Ref<tn::GameObject> bgFooter;
  tn::Ref<StarGroup> starGroup;
  tn::Ref<tn::GameObject> lockGroup;
  tn::Ref<tn::GameObject> tut1Obj, tut2Obj, tut3Obj, tut4Obj;
  // Anchor whose world height places the slot bar.
  tn::Ref<tn::GameObject> slotBGTranform;
  // Parent of the level object (the board's root); the scene root when unset.
  tn::Ref<tn::GameObject> levelParent;
  // Plays this level data instead of the level's file (tests and tools).
  const LevelData* levelData = nullptr;
  PlayPopups popups;
  // Called once the level is chosen, before it loads (the chapter's look and pictures).
  std::function<void(int level)> onLevelChosen;
  // Called when play starts, after the tutorials due are shown.
  std::function<void(int level)> onPlayStarted;

  // ---- Run time ----
  tn::Ref<tn::GameObject> levelGame;
  bool isRevive = false;
  tn::Ref<tn::GameObject> handGuild;
  float timeAutoSuggest_Shuffle = 0;
  bool isShowAutoSuggest_Shuffle = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Called by the board ----
  // The board has settled: play starts and due tutorials show.
  void SetStartPlayingGame() override;
  // The board is empty: opens the win popup once and raises the stored level.
  void SetGameWin() override;
  // The bar is full without a triple: opens the lose popup once.
  void SetGameLose() override;
  // Tutorial 1 is done: hides its overlay and stores it.
  void HideTut1() override;
  // Shows tutorial 2 (undo) above its overlay.
  void ShowTut2() override;
  // Removes the pointing hand and restarts the idle hint.
  void HideTut_HandGuide() override;
  // A suggestion was found: uses one suggest booster.
  void SetSuggestSuccess() override;
  StarGroup* GetStarGroup() override { return starGroup.get(); }

  // ---- Called by the popups ----
  void SetNextGame();
  void SetReplayGame();
  // A continue after a loss succeeded (the board has been revived).
  void SetRevive_Success();
  void SetUnPause();
  void OpenShopPopup();
  void SetFreeItem_Success();
  // Redraws the booster counts, badges and add marks.
  void SetUpdate_CountItem();
  void OpenRatePopup();
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2);
  void SetRewardPpopup_Finished();
  void CloseShopSucces();
  void OpenChestPopup(bool isFullStar);
  void CloseChestPopup();

  // Leaving the window during a level pauses it as the pause button does.
  void OnApplicationPause(bool paused) override;
  // Whether the open pause came from leaving the window; true once, then forgotten.
  bool TakeFocusPause();

  // ---- Buttons ----
  void TouchPause();
  void TouchUndo();
  void TouchSuggest();
  void TouchShuffle();
  void TouchWatchVideo();

  // ---- Popup openers ----
  void OpenBuyItemPopup(Config::ITEMHELP_TYPE itemHelpType);
  void OpenFreeItemPopup(Config::ITEMHELP_TYPE itemHelpType);
  void OpenSpinPopup();

  // ---- Tutorials 3 and 4 ----
  void ShowTut3();
  void ShowTut4();

  // Makes the pause and booster buttons non-interactable (the game has ended).
  void SetFinishedGame();
  // The level number after the choice and clamping of the scene start.
  static int ChooseLevel(bool isTest, int testLevel);
  // The level from which a booster can be used: undo 2, suggest 3, shuffle 4.
  static constexpr int UnlockLevel(Config::ITEMHELP_TYPE type) { return static_cast<int>(type) + 2; }

 private:
  // A booster's button, count label and add mark.
  struct BoosterView {
    Config::ITEMHELP_TYPE type;
    tn::GameObject* button;
    tn::GameObject* count;
    tn::GameObject* add;
    tn::GameObject* badge;
  };
  std::array<BoosterView, 3> BoosterViews() const;
  void InitViews();
  tn::Routine EntranceRoutine();
  void LoadLevel();
  void UpdateIdleHint();
  // Shows the hand from "HandGuide2" on a booster button.
  void ShowHandOnButton(tn::GameObject* button);
  // Ends tutorial N (2 to 4) after its booster was used.
  void HideTutButton(int n);
  void SetButtonsInteractable(bool on);
  // Says on stderr that a popup of this scene is not built yet.
  static void MissingPopup(const char* call);

  bool pausedByFocus_ = false;
};

TN_RESET_INSTANCE(GamePlayManager);
