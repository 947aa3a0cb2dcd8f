// The ball-drop game's vocabulary, the switches that the server sets, and the state that the board's parts share.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "framework/config/shared_config.h"
#include "protocol/ball_drop.h"

namespace tumblo {

// One status serves both slot machines, so only one spin runs in the whole game.
enum class SlotStatus { Ready, Moving, Resulting };

// The kinds that the board's pool keeps apart.
enum class TumbloObjType { Ball_Normal = 1, Ball_PinBall = 2, Peg_Stone = 11, Peg_Gold = 12, Peg_Dollor = 13 };

struct TumbloConfig : SharedConfig {
  // --- The game data, set by TumbloBConfigCtrl

  static inline Nullable<TumbloBaseData> TumbloServerConfig;
  static inline int PEG_RANDOM_Gold_Percent = 0;
  static inline int PEG_RANDOM_Dollor_Percent = 0;
  static inline int PEG_RANDOM_Total_Percent = 0;

  // --- From the login

  static inline bool CAN_RATE = false;
  static inline int RATE_TOKENS_LIMIT = 0;
  static inline int RATE_CASHS_LIMIT = 0;
  static inline int RATE_TIME_SPACE = 0;  // milliseconds
  static inline bool CAN_REDEEM = false;
  static inline int MINI_STORE_SHOW_BALL_BUY_SPACE = 0;
  static inline bool CASH_CAN_BUY_BALL = false;
  static inline bool CASH_CAN_BUY_TOOLS = false;
  static inline bool CAN_FREE_ADS_GET_BALLS = false;
  static inline bool CAN_FREE_ADS_USE_TOOLS = false;
  static inline int FRUITS_CASH_WORTH = 0;            // cents
  static inline int REWARD_REPORT_TIME_SPACE = 10;    // seconds
  static inline std::vector<std::string> ballThemes;  // the ball skins that the player owns
  static inline bool IS_NEW_USER = false;

  // --- The board at run time

  static inline int PINBALL_COUNTS = 0;   // still to be dropped by hand
  static inline int AUTO_DROPCOUNTS = 0;  // still to drop by themselves
  static inline bool IS_DOUBLEREWARD = false;
  static inline bool IS_UNSTOPPABLE = false;
  static inline int PropsCountdownSeconds = 60;
  // A lasting prop given this many seconds runs for PropsCountdownSeconds, as they stand when it starts.
  static constexpr int REWARD_DURATION_TIME = -1;
  static int PropSeconds(int seconds) { return seconds == REWARD_DURATION_TIME ? PropsCountdownSeconds : seconds; }
  static inline SlotStatus SLOT_Status = SlotStatus::Ready;
  static inline bool LOGIN_GAME = true;  // the next board is the first after the login
  static constexpr char BALL_SKIN_DEFULT_NAME[] = "red";
  static inline std::string BALL_SKIN_NAME = BALL_SKIN_DEFULT_NAME;      // the chosen one
  static inline std::string BALL_SKIN_NAME_NOW = BALL_SKIN_DEFULT_NAME;  // the one that the drop area last took
  static inline Sprite THEME_SKIN_Ball;
  static inline Sprite THEME_SKIN_PEG_Stone;
  static inline Sprite THEME_SKIN_PEG_Gold;
  static inline Sprite THEME_SKIN_PEG_Cash;
  static inline int THEME_Index = 0;
  static inline int THEME_USE_NOW_Index = 0;

  // By the hits that a gold peg has left.
  static constexpr std::array<Color, 4> PEG_GOLD_Color = {
      {{1, 1, 1, 0}, {1, 1, 1, 0.25f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.75f}}};

  static constexpr Color CollisionRingYellowColor = {1, 1, 0, 0.5f};
  static constexpr Color CollisionRingWhiteColor = {1, 1, 1, 0.5f};

  // --- Stored keys

  static constexpr char STORE_LAST_RATE_TIME_STAMPS_NAME[] = "ratecancel";  // server milliseconds, as a float
  static constexpr char BALL_SKIN_STORE_NAME[] = "ballskin";
  static constexpr char OLD_USER_STORE_NAME[] = "olduser";
  static constexpr char FREE_GIVE_TOOLS_DAY_STORE_NAME[] = "dayreward";  // the day of the last daily reward
  static constexpr char CLIENT_BALL_STORE_NAME[] = "userball";
  static constexpr char CLIENT_FREE_TOOLS_TIMES_STORE_NAME[] = "usertools";
  static constexpr char USER_LOG_OUT_TIME[] = "logouttime";  // server seconds at quit
  static constexpr char USER_OUT_TIME[] = "userouttime";     // server seconds when the balls were last stored
  static constexpr char INCRING_BALLS_TIME_SECOND_LEFT_NAME[] = "incrballleftsecond";

  // --- Assets and rewards

  static constexpr char COMMON_REWARD_Ball[] = "ball";
  static constexpr char COMMON_REWARD_Token[] = "token";
  static constexpr char COMMON_REWARD_Cash[] = "cash";
  static constexpr char COMMON_REWARD_Fruits[] = "fruit";
  static constexpr char COMMON_REWARD_Tools[] = "popTools";
  static constexpr char BOTTLE_REWARD_FiveCashBooster[] = "cash_ball5";
  static constexpr char BOTTLE_REWARD_TenCashBooster[] = "cash_ball10";
  static constexpr char BOTTLE_REWARD_WillfMidas[] = "stone_token";
  static constexpr char REWARD_CoinBlocks[] = "CoinBlocks";
  static constexpr char SLOTS_REWARD_SlotChance[] = "SlotChance";

  // --- Props and offers

  static constexpr char FLOAT_REWARD_MoreSlot[] = "MoreSlot";
  static constexpr char FLOAT_REWARD_ExtraBalls[] = "ExtraBalls";
  static constexpr char FLOAT_REWARD_PinBall[] = "PinBall";
  static constexpr char FLOAT_REWARD_BigBomb[] = "BigBomb";
  static constexpr char FLOAT_REWARD_Double[] = "DoubleReward";
  static constexpr char FLOAT_REWARD_SlowDown[] = "SlowDown";
  static constexpr char FLOAT_REWARD_SpinNow[] = "SpinNow";
  static constexpr char FLOAT_REWARD_UnStoppable[] = "Unstoppable";
  static constexpr char FLOAT_REWARD_FulFill[] = "FulFill";
  static constexpr char FLOAT_REWARD_TenBalls[] = "TenBalls";

  // --- Types of reward report

  static constexpr char REWARD_REPORT_TYPE_Collision[] = "collision";
  static constexpr char REWARD_REPORT_TYPE_InBottle[] = "bottle";
  static constexpr char REWARD_REPORT_TYPE_Slot[] = "slot";
  static constexpr char REWARD_REPORT_TYPE_BuyBall[] = "buyball";
  static constexpr char REWARD_REPORT_TYPE_BuyTools[] = "buytool";
  static constexpr char REWARD_REPORT_TYPE_BuyTheme[] = "buyTheme";
  static constexpr char REWARD_REPORT_TYPE_Subscription[] = "subscription";

  // --- Templates

  static constexpr char BALL_Normal[] = "Ball";
  static constexpr char BALL_PinBall[] = "PinBall";
  static constexpr char PEG_PATH_Stone[] = "Stone";
  static constexpr char PEG_PATH_Gold[] = "Gold";
  static constexpr char PEG_PATH_Dollor[] = "ollor";
  static constexpr char PATH_COLLISION_Gold[] = "EffectGetGold";
  static constexpr char PATH_COLLISION_Cash[] = "EffectGetCash";
  static constexpr char PATH_COLLISION_Ring[] = "EffectCollisionRing";
  static constexpr char PATH_CREATE_PEG_Ring[] = "EffectCreateRing";
  static constexpr char PATH_INBOTTLE_BigWin[] = "EffectBotttleBigWin";
  static constexpr char PATH_INBOTTLE_Bling[] = "EffectBotttleBling";
  static constexpr char PATH_INBOTTLE_CoinBlocks[] = "EffectBottleCoinBlocks";
  static constexpr char PATH_INBOTTLE_ExtraBalls[] = "EffectBottleExtraBalls";
  static constexpr char PATH_INBOTTLE_ZorvelFruit[] = "EffectBottleZorvelFruit";
  static constexpr char PATH_INBOTTLE_WillfMidas[] = "EffectBottleWillfMidas";
  static constexpr char PATH_SlotChance[] = "EffectSlotChance";
  static constexpr char PATH_SLOT_BigWin[] = "EffectSlotBigWin";
  static constexpr char PATH_SLOT_CoinBlocks[] = "EffectSlotCoinBlocks";
  static constexpr char PATH_SLOT_ZorvelFruit[] = "EffectSlotZorvelFruit";
  static constexpr char PATH_SLOT_CashBooster[] = "EffectSlotCashBooster";
  static constexpr char PATH_SLOT_FiveBalls[] = "EffectSlotFiveBalls";
  static constexpr char PATH_SLOT_DropBalls[] = "EffectSlotDropBalls";

  // --- Physics tags

  static constexpr char TAG_Ball[] = "Ball";
  static constexpr char TAG_Wall[] = "Wall";
  static constexpr char TAG_BallEnd[] = "BallEnd";
  static constexpr char TAG_Peg[] = "Peg";

  // --- Numbers

  static constexpr int kBigWinCents = 200;
  static constexpr int TOTAL_FRUITS_TYPES = 25;
  static constexpr int ALL_TOOLS_COUNT = 8;
  static constexpr int ONE_MINTUTE_CONVER_SECONDS = 60;
  static constexpr int PRODUCT_TYPE_MONEY = 1;
  static constexpr int PRODUCT_TYPE_GAME = 2;
  static constexpr int PRODUCT_TYPE_VIP_RENEW = 3;
  static constexpr int GAME_PRODUCT_STATE_HAS_AND_USING = 1;
  static constexpr int GAME_PRODUCT_STATE_HAS_NO_USE = 0;
  static constexpr int GAME_PRODUCT_STATE_NO_HAS = -1;

  // By the server's prop number.
  static constexpr std::array<std::string_view, ALL_TOOLS_COUNT> FLOAT_SERVER_SORTS = {
      FLOAT_REWARD_BigBomb,     FLOAT_REWARD_Double,  FLOAT_REWARD_PinBall,  FLOAT_REWARD_SlowDown,
      FLOAT_REWARD_UnStoppable, FLOAT_REWARD_SpinNow, FLOAT_REWARD_TenBalls, FLOAT_REWARD_FulFill};

  // Cents as dollars: "0", "1.5", "1.25".
  static std::string KeepTwoNumber(int cents);
  // "05", "1,234,567".
  static std::string GoldFormat(int tokens);
  // "999", "1K", "2M".
  static std::string GetTokenFormat(int tokens);

  // A peg's type is -1 for stone, 4 for gold, and anything else for cash.
  static TumbloObjType PegTypeEqualPoolType(int pegType);
  static std::string_view GetPegResourcePath(int pegType);
};

}  // namespace tumblo
