/*
 * Builds the popups of the play screen in code and connects them to the game controller. Each
 * popup builder here creates an object tree under the popup canvas, hands its widgets to the
 * popup's component through public fields, binds button taps to that component's Touch methods and
 * leaves the root inactive. AddPlayPopups runs these builders and the shared ones, then stores
 * closures in controller.popups. A request to show a popup travels from the controller through
 * such a closure to the component.
 */
#include "scenes/play/PlayPopupsBuilder.h"

#include <string>

#include "meta/chest/ChestPopup.h"
#include "meta/common/BackLightRotateEffect.h"
#include "meta/common/Complete_CoinGroup.h"
#include "meta/common/IconButtonEffect.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/RewardPopup.h"
#include "meta/menu/RatePopup.h"
#include "meta/result/LosePopup2.h"
#include "meta/result/PausePopup2.h"
#include "meta/result/WinPopup2.h"
#include "meta/spin/SpinPopup.h"
#include "room/core/RoomProgress.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/common/ChestPopupBuilder.h"
#include "scenes/common/CoinGroupBuilder.h"
#include "scenes/common/CommonPopupsBuilder.h"
#include "scenes/common/ShopPopupBuilder.h"
#include "scenes/common/SpinPopupBuilder.h"
#include "meta/common/BackKey.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/KitCalls.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "tile/GamePlayManager.h"

namespace {

using namespace Kit;
using tn::GameObject;
using tn::Vec2;

// Indexed left, middle, right, with the same index into kStarSize. The middle star stands 45 units
// higher and is 50 units larger than its neighbours, so adjust both tables together.
constexpr Vec2 kStarPos[3] = {{-225, 225}, {0, 270}, {225, 225}};
// Buttons outside a popup's panel stand here: under the panel, above the slot bar.
constexpr float kOutsideY = -365;
constexpr float kStarSize[3] = {190, 240, 190};

// Looks the controller up at the tap instead of capturing it, so a tap on a coin display does
// nothing while no controller exists. Shared by the win popup's coin row and the balance in the
// top bar.
void OpenShop() {
  if (GamePlayManager::instance) GamePlayManager::instance->OpenShopPopup();
}

WinPopup2* BuildWinPopup(GameObject* canvas) {
  GameObject* root = PopupRoot("WinPopup2", canvas);
  // Next and home both leave the level: the back key chooses neither.
  root->GetComponent<PopupBack>()->button = "";
  auto* win = root->AddComponent<WinPopup2>();

  GameObject* light = Picture(root, "BackLight", "Sprite/ui/glow", {0, 600}, {1150, 1150})->gameObject();
  GameObject* panel = Panel("popupReward", root, {0, 210}, {860, 900}, "Level Complete!", false);
  // The light is a sibling of the panel, not its child, so the effect is given the panel's view
  // and the light separately.
  auto* turn = root->AddComponent<BackLightRotateEffect>();
  turn->view = panel->GetComponent<KwUIView>();
  turn->objBackLight = light;

  for (int i = 0; i < 3; ++i) {
    const Vec2 size{kStarSize[i], kStarSize[i]};
    Picture(panel, "StarSlot" + std::to_string(i), "Sprite/ui/star_off", kStarPos[i], size);
    tn::Image* star = Picture(panel, "Star" + std::to_string(i), "Sprite/ui/star_on", kStarPos[i], size);
    AddView(star->gameObject(), StarPop());
    // Only the lit stars are registered, in left to right order. The grey slots at the same spots
    // are not handed to the popup, so they remain in place whatever it does with the stars.
    win->listStars.push_back(star->gameObject());
  }

  // The coins of this win.
  GameObject* coinRow = Node("Complete_CoinGroup", panel, {0, 70}, {400, 110});
  Picture(coinRow, "Coin", "Sprite/ui/coin", {-80, 0}, {110, 110});
  auto* winCoins = coinRow->AddComponent<Complete_CoinGroup>();
  winCoins->txtCoin = Label(coinRow, "txtCoin", "0", {60, 2}, {170, 90}, 80);
  winCoins->openShop = OpenShop;

  // The decorative slider: a shimmer sweeping behind the x-reward offer. It has no
  // track, so it never reads as a gauge of the reward.
  tn::Slider* slider = Slider("sliderReward", panel, {0, -150}, {520, 150}, {0, 0}, "Sprite/ui/glow", {230, 230});
  // The slider must not react to the finger: it is decoration, and the claim button is placed at
  // the same point, {0, -150}.
  slider->interactable = false;
  // Hides the two parts by alpha and leaves the objects in place. The lookup depends on the child
  // names that Slider gives its parts.
  for (const char* part : {"Track", "Fill"})
    if (auto* img = slider->gameObject()->Find(part)->GetComponent<tn::Image>()) img->color.a = 0;
  if (auto* img = slider->gameObject()->Find("Handle")->GetComponent<tn::Image>()) img->color = {1, 0.95f, 0.7f, 0.85f};
  win->sliderReward = slider;

  win->btnClaimxReward = PillButton("btnClaimxReward", panel, {0, -150}, "btn_orange", "Sprite/ui/video", "Claim x2");
  win->txtClaimxRewardCoin = win->btnClaimxReward->Find("Label")->GetComponent<tn::Text>();
  auto* pulse = win->btnClaimxReward->AddComponent<IconButtonEffect>();
  pulse->view = win->btnClaimxReward->GetComponent<KwUIView>();
  pulse->iconEffect = win->btnClaimxReward->Find("Icon");
  win->btnNextLevel = PillButton("btnNextLevel", panel, {0, -320}, "btn_green", "Sprite/ui/play", "Next");

  // Never shown by the win flow; kept for the fields.
  win->btnClaim = PillButton("btnClaim", panel, {0, -150}, "btn_green", "Sprite/ui/coin", "+0");
  win->txtClaimCoin = win->btnClaim->Find("Label")->GetComponent<tn::Text>();
  // This node gets no children here: Home and Decorate stand at the same height but belong to
  // root, so moving or scaling popupAction does not carry them along.
  GameObject* action = Node("popupAction", root, {0, kOutsideY}, {860, 200});
  win->popupAction = AddView(action, StarPop());

  win->btnHome = PillButton("btnHome", root, {0, kOutsideY}, "btn_blue", "Sprite/ui/home", "Home", kOutsideButton);
  // Offered when the balance pays a room task: straight to that room.
  ButtonStyle decorate = kOutsideButton;
  // Changes a copy of the shared style, so Home and "No, thanks" keep the original layout.
  decorate.iconX = -135, decorate.labelX = 45, decorate.labelWidth = 260, decorate.fontSize = 46;
  win->btnDecorate = PillButton("btnDecorate", root, {215, kOutsideY}, "btn_orange", "Sprite/ui/rooms", "Decorate", decorate);
  // Stored as a function and not called here, so the affordable room is worked out when the popup
  // asks, not when the scene is built.
  win->decorateRoom = RoomProgress::AffordableRoom;
  Calls(win->btnClaimxReward, *win, [](WinPopup2& w) { w.TouchClaimxReward(); });
  // The claim button has two handlers: this one runs as the finger goes down, before
  // TouchClaimxReward runs for the completed tap.
  CallsAtPress(win->btnClaimxReward, *win, [](WinPopup2& w) { w.TouchClaimxReward_Start(); });
  Calls(win->btnNextLevel, *win, [](WinPopup2& w) { w.TouchNextLevel(); });
  Calls(win->btnHome, *win, [](WinPopup2& w) { w.TouchHome(); });
  Calls(win->btnDecorate, *win, [](WinPopup2& w) { w.TouchDecorate(); });
  win->popupReward = panel->GetComponent<KwUIView>();
  // Created after the other children of root; keep it last when adding widgets, so that it covers
  // them.
  win->lockGroup = Blocker(root);
  root->SetActive(false);
  return win;
}

// Builds two panels under one root, the offer to continue and the failure panel. The builder does
// not choose between them: LosePopup2 receives both views, and isRevive arrives with
// ShowLosePopup.
LosePopup2* BuildLosePopup(GameObject* canvas) {
  GameObject* root = PopupRoot("LosePopup2", canvas);
  // The back key acts as the refusal. The text must match the object name given to the button
  // below.
  root->GetComponent<PopupBack>()->button = "btnNoThanks";
  auto* lose = root->AddComponent<LosePopup2>();

  GameObject* offer = Panel("popupReward", root, {0, 200}, {860, 900}, "Out of Space!", true);
  Picture(offer, "Heart", "Sprite/ui/heart", {0, 225}, {200, 200});
  Label(offer, "Message", "Continue with an empty bar\nand fresh pictures?", {0, 60}, {740, 140}, 48);
  lose->btnContinue_Video = PillButton("btnContinue_Video", offer, {0, -105}, "btn_orange", "Sprite/ui/video", "Free");
  lose->btnContinue_Coin = PillButton("btnContinue_Coin", offer, {0, -290}, "btn_green", "Sprite/ui/coin",
                                      std::to_string(Config::PRICE_COIN_REVIVE));
  // The position is relative to the offer panel, which stands at y 200. The offset is -365 - 200 =
  // -565, and 200 - 565 puts the button at -365 on the root, the same height as the outside
  // buttons of the win popup.
  lose->btnNoThanks = PillButton("btnNoThanks", offer, {0, kOutsideY - 200}, "btn_blue", "", "No, thanks", kOutsideButton);
  lose->popupReward = offer->GetComponent<KwUIView>();

  GameObject* action = Panel("popupAction", root, {0, 40}, {860, 940}, "Level Failed", false);
  Picture(action, "Star", "Sprite/ui/star_off", {0, 200}, {230, 230});
  Label(action, "Message", "So close! Try again?", {0, 30}, {720, 80}, 52);
  lose->btnRestart = PillButton("btnRestart", action, {0, -140}, "btn_red", "Sprite/ui/restart", "Restart");
  lose->btnHome = PillButton("btnHome", action, {0, -315}, "btn_blue", "Sprite/ui/home", "Home");
  lose->popupAction = action->GetComponent<KwUIView>();
  Calls(lose->btnContinue_Video, *lose, [](LosePopup2& l) { l.TouchContinue_Video(); });
  Calls(lose->btnContinue_Coin, *lose, [](LosePopup2& l) { l.TouchContinue_Coin(); });
  Calls(lose->btnNoThanks, *lose, [](LosePopup2& l) { l.TouchNoThank(); });
  Calls(lose->btnRestart, *lose, [](LosePopup2& l) { l.TouchRestart(); });
  Calls(lose->btnHome, *lose, [](LosePopup2& l) { l.TouchHome(); });

  lose->lockGroup = Blocker(root);
  root->SetActive(false);
  return lose;
}

PausePopup2* BuildPausePopup(GameObject* canvas) {
  GameObject* root = PopupRoot("PausePopup2", canvas);
  auto* pause = root->AddComponent<PausePopup2>();
  GameObject* panel = Panel("popup", root, {0, 40}, {860, 1040}, "Paused", true);
  // Set the sprite paths before making the toggles, which read soundOn and musicOn for their first
  // picture.
  pause->soundOn = "Sprite/ui/sound_on";
  pause->soundOff = "Sprite/ui/sound_off";
  pause->musicOn = "Sprite/ui/music_on";
  pause->musicOff = "Sprite/ui/music_off";
  // Both toggles start with the "on" picture whatever the player's setting is; the component gets
  // the icons and both sprite paths so that it can swap them.
  const Toggle sound = MakeToggle("btnSound", panel, {-230, 250}, 180, pause->soundOn);
  const Toggle music = MakeToggle("btnMusic", panel, {0, 250}, 180, pause->musicOn);
  pause->btnSound = sound.button;
  pause->btnMusic = music.button;
  pause->btnRate = RoundButton("btnRate", panel, {230, 250}, 180, kRoundFace, "Sprite/ui/heart");
  pause->iconSound = sound.icon;
  pause->iconMusic = music.icon;
  pause->btnContinue = PillButton("btnContinue", panel, {0, 30}, "btn_green", "Sprite/ui/play", "Continue");
  pause->btnRestart = PillButton("btnRestart", panel, {0, -150}, "btn_red", "Sprite/ui/restart", "Restart");
  pause->btnHome = PillButton("btnHome", panel, {0, -330}, "btn_blue", "Sprite/ui/home", "Home");
  // The panel is 860 by 1040, so its top right corner is at {430, 520}; the button's centre lies
  // 60 units in and 20 down from it.
  pause->btnClose = RoundButton("btnClose", panel, {370, 500}, kCloseButton, kCloseFace, "");
  pause->popup = panel->GetComponent<KwUIView>();
  Calls(pause->btnHome, *pause, [](PausePopup2& p) { p.TouchHome(); });
  Calls(pause->btnRestart, *pause, [](PausePopup2& p) { p.TouchRestart(); });
  Calls(pause->btnClose, *pause, [](PausePopup2& p) { p.TouchClose(); });
  Calls(pause->btnContinue, *pause, [](PausePopup2& p) { p.TouchContinue(); });
  Calls(pause->btnSound, *pause, [](PausePopup2& p) { p.TouchSound(); });
  Calls(pause->btnMusic, *pause, [](PausePopup2& p) { p.TouchMusic(); });
  Calls(pause->btnRate, *pause, [](PausePopup2& p) { p.TouchRate(); });
  pause->lockGroup = Blocker(root);
  root->SetActive(false);
  return pause;
}

}  // namespace

// The controller must already exist, because its popups table is filled in here. Call this once
// per controller: another call would build a second set of popups and wrap IsBlockingPopupShown
// again.
void AddPlayPopups(tn::Scene& scene, GamePlayManager& controller, tn::GameObject* hudTop) {
  // The balance hangs under the top bar and not on the popup canvas, so it does not depend on a
  // popup being open.
  Menu_CoinGroup* balance = BuildCoinGroup(hudTop, {-(kSafeMargin + 110), -200}, kHudCoins, OpenShop);
  GameObject* canvas = Canvas(scene, "PopupCanvas", tn::Orientation::Portrait, 10);
  WinPopup2* win = BuildWinPopup(canvas);
  LosePopup2* lose = BuildLosePopup(canvas);
  PausePopup2* pause = BuildPausePopup(canvas);
  SpinPopup* spin = BuildSpinPopup(canvas);
  ChestPopup* chest = BuildChestPopup(canvas, kOutsideY);
  RewardPopup* reward = BuildRewardPopup(canvas);
  RatePopup* rate = PopupCommon::BuildRatePopup(canvas);
  // The shop receives the controller itself, as none of the assignments below opens it.
  PopupShop::AddShopPopups(canvas, controller);
  PopupCommon::BuildToastHost(scene);

  PlayPopups& p = controller.popups;
  // The closures hold a tn::Ref and test it before use, because the controller may call after the
  // popup is gone; such a call then does nothing.
  p.ShowWinPopup = [w = tn::Ref<WinPopup2>(win)](int level, int stars, int coins) {
    if (w) w->ShowWinPopup(level, stars, coins);
  };
  p.ShowLosePopup = [l = tn::Ref<LosePopup2>(lose)](int level, bool isRevive) {
    if (l) l->ShowLosePopup(level, isRevive);
  };
  p.OpenPausePopup = [q = tn::Ref<PausePopup2>(pause)](int level) {
    if (q) q->OpenPausePopup(level);
  };
  p.OpenRatePopup = [r = tn::Ref<RatePopup>(rate)] {
    if (r) r->OpenRatePopup();
  };
  p.OpenSpinPopup = [s = tn::Ref<SpinPopup>(spin)] {
    if (s) s->OpenSpinPopup();
  };
  p.OpenChestPopup = [c = tn::Ref<ChestPopup>(chest)](bool isFullStar) {
    if (c) c->OpenChestPopup(isFullStar);
  };
  p.OpenRewardPopup = [r = tn::Ref<RewardPopup>(reward)](const std::vector<ConfigItemShopData>& datas, bool x2) {
    if (r) r->OpenRewardPopup(datas, x2);
  };
  // Extends the earlier check instead of replacing it. The capture copies the old function before
  // the assignment, so other() does not call this closure again, and an empty old function counts
  // as false. With the spin popup hidden, the result is whatever the old check says. A later plain
  // assignment to this hook would lose the spin test.
  p.IsBlockingPopupShown = [s = tn::Ref<SpinPopup>(spin), other = p.IsBlockingPopupShown] {
    return (s && s->gameObject()->activeSelf()) || (other && other());
  };
  p.ShowCoin = [b = tn::Ref<Menu_CoinGroup>(balance)] {
    if (b) b->ShowCoin();
  };
}
