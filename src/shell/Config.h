#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/Event.h"
#include "shell/LevelStars.h"
#include "platform/ResetRegistry.h"

struct ConfigItemShopData;

// The single holder of persisted progress and settings and of the tile game's
// process-wide state. Static only. Every setter writes its key and flushes the store.
class Config {
 public:
  Config() = delete;

  // ---- Enumerations of the tile game ----
  // Picture type of a tile; the number is also the picture's file name.
  enum class ITEM_TYPE : int32_t {
    ITEM_1 = 1, ITEM_2, ITEM_3, ITEM_4, ITEM_5, ITEM_6, ITEM_7, ITEM_8, ITEM_9, ITEM_10,
    ITEM_11, ITEM_12, ITEM_13, ITEM_14, ITEM_15, ITEM_16, ITEM_17, ITEM_18, ITEM_19, ITEM_20
  };
  // Where a tile is in its life.
  enum class ITEMTILE_STATE : int32_t { START = 0, START_TO_FLOOR = 1, FLOOR = 2, HOVER = 3, MOVE_TO_SLOT = 4, SLOT = 5 };
  // Side from which a floor's tiles fly in at level start.
  enum class START_MOVE_TYPE : int32_t { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };
  // State of the running tile game.
  enum class GAME_STATE : int32_t { START = 0, PLAYING = 1, SHOP = 2, PAUSE = 3, END = 4, WIN = 5, LOSE = 6, REWARD = 7 };
  // The three boosters; their names are also the keys of their counts.
  enum class ITEMHELP_TYPE : int32_t { UNDO = 0, SUGGEST = 1, SHUFFLE = 2 };
  // What a shop entry or reward grants.
  enum class SHOPITEM : int32_t { COIN = 0, UNDO = 1, SUGGEST = 2, SHUFFLE = 3 };
  // One-time hints; their names are also their keys.
  enum class TUT : int32_t { TUT_NEXTLEVEL_LEVEL1 = 0, TUT_TOUCHSPIN_LEVEL5 = 1 };
  // Tile picture theme; the name is the picture folder. Each chapter of levels draws
  // one of the sets after `test`.
  enum class THEME_TYPE : int32_t { fruits = 0, test = 1, sweets = 2, garden = 3, ocean = 4, toys = 5, sky = 6, wheels = 7 };
  // Passed to count-down callbacks.
  enum class COUNTDOWN_TIME_TYPE : int32_t { END = 0 };

  // Enumerator names as text (keys, picture folders, snapshots).
  static std::string Name(ITEMHELP_TYPE t);
  static std::string Name(TUT t);
  static std::string Name(THEME_TYPE t);
  static std::string Name(GAME_STATE s);

  // ---- Keys ----
  static constexpr const char* COIN = "coin";
  static constexpr const char* SOUND = "sound";
  static constexpr const char* MUSIC = "music";
  static constexpr const char* SPIN_LASTTIME = "spin_lastTime";
  static constexpr const char* SPIN_PRIZE = "spin_prize";
  static constexpr const char* CHEST_STAR = "chest_countStar";
  static constexpr const char* LEVEL_STAR = "levelStar";
  static constexpr const char* CURR_LEVEL = "CURR_LEVEL";
  static constexpr const char* TUT_1 = "tut_1";
  static constexpr const char* TUT_2 = "tut_2";
  static constexpr const char* TUT_3 = "tut_3";
  static constexpr const char* TUT_4 = "tut_4";
  static constexpr const char* RATE = "rate";
  static constexpr const char* DAILY_FREECOIN = "daily_freecoin";
  static constexpr const char* DAILY_VIDEOCOIN = "daily_videocoin";
  static constexpr const char* DAILY_VIDEOCOIN_COUNT = "daily_videocoin_count";
  static constexpr const char* DAILY_FREEREVIVE = "daily_freerevive";

  // ---- Constants and tuning values ----
  static constexpr int64_t TIME_SPIN = 86400;
  static constexpr int MAX_LEVEL = 1000;
  static constexpr int DAILY_VIDEOCOIN_MAX = 10;
  static constexpr int PRICE_COIN_REVIVE = 100;
  static inline int SPIN_PRICE = 150;
  static inline int CHEST_STAR_MAX = 15;
  static inline float AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;
  static inline int COIN_PRICE_ITEM = 30;

  // ---- In-memory state ----
  static inline int currCoin = 0;
  static inline bool isSound = true;
  static inline bool isMusic = true;
  static inline int currLevel = 1;
  static inline LevelStars currDic_LevelStars;
  static inline GAME_STATE gameState = GAME_STATE::START;
  static inline std::vector<START_MOVE_TYPE> listStartMoveType;
  static inline THEME_TYPE currTheme = THEME_TYPE::fruits;
  static inline bool isSelectLevel = false;
  static inline int currSelectLevel = 1;
  static inline bool isHackMode = false;
  static inline bool isShowTut2 = false;
  static inline bool isShowTut3 = false;
  static inline bool isShowTut4 = false;
  // Raised after every SetCoin with the new balance.
  static Event<int> OnChangeCoin;
  // Raised after every SetSpin_LastTime.
  static Event<> OnChangeSpin_LastTime;
  // The level of the running tile game, or 0 when none runs; the game controller
  // sets it so the tutorial checks can read it.
  static inline std::function<int()> runningGameLevel;

  // Puts the in-memory state back to its process-start values (a new engine, tests).
  static void ResetState();

  // ---- Loading ----
  // Reads the stored progress and switches into memory (balance, level, stars, sound,
  // music). Runs before any scene, so a game started on any scene keeps its progress.
  static void LoadProgress();

  // ---- Coins ----
  // Stores the balance, mirrors it in currCoin and raises OnChangeCoin.
  static void SetCoin(int coinValue);
  // The stored balance (100 on a fresh install); does not touch currCoin.
  static int GetCoin();
  // a + b held at the int limits: a hand-edited balance must not overflow a reward.
  static int CoinSum(int a, int b);
  // Grants a reward or purchase (coins or boosters); the price is not charged here.
  static void BuySucces_ItemShop(const ConfigItemShopData& itemShopData);
  // The shop item that grants a booster.
  static SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE itemHelpType);

  // ---- Sound and music switches ----
  static void SetSound(bool _isSound);
  static void SetMusic(bool _isMusic);
  // Load isSound / isMusic from the store.
  static void GetSound();
  static void GetMusic();

  // ---- Boosters ----
  static void SetCount_ItemHelp(ITEMHELP_TYPE itemHelpType, int count);
  static int GetCount_ItemHelp(ITEMHELP_TYPE itemHelpType);

  // ---- Level progress ----
  // Raises the highest unlocked level; never lowers it.
  static void SetCurrLevel(int _currLevel);
  // Loads currLevel from the store.
  static void GetCurrLevel();
  // Records a result, keeping the best stars per level, and rewrites "levelStar".
  static void SetLevelStar(int level, int star);
  // Rebuilds currDic_LevelStars from "levelStar"; malformed entries are skipped.
  static void GetLevelStar();
  // Best stars of a level, 0 when it has none.
  static int LevelStar(int level);
  // Sum of the best stars of all levels.
  static int GetCountStars();

  // ---- Star chest ----
  // Stores the chest stars, capped at CHEST_STAR_MAX (no lower bound).
  static void SetChestCountStar(int _countStar);
  static int GetChestCountStar();

  // ---- Free spin ----
  static int64_t GetTimeStamp();
  // Stores now as the last free spin and raises OnChangeSpin_LastTime.
  static void SetSpin_LastTime();
  // The stored time of the last free spin; text that is not a decimal integer reads as 0.
  static int64_t GetSpinLastTime();
  // Whether strictly more than TIME_SPIN seconds passed since the last free spin.
  static bool CheckSpinAvaiable();
  // Keeps the prize of a spin that has begun, saved with its price and time, so a run
  // that stops before the prize is collected credits it at the next start.
  static void KeepSpinPrize(const ConfigItemShopData& prize);
  // Forgets the kept prize; called in the frame that credits it.
  static void DropSpinPrize();
  // Credits a prize a stopped run kept, once (at start).
  static void CreditKeptSpinPrize();

  // ---- Tutorials and hints ----
  static void SetTut_1_Finished();
  static void SetTut_2_Finished();
  static void SetTut_3_Finished();
  static void SetTut_4_Finished();
  static bool GetTut_1_Finished();
  static bool GetTut_2_Finished();
  static bool GetTut_3_Finished();
  static bool GetTut_4_Finished();
  // Whether the running level is N and tutorial N is still pending.
  static bool CheckTutorial_1();
  static bool CheckTutorial_2();
  static bool CheckTutorial_3();
  static bool CheckTutorial_4();
  static void SetTut_Finished(TUT tut);
  static bool GetTut_Finished(TUT tut);

  // ---- New booster moments ----
  // Whether the "New booster!" popup has shown this booster ("new_booster_" + its name).
  static bool GetNewBooster_Shown(ITEMHELP_TYPE t);
  static void SetNewBooster_Shown(ITEMHELP_TYPE t);

  // ---- Rating ----
  static void SetRate();
  static bool GetRate();

  // ---- Daily rewards ----
  // Today's day stamp on the local calendar.
  static int GetCurrDayTime();
  static void SetDaily_FreeCoin();
  static void SetDaily_VideoCoin();
  static void SetDaily_FreeRevive();
  static int GetDaily_FreeCoin();
  static int GetDaily_VideoCoin();
  static int GetDaily_FreeRevive();
  static bool CheckDaily_FreeCoin();
  static bool CheckDaily_VideoCoin();
  // The free revive is not limited per day.
  static bool CheckDaily_FreeRevive();
  static void SetDaily_VideoCoin_Count(int count);
  static int GetDaily_VideoCoin_Count();
  // Uses up one video-coin reward; at 0 nothing changes.
  static void SetDaily_VideoCoin_AddCount();

  // ---- Formatting ----
  // Seconds as hh:mm:ss, each at least two digits (360000 gives 100:00:00).
  static std::string FormatTime(int time);

  // The "levelStar" text for a table of best stars.
  static std::string EncodeLevelStars(const LevelStars& stars);
  // Parses a "levelStar" text into a table; what could not be used is described in
  // `skipped` (empty when everything was well formed).
  static LevelStars DecodeLevelStars(const std::string& text, std::string& skipped);

 private:
  static void StoreInt(const char* key, int value);
  static int ReadInt(const char* key, int def);
  static bool ReadFlag(const char* key, int def) { return ReadInt(key, def) == 1; }
  static bool CheckTutorial(int n, bool (*finished)());
};

TN_RESET_WITH(Config, &Config::ResetState);
