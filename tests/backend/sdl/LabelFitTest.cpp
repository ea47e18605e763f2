// No label touches its button's edge: every screen and popup of the tile game is built,
// and each text drawn on a button (its face, or a plate of its own such as a caption or
// a count badge) is measured as the renderer lays it out, with the game's font, and
// must stay inside its plate with a small margin. It lives with the SDL tests because
// it measures with the renderer's own text code.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/RewardedVideoPlayer.h"
#include "backend/sdl/TextCache.h"
#include "meta/menu/MenuManager.h"
#include "meta/spin/SpinPopup.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "scenes/FakeAds.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFixture.h"
#include "shell/ConfigItemShopData.h"
#include "shell/KwUIButton.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace {

// Room kept between a label's inked text and its plate's edge, in logical pixels.
constexpr float kSideMargin = 6;
constexpr float kTopMargin = 2;
// How far a label's ink may reach past its own box: a glyph's side bearing.
constexpr float kBoxSlack = 2;

std::string PathOf(const tn::GameObject* o) {
  std::string p;
  for (; o; o = o->parent()) p = o->name() + (p.empty() ? "" : "/" + p);
  return p;
}

bool IsButton(const tn::GameObject* o) { return o->GetComponent<KwUIButton>() || o->GetComponent<tn::Button>(); }

MenuManager* Menu() { return MenuManager::instance; }
GamePlayManager* Game() { return GamePlayManager::instance; }

class LabelFitTest : public SceneFixture {
 protected:
  LabelFitTest() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    RegisterGameScenes(engine);
    ads_ = MakeFakeAds(true);
  }
  ~LabelFitTest() override {
    for (auto& [px, f] : fonts_)
      if (f) TTF_CloseFont(f);
    TTF_Quit();
    SDL_Quit();
    MobAdsNetwork::instance = nullptr;
    engine.device().SetScreenSize({1080, 1920});
  }

  bool HaveFont() { return Font(40) != nullptr; }

  TTF_Font* Font(int px) {
    auto found = fonts_.find(px);
    if (found != fonts_.end()) return found->second;
    const std::string file = tn::TextCache::FindFont();
    return fonts_[px] = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
  }
  // The inked part of a centred label, relative to its centre, as the renderer makes
  // its picture (the same call, font and style); false when nothing is inked.
  bool Ink(const std::string& text, int px, int wrap, tn::TextAlign align, bool bold, float* width, tn::Rect* out) {
    TTF_Font* font = Font(px);
    if (!font) return false;
    TTF_SetFontWrappedAlign(font, align == tn::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == tn::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!s) return false;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        if (a < 64) continue;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    SDL_UnlockSurface(s);
    const float cx = static_cast<float>(s->w) / 2, cy = static_cast<float>(s->h) / 2;
    *width = static_cast<float>(s->w);
    SDL_FreeSurface(s);
    if (x1 < 0) return false;
    *out = {static_cast<float>(x0) - cx, static_cast<float>(y0) - cy, static_cast<float>(x1 + 1) - cx, static_cast<float>(y1 + 1) - cy};
    return true;
  }

  // One screen: the scene, the progress it starts on, what opens the popup and how
  // long it takes to settle.
  struct Screen {
    const char* name;
    const char* scene;
    std::map<std::string, int> prefs;
    std::function<void()> open;
    double wait = 2.0;
    // How long the scene runs before `open`.
    double settle = 2.5;
  };

  void Show(const Screen& s, tn::Vec2 window) {
    engine.scenes().LoadScene("Test");
    Frames(1);
    store->values.clear();
    for (const char* k : {Config::TUT_1, Config::TUT_2, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
    store->SetInt(Config::CURR_LEVEL, 12);
    for (const auto& [k, v] : s.prefs) store->SetInt(k, v);
    Reload();
    engine.device().SetScreenSize(window);
    engine.random().Seed(3);
    engine.scenes().LoadScene(s.scene);
    Seconds(s.settle);
    if (s.open) {
      s.open();
      Seconds(s.wait);
    }
  }

  // Each label on a button that reaches past its plate, as "path "text": why".
  std::vector<std::string> Faults(bool onButtons = true) {
    const tn::DrawList& list = engine.drawList();
    std::map<const tn::GameObject*, const tn::DrawItem*> plates;
    for (const tn::DrawItem& it : list.items)
      if (it.kind == tn::DrawItem::Kind::Sprite && it.source && it.color.a > 0) plates[it.source] = &it;
    std::vector<std::string> out;
    for (const tn::DrawItem& it : list.items) {
      if (it.kind != tn::DrawItem::Kind::Text || !it.source || it.text.empty()) continue;
      const tn::GameObject* button = it.source;
      while (button && !IsButton(button)) button = button->parent();
      if (!button && onButtons) continue;
      if (!button)
        for (button = it.source; button->parent();) button = button->parent();
      // The plate the text is drawn on: the nearest drawn picture at or above it, or
      // one drawn before it beside it under its centre (a bar's track behind its count).
      const tn::DrawItem* plate = nullptr;
      for (const tn::GameObject* o = it.source; o && !plate; o = o == button ? nullptr : o->parent()) {
        auto found = plates.find(o);
        if (found != plates.end()) plate = found->second;
        if (plate || o == button || !o->parent()) continue;
        for (const tn::GameObject* sibling : o->parent()->children()) {
          if (sibling == o) break;
          auto back = plates.find(sibling);
          if (back == plates.end()) continue;
          const tn::DrawItem& b = *back->second;
          if (std::abs(b.center.x - it.center.x) <= b.size.x / 2 && std::abs(b.center.y - it.center.y) <= b.size.y / 2)
            plate = &b;
        }
      }
      if (!plate || plate->rotation != 0 || it.rotation != 0) continue;
      // As the renderer draws it: the font's pixel size, wrapped at the label's width,
      // the picture centred on the label; what counts is where its ink lands.
      const int px = static_cast<int>(std::lround(it.fontSize));
      const int wrap = it.size.x > 0 ? static_cast<int>(std::ceil(it.size.x)) : 0;
      tn::Rect ink;
      float picture = 0;
      if (!Ink(it.text, px, wrap, it.align, it.bold, &picture, &ink)) continue;
      float cx = it.center.x;
      if (it.align == tn::TextAlign::Left) cx = it.center.x - it.size.x / 2 + picture / 2;
      if (it.align == tn::TextAlign::Right) cx = it.center.x + it.size.x / 2 - picture / 2;
      const float w = ink.Width(), h = ink.Height();
      const tn::Rect text{cx + ink.minX, it.center.y + ink.minY, cx + ink.maxX, it.center.y + ink.maxY};
      const tn::Rect room{plate->center.x - plate->size.x / 2 + kSideMargin, plate->center.y - plate->size.y / 2 + kTopMargin,
                          plate->center.x + plate->size.x / 2 - kSideMargin, plate->center.y + plate->size.y / 2 - kTopMargin};
      if (text.minX >= room.minX && text.maxX <= room.maxX && text.minY >= room.minY && text.maxY <= room.maxY) continue;
      char why[200];
      std::snprintf(why, sizeof why, "text %.0fx%.0f at %.0f px, plate %.0fx%.0f (%s)", w, h, it.fontSize,
                    plate->size.x, plate->size.y, PathOf(plate->source).c_str());
      out.push_back(PathOf(it.source) + " \"" + it.text + "\": " + why);
    }
    return out;
  }

  // Shows every screen and popup in both windows and reports each fault `check` finds
  // there once.
  void ForEveryScreen(const std::function<std::vector<std::string>()>& check) {
    using Item = Config::SHOPITEM;
    using Booster = Config::ITEMHELP_TYPE;
    const std::vector<ConfigItemShopData> prizes{{Item::COIN, 50, 0}, {Item::UNDO, 1, 0}, {Item::SHUFFLE, 2, 0}};
    const Screen screens[] = {
        {"menu", "Menu", {{"chest_countStar", 8}}, nullptr},
        {"menu, full chest", "Menu", {{"chest_countStar", 15}}, nullptr},
        {"level popup", "Menu", {}, [] { Menu()->OpenPopupLevel(); }},
        {"settings", "Menu", {}, [] { Menu()->OpenSettingPopup(); }},
        {"rate", "Menu", {}, [] { Menu()->OpenRatePopup(); }},
        {"shop", "Menu", {}, [] { Menu()->OpenShopCoin(); }},
        {"shop, gift taken", "Menu", {{Config::DAILY_FREECOIN, 99999999}}, [] { Menu()->OpenShopCoin(); }},
        {"spin", "Menu", {}, [] { SpinPopup::instance->OpenSpinPopup(); }},
        {"chest", "Menu", {{"chest_countStar", 15}}, [] { Menu()->OpenChestPopup(true); }, 10.0},
        {"reward", "Menu", {}, [&prizes] { Menu()->OpenRewardPopup(prizes, false); }},
        {"reward, x2", "Menu", {}, [&prizes] { Menu()->OpenRewardPopup(prizes, true); }},
        {"rewarded video", "Menu", {}, [] { RewardedVideoPlayer::Open({}, nullptr, nullptr); }, 6.0},
        {"play", "Play", {}, nullptr},
        {"pause", "Play", {}, [] { Game()->TouchPause(); }},
        {"win", "Play", {}, [] {
           Game()->starGroup->currStar = 3;
           Game()->SetGameWin();
         }, 3.0},
        {"lose", "Play", {}, [] { Game()->SetGameLose(); }, 3.0},
        {"lose, after no thanks", "Play", {}, [this] {
           Game()->SetGameLose();
           Seconds(3.0);
           backend.Key(tn::Key::Escape);
         }},
        {"booster buy", "Play", {}, [] { Game()->OpenBuyItemPopup(Booster::UNDO); }},
        {"free booster", "Play", {}, [] { Game()->OpenFreeItemPopup(Booster::SHUFFLE); }},
        {"shop in play", "Play", {}, [] { Game()->OpenShopPopup(); }},
        {"spin in play", "Play", {}, [] { Game()->OpenSpinPopup(); }},
        {"chest in play", "Play", {}, [] { Game()->OpenChestPopup(false); }, 10.0},
        {"rate in play", "Play", {}, [] { Game()->popups.OpenRatePopup(); }},
        {"reward in play", "Play", {}, [&prizes] { Game()->OpenRewardPopup(prizes, false); }},
        {"new booster", "Play", {{Config::CURR_LEVEL, 3}}, [] {}, 0.5},
        {"chapter banner", "Play", {{Config::CURR_LEVEL, 51}}, nullptr, 0, 0.8},
        {"level popup, chapter 2", "Menu", {{Config::CURR_LEVEL, 55}}, [] { Menu()->OpenPopupLevel(); }},
        {"splash", "LoadScene", {}, nullptr, 0, 1.0},
    };
    // Both scenes stand in portrait; a tablet's 3:4 window widens what lies around them.
    const tn::Vec2 windows[] = {{1080, 1920}, {1440, 1920}};
    std::set<std::string> seen;
    for (tn::Vec2 window : windows)
      for (const Screen& s : screens) {
        Show(s, window);
        for (const std::string& f : check())
          if (seen.insert(f).second)
            ADD_FAILURE() << s.name << " at " << window.x << "x" << window.y << ": " << f;
      }
  }

  // Each label whose laid-out text reaches past its own box, as "path "text": why".
  std::vector<std::string> BoxFaults() {
    std::vector<std::string> out;
    for (const tn::DrawItem& it : engine.drawList().items) {
      if (it.kind != tn::DrawItem::Kind::Text || !it.source || it.text.empty() || it.rotation != 0) continue;
      if (it.size.x <= 0 || it.size.y <= 0) continue;
      const int px = static_cast<int>(std::lround(it.fontSize));
      tn::Rect ink;
      float picture = 0;
      if (!Ink(it.text, px, static_cast<int>(std::ceil(it.size.x)), it.align, it.bold, &picture, &ink)) continue;
      float cx = it.center.x;
      if (it.align == tn::TextAlign::Left) cx = it.center.x - it.size.x / 2 + picture / 2;
      if (it.align == tn::TextAlign::Right) cx = it.center.x + it.size.x / 2 - picture / 2;
      const tn::Rect text{cx + ink.minX, it.center.y + ink.minY, cx + ink.maxX, it.center.y + ink.maxY};
      const float halfW = it.size.x / 2 + kBoxSlack, halfH = it.size.y / 2 + kBoxSlack;
      if (text.minX >= it.center.x - halfW && text.maxX <= it.center.x + halfW && text.minY >= it.center.y - halfH &&
          text.maxY <= it.center.y + halfH)
        continue;
      char why[160];
      std::snprintf(why, sizeof why, "text %.0fx%.0f at %.0f px, box %.0fx%.0f", text.Width(), text.Height(), it.fontSize,
                    it.size.x, it.size.y);
      out.push_back(PathOf(it.source) + " \"" + it.text + "\": " + why);
    }
    return out;
  }

  std::map<int, TTF_Font*> fonts_;
  std::shared_ptr<FakePrimaryNetwork> ads_;
};

TEST_F(LabelFitTest, NoLabelOnAButtonReachesPastItsPlate) {
  if (!HaveFont()) GTEST_SKIP() << "no font to measure with";
  ForEveryScreen([this] { return Faults(); });
}

// Every label's text, as it is laid out (wrapped at its width), stays inside the label's
// own box: a line that wraps below it or a word that runs past its side would land on
// whatever stands next to it (a row's edge, a button).
TEST_F(LabelFitTest, EveryLabelStaysInsideItsBox) {
  if (!HaveFont()) GTEST_SKIP() << "no font to measure with";
  ForEveryScreen([this] {
    std::vector<std::string> out = BoxFaults();
    for (const std::string& f : Faults(false)) out.push_back(f);
    return out;
  });
}

}  // namespace
