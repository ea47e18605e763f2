#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"
#include "platform/tween/Tween.h"

class ChestPopup;
class LevelPopup;
class Menu_CoinGroup;
class RatePopup;
class RewardPopup;
class SettingPopup;
class ShopPopup2;
class SpinPopup;
struct ConfigItemShopData;
namespace tn {
class Image;
class Text;
}  // namespace tn

// Controller of the "Menu" scene, the tile game's home screen: brings its buttons in,
// opens the popups that belong to it and answers their calls, and leaves for "Play".
class MenuManager : public tn::Component {
 public:
  // The controller of the running "Menu" scene, or null.
  static inline MenuManager* instance = nullptr;
  // Taps on the party button that switch hack mode on.
  static constexpr int HACK_TAP_COUNT = 7;

  // ---- Scene values (button objects carry a KwUIButton and a KwUIView) ----
  tn::Ref<tn::GameObject> btnSetting, btnShop, btnSpin, btnPlay, btnParty, btnLevel, btnChest;
  // The way into the room makeover; its own component opens it.
  tn::Ref<tn::GameObject> btnMiniGame;
  tn::Ref<tn::Text> txtLevel;
  tn::Ref<Menu_CoinGroup> coinGroup;
  tn::Ref<tn::Image> logo;
  tn::Ref<tn::GameObject> lockGroup;
  int countHack = 0;
  tn::Ref<ShopPopup2> shopPopup;
  tn::Ref<SpinPopup> spinPopup;
  tn::Ref<SettingPopup> settingPopup;
  tn::Ref<RatePopup> ratePopup;
  tn::Ref<LevelPopup> levelPopup;
  tn::Ref<RewardPopup> rewardPopup;
  tn::Ref<ChestPopup> chestPopup;
  // Holds (true) or lets go on (false) the motion of the scene's other pieces while a
  // popup covers the menu.
  std::function<void(bool held)> holdOthers;

  void Awake() override;
  void Start() override;
  // Holds the menu's motion still while a popup covers it.
  void Update() override;
  void OnDestroy() override;

  // ---- Buttons ----
  void TouchPlay();
  void TouchLevel();
  void TouchSetting();
  void TouchShop();
  void TouchSpin();
  // Counts taps towards hack mode.
  void TouchParty();
  // Reloads the active scene.
  void TouchResetScene();

  // ---- Leaving ----
  // Blocks the menu and loads "Play" in the background.
  void HideView();
  // Plays that level next, then leaves.
  void SelectLevel(int _levelSelect);

  // ---- Popups of the menu and their calls back ----
  void OpenPopupLevel();
  void OpenSettingPopup();
  void OpenShopCoin();
  void OpenRatePopup();
  void OpenChestPopup(bool isFullStar);
  void CloseChestPopup();
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2);
  void SetRewardPpopup_Finished();
  // The spin wheel has hidden: the game state is back to playing.
  void CloseShopSucces();

 private:
  void BuildViews();
  tn::Routine ShowSequence();
  // Says on stderr that a popup of this scene is not built yet.
  static void MissingPopup(const char* what);
  // Whether one of the menu's popups is open over it.
  bool Covered() const;
  bool leaving_ = false;
  tn::Tween float_;  // the logo's floating
  bool held_ = false;  // the menu's motion held under a popup
};

TN_RESET_INSTANCE(MenuManager);
