// The player's account: logging in, the player record, and what is bound to it.
#pragma once

#include <array>

#include "protocol/common.h"

namespace tumblo {

// "/account/login"
struct LoginBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, deviceId);
  FIELD(OptionalText, googleToken);
  FIELD(OptionalText, facebookToken);
};

// How many of each fruit the player holds.
struct UserFruitData {
  RECORD;
  FIELD(int, fruit0);
  FIELD(int, fruit1);
  FIELD(int, fruit2);
  FIELD(int, fruit3);
  FIELD(int, fruit4);
  FIELD(int, fruit5);
  FIELD(int, fruit6);
  FIELD(int, fruit7);
  FIELD(int, fruit8);
  FIELD(int, fruit9);
  FIELD(int, fruit10);
  FIELD(int, fruit11);
  FIELD(int, fruit12);
  FIELD(int, fruit13);
  FIELD(int, fruit14);
  FIELD(int, fruit15);
  FIELD(int, fruit16);
  FIELD(int, fruit17);
  FIELD(int, fruit18);
  FIELD(int, fruit19);
  FIELD(int, fruit20);
  FIELD(int, fruit21);
  FIELD(int, fruit22);
  FIELD(int, fruit23);
  FIELD(int, fruit24);
  FIELD(int, uid);

  static constexpr int kKinds = 25;
  using Counts = std::array<int, kKinds>;

  Counts ToCounts() const;
  static UserFruitData FromCounts(const Counts& counts, int uid);
};

// A grade of the word game.
struct UserIdentity {
  RECORD;
  FIELD(int, currentScore);
  FIELD(OptionalText, icon);
  FIELD(OptionalText, lgIcon);
  FIELD(int, level);
  FIELD(OptionalText, name);
  FIELD(int, startScore);
  FIELD(int, endScore);
};

// The reply to a login and to every request that changes the account.
struct PlayerInfo {
  RECORD;
  FIELD(OptionalText, accessToken);
  FIELD(OptionalText, avatar);
  FIELD(int, cash);  // cents
  FIELD(OptionalText, zorvelCode);
  FIELD(OptionalText, name);
  FIELD(int, star);
  FIELD(int, todayIncomeToken);
  FIELD(int, token);
  FIELD(int, uid);
  FIELD(int, ball);
  FIELD(int, obtainedFruitNum);
  FIELD(int, totalFruitNum);
  FIELD(UserFruitData, fruitData);
  FIELD(OptionalText, facebookId);
  FIELD(int, intelligence);
  FIELD(Nullable<UserIdentity>, identity);          // the grade that the score has reached
  FIELD(Nullable<UserIdentity>, obtainedIdentity);  // the grade last celebrated
  FIELD(OptionalText, gender);                      // "unkown", "male" or "female"
  FIELD(bool, callBaseDataApi);                     // after a purchase: its rewards come with the start data
  FIELD(OptionalText, vipStatus);                   // after a purchase: "new", "renew" or "resume"
};
using LoginBack = Reply<PlayerInfo>;

// "/account/feedback"
struct FeedbackBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(double, score);
  FIELD(OptionalText, data);
};

// "/push/tokenBind"
struct BindPushTokenBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, token);
  FIELD(OptionalText, deviceId);
};

// "/account/bindAppsflyer"
struct BindAppsFlyerBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, appsflyer);  // the attribution record as JSON text
  FIELD(OptionalText, deviceId);
};

// "/account/bindFacebook"
struct BindFacebookBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, facebookToken);
};

// "/account/worth"
struct UserWorthData {
  RECORD;
  FIELD(bool, needReport);
  FIELD(int, worth);
};
using UserWorthBack = Reply<UserWorthData>;

struct WeChatLoginInfo {
  RECORD;
  FIELD(OptionalText, unionid);
  FIELD(OptionalText, nickname);
  FIELD(int, sex);
  FIELD(OptionalText, language);
  FIELD(OptionalText, city);
  FIELD(OptionalText, province);
  FIELD(OptionalText, headimgurl);
};

}  // namespace tumblo
