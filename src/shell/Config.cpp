/*
 * Reads and writes the game's saved progress through the engine's preference store and mirrors
 * part of it in static fields. LoadProgress fills the sound, music, coin, level and star mirrors,
 * and it has to run before the setters that build on them, since coin grants, level unlocks and
 * star records start from memory and then overwrite the stored value. Booster counts, tutorial
 * flags, daily stamps and spin data have no mirror and are read from the store on each call. Coin
 * and free-spin changes are announced through events after the store is saved. Most numeric
 * getters clamp what they read, so an edited store can't push them out of range.
 */
#include "shell/Config.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "shell/ConfigItemShopData.h"
#include "shell/TimeStamps.h"

namespace {

// Looked up on each call rather than cached, so a new engine's store is picked up at once.
tn::PreferenceStore& Store() { return tn::Engine::Get().prefs(); }

// The empty handler takes the event's first token, so Count() starts at 1 rather than 0.
template <class... Args>
Event<Args...> WithNoOp() {
  Event<Args...> e;
  e.Subscribe([](Args...) {});
  return e;
}

// Parses a whole text as a decimal integer; false on anything else.
template <class T>
bool ParseDecimal(const std::string& s, T& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // Both tests are needed: "12x" parses without an error but stops before the end, while a number
  // too large for T reports an error.
  return ec == std::errc() && p == end;
}

}  // namespace

Event<int> Config::OnChangeCoin = WithNoOp<int>();
Event<> Config::OnChangeSpin_LastTime = WithNoOp<>();

std::string Config::Name(ITEMHELP_TYPE t) {
  switch (t) {
    case ITEMHELP_TYPE::UNDO: return "UNDO";
    case ITEMHELP_TYPE::SUGGEST: return "SUGGEST";
    case ITEMHELP_TYPE::SHUFFLE: return "SHUFFLE";
  }
  // Reached only by a number outside the enumeration, such as one cast from an int.
  return "SHUFFLE";
}

std::string Config::Name(TUT t) {
  return t == TUT::TUT_NEXTLEVEL_LEVEL1 ? "TUT_NEXTLEVEL_LEVEL1" : "TUT_TOUCHSPIN_LEVEL5";
}

std::string Config::Name(THEME_TYPE t) {
  // The order must follow the enumerator numbers, because the value is used as the index; a new
  // theme needs an entry here and a higher bound below.
  static const char* names[] = {"fruits", "test", "sweets", "garden", "ocean", "toys", "sky", "wheels"};
  const int i = static_cast<int>(t);
  return i >= 0 && i < 8 ? names[i] : "fruits";
}

std::string Config::Name(GAME_STATE s) {
  static const char* names[] = {"START", "PLAYING", "SHOP", "PAUSE", "END", "WIN", "LOSE", "REWARD"};
  int i = static_cast<int>(s);
  // An unknown state is written as its number, so it stays recognisable.
  if (i < 0 || i > 7) return std::to_string(i);
  return names[i];
}

// Touches memory only; saved values stay in the store until LoadProgress reads them again.
// Assigning fresh events drops the existing subscribers, and tokens handed out earlier no longer
// belong to them.
void Config::ResetState() {
  currCoin = 0;
  isSound = true;
  isMusic = true;
  currLevel = 1;
  currDic_LevelStars.Clear();
  gameState = GAME_STATE::START;
  listStartMoveType.clear();
  currTheme = THEME_TYPE::fruits;
  isSelectLevel = false;
  currSelectLevel = 1;
  isHackMode = false;
  isShowTut2 = isShowTut3 = isShowTut4 = false;
  OnChangeCoin = WithNoOp<int>();
  OnChangeSpin_LastTime = WithNoOp<>();
}

void Config::StoreInt(const char* key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

int Config::ReadInt(const char* key, int def) { return Store().GetInt(key, def); }

// ---- Coins ----

void Config::SetCoin(int coinValue) {
  // Store and mirror are both updated before the event, so a handler sees the new balance
  // whichever one it reads.
  StoreInt(COIN, coinValue);
  currCoin = coinValue;
  OnChangeCoin.Raise(coinValue);
}

// A hand-edited negative balance reads as 0: the game never shows or spends below it.
int Config::GetCoin() { return std::max(0, ReadInt(COIN, 100)); }

int Config::CoinSum(int a, int b) {
  // Widened before adding, since int overflow is undefined. INT_MAX + 50 comes out as INT_MAX.
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

void Config::BuySucces_ItemShop(const ConfigItemShopData& item) {
  switch (item.shopItemType) {
    case SHOPITEM::COIN:
      // Adds to the mirror, not to the stored balance, so currCoin must be loaded by now. With
      // currCoin 100 and countItem 50, 150 is stored.
      SetCoin(CoinSum(currCoin, item.countItem));
      return;
    case SHOPITEM::UNDO:
      SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, CoinSum(GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), item.countItem));
      return;
    case SHOPITEM::SUGGEST:
      SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, CoinSum(GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST), item.countItem));
      return;
    case SHOPITEM::SHUFFLE:
      SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, CoinSum(GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), item.countItem));
      return;
  }
}

Config::SHOPITEM Config::ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE t) {
  if (t == ITEMHELP_TYPE::UNDO) return SHOPITEM::UNDO;
  if (t == ITEMHELP_TYPE::SUGGEST) return SHOPITEM::SUGGEST;
  return SHOPITEM::SHUFFLE;
}

// ---- Sound and music ----

void Config::SetSound(bool on) {
  isSound = on;
  StoreInt(SOUND, on ? 1 : 0);
}

void Config::SetMusic(bool on) {
  isMusic = on;
  StoreInt(MUSIC, on ? 1 : 0);
}

// Only a stored 1 means on; any other number reads as off, and a missing key as on.
void Config::GetSound() { isSound = ReadFlag(SOUND, 1); }
void Config::GetMusic() { isMusic = ReadFlag(MUSIC, 1); }

// ---- Boosters ----

void Config::SetCount_ItemHelp(ITEMHELP_TYPE t, int count) {
  Store().SetInt(Name(t), count);
  Store().Save();
}

int Config::GetCount_ItemHelp(ITEMHELP_TYPE t) {
  // Before a count is first stored, the player has 3 undos and 4 of each other booster. Negative
  // counts read as 0.
  return std::max(0, Store().GetInt(Name(t), t == ITEMHELP_TYPE::UNDO ? 3 : 4));
}

// ---- Level progress ----

void Config::SetCurrLevel(int level) {
  // Compares with the mirror. If the store held 12 but currLevel were still 1, a call with 2 would
  // overwrite the 12.
  if (level <= currLevel) return;
  currLevel = level;
  StoreInt(CURR_LEVEL, level);
}

// Held to the levels the game can reach (one past the last means all are done).
void Config::GetCurrLevel() { currLevel = std::clamp(ReadInt(CURR_LEVEL, 1), 1, MAX_LEVEL + 1); }

void Config::SetLevelStar(int level, int star) {
  // The Has test lets a first result of 0 stars be recorded, which the comparison alone would miss
  // because an absent level also reads as 0.
  if (!currDic_LevelStars.Has(level) || currDic_LevelStars.Get(level) < star) currDic_LevelStars.Set(level, star);
  Store().SetString(LEVEL_STAR, EncodeLevelStars(currDic_LevelStars));
  Store().Save();
}

void Config::GetLevelStar() {
  // Cleared before the key check, so a store without the key leaves an empty table instead of the
  // previous one.
  currDic_LevelStars.Clear();
  if (!Store().HasKey(LEVEL_STAR)) return;
  std::string skipped;
  currDic_LevelStars = DecodeLevelStars(Store().GetString(LEVEL_STAR), skipped);
  if (!skipped.empty())
    std::fprintf(stderr, "tilenest: stored \"levelStar\" is not as the game writes it; skipped %s\n",
                 skipped.c_str());
}

std::string Config::EncodeLevelStars(const LevelStars& stars) { return LevelStars::Encode(stars); }

LevelStars Config::DecodeLevelStars(const std::string& text, std::string& skipped) {
  return LevelStars::Decode(text, skipped);
}

int Config::LevelStar(int level) { return currDic_LevelStars.Get(level); }

int Config::GetCountStars() {
  // Wide sum: a hand-edited "levelStar" may hold star counts up to the int limit.
  int64_t sum = 0;
  for (const auto& e : currDic_LevelStars.Entries()) sum += e.second;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// ---- Star chest ----

void Config::SetChestCountStar(int count) { StoreInt(CHEST_STAR, count < CHEST_STAR_MAX ? count : CHEST_STAR_MAX); }

int Config::GetChestCountStar() { return std::clamp(ReadInt(CHEST_STAR, 0), 0, CHEST_STAR_MAX); }

// ---- Free spin ----

int64_t Config::GetTimeStamp() { return TimeStamps::Now(); }

void Config::SetSpin_LastTime() {
  // Saved as text because the stamp is 64 bits wide and the integer setter is used here for int
  // values.
  Store().SetString(SPIN_LASTTIME, std::to_string(GetTimeStamp()));
  Store().Save();
  OnChangeSpin_LastTime.Raise();
}

void Config::KeepSpinPrize(const ConfigItemShopData& prize) {
  // The format is the item's number, an underscore and the count: 50 coins become "0_50".
  // CreditKeptSpinPrize parses this, so the two must change together, and renumbering SHOPITEM
  // would alter what a kept prize means.
  Store().SetString(SPIN_PRIZE, std::to_string(static_cast<int>(prize.shopItemType)) + "_" + std::to_string(prize.countItem));
  Store().Save();
}

void Config::DropSpinPrize() {
  // Skips the save when nothing is kept.
  if (!Store().HasKey(SPIN_PRIZE)) return;
  Store().DeleteKey(SPIN_PRIZE);
  Store().Save();
}

void Config::CreditKeptSpinPrize() {
  if (!Store().HasKey(SPIN_PRIZE)) return;
  const std::string text = Store().GetString(SPIN_PRIZE, "");
  int type = -1, count = 0;
  size_t cut = text.find('_');
  auto whole = [](const std::string& t, int* out) {
    auto res = std::from_chars(t.data(), t.data() + t.size(), *out);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
  };
  // The separator test comes first because the later substr calls rely on cut being a real
  // position. "3_2" passes as two shuffles; "3_", "1_2_3", "4_1" and "0_0" are all rejected.
  bool ok = cut != std::string::npos && whole(text.substr(0, cut), &type) && whole(text.substr(cut + 1), &count) &&
            type >= 0 && type <= static_cast<int>(SHOPITEM::SHUFFLE) && count > 0;
  if (ok) {
    std::fprintf(stderr, "tilenest: the prize of a spin the last run did not finish is credited now\n");
    BuySucces_ItemShop({static_cast<SHOPITEM>(type), count, 0});
  } else {
    std::fprintf(stderr, "tilenest: stored \"%s\" is not a prize (\"%s\"); it is dropped\n", SPIN_PRIZE, text.c_str());
  }
  // Runs for a rejected text too, so it is not reported again at the next start.
  DropSpinPrize();
}

int64_t Config::GetSpinLastTime() {
  std::string text = Store().GetString(SPIN_LASTTIME, "0");
  int64_t value = 0;
  // A missing key reads as "0", which parses normally and is not reported.
  if (ParseDecimal(text, value)) return value;
  // Report a bad value once, not on every check of the spin button.
  static std::string reported;
  if (reported != text) {
    reported = text;
    std::fprintf(stderr, "tilenest: stored \"spin_lastTime\" \"%s\" is not a decimal integer; reading 0\n",
                 text.c_str());
  }
  // Returns a literal 0 because a text such as "12x" has already left 12 in value.
  return 0;
}

// Subtracts from the clock, not adds to the stored stamp: a hand-edited stamp near the
// int64 limit must not overflow.
bool Config::CheckSpinAvaiable() { return GetSpinLastTime() < GetTimeStamp() - TIME_SPIN; }

// ---- Tutorials and hints ----

void Config::SetTut_1_Finished() { StoreInt(TUT_1, 1); }
void Config::SetTut_2_Finished() { StoreInt(TUT_2, 1); }
void Config::SetTut_3_Finished() { StoreInt(TUT_3, 1); }
void Config::SetTut_4_Finished() { StoreInt(TUT_4, 1); }
bool Config::GetTut_1_Finished() { return ReadFlag(TUT_1, 0); }
// The default is 1 here, so with no stored value tutorial 2 reads as finished, while the other
// three read as pending.
bool Config::GetTut_2_Finished() { return ReadFlag(TUT_2, 1); }
bool Config::GetTut_3_Finished() { return ReadFlag(TUT_3, 0); }
bool Config::GetTut_4_Finished() { return ReadFlag(TUT_4, 0); }

// The level first: the star meter asks every frame, and past the first levels no
// stored flag needs reading.
bool Config::CheckTutorial(int n, bool (*finished)()) {
  // With no callback set the level is 0, which matches none of the tutorials.
  int level = runningGameLevel ? runningGameLevel() : 0;
  return level == n && !finished();
}

bool Config::CheckTutorial_1() { return CheckTutorial(1, &GetTut_1_Finished); }
bool Config::CheckTutorial_2() { return CheckTutorial(2, &GetTut_2_Finished); }
bool Config::CheckTutorial_3() { return CheckTutorial(3, &GetTut_3_Finished); }
bool Config::CheckTutorial_4() { return CheckTutorial(4, &GetTut_4_Finished); }

void Config::SetTut_Finished(TUT tut) {
  Store().SetInt(Name(tut), 1);
  Store().Save();
}

bool Config::GetTut_Finished(TUT tut) { return Store().GetInt(Name(tut), 0) == 1; }

// ---- Rating ----

bool Config::GetNewBooster_Shown(ITEMHELP_TYPE t) { return ReadFlag(("new_booster_" + Name(t)).c_str(), 0); }
// The joined key, for example "new_booster_UNDO", is a temporary that lives until the call
// returns, so the pointer stays valid throughout.
void Config::SetNewBooster_Shown(ITEMHELP_TYPE t) { StoreInt(("new_booster_" + Name(t)).c_str(), 1); }

void Config::SetRate() { StoreInt(RATE, 1); }
bool Config::GetRate() { return ReadFlag(RATE, 0); }

// ---- Daily rewards ----

int Config::GetCurrDayTime() { return TimeStamps::Today(); }
void Config::SetDaily_FreeCoin() { StoreInt(DAILY_FREECOIN, GetCurrDayTime()); }
void Config::SetDaily_VideoCoin() { StoreInt(DAILY_VIDEOCOIN, GetCurrDayTime()); }
void Config::SetDaily_FreeRevive() { StoreInt(DAILY_FREEREVIVE, GetCurrDayTime()); }
int Config::GetDaily_FreeCoin() { return ReadInt(DAILY_FREECOIN, 0); }
int Config::GetDaily_VideoCoin() { return ReadInt(DAILY_VIDEOCOIN, 0); }
int Config::GetDaily_FreeRevive() { return ReadInt(DAILY_FREEREVIVE, 0); }
// True only on a later day than the stored one. An unset stamp is 0, and a clock moved back to an
// earlier day keeps the reward closed.
bool Config::CheckDaily_FreeCoin() { return GetCurrDayTime() > GetDaily_FreeCoin(); }
bool Config::CheckDaily_VideoCoin() { return GetCurrDayTime() > GetDaily_VideoCoin(); }
bool Config::CheckDaily_FreeRevive() { return true; }
void Config::SetDaily_VideoCoin_Count(int count) { StoreInt(DAILY_VIDEOCOIN_COUNT, count); }
int Config::GetDaily_VideoCoin_Count() {
  // A missing key gives the full allowance of 10.
  return std::clamp(ReadInt(DAILY_VIDEOCOIN_COUNT, DAILY_VIDEOCOIN_MAX), 0, DAILY_VIDEOCOIN_MAX);
}

// Despite its name this counts down: 10 becomes 9, and the guard keeps 0 from turning negative.
void Config::SetDaily_VideoCoin_AddCount() {
  int count = GetDaily_VideoCoin_Count();
  if (count < 1) return;
  SetDaily_VideoCoin_Count(count - 1);
}

// ---- Formatting ----

std::string Config::FormatTime(int time) {
  // For 3725 seconds: 1 hour leaves 125, which is 2 minutes and 5 seconds, giving "01:02:05".
  int hours = time / 3600;
  int rest = time - hours * 3600;
  int minutes = rest / 60;
  int seconds = rest - minutes * 60;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
  return buf;
}

void Config::LoadProgress() {
  GetSound();
  GetMusic();
  currCoin = GetCoin();
  GetCurrLevel();
  GetLevelStar();
  // Must come after the coin load: a kept coin prize is added to currCoin and stored, so crediting
  // it while currCoin is still 0 would replace the saved balance with the prize alone.
  CreditKeptSpinPrize();
}
