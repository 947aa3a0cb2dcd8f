// The server's switches and tuning for both games.
#pragma once

#include "protocol/record.h"

namespace tumblo {

struct PushNotification {
  RECORD;
  FIELD(OptionalText, image);
  FIELD(OptionalText, action);
  FIELD(OptionalText, title);
  FIELD(OptionalText, body);
  FIELD(OptionalText, slogan);
};

// Times are in milliseconds, unless the name ends in plain "Seconds".
struct AppConfig {
  RECORD;
  FIELD(std::int64_t, userWorthCheckMillionSeconds);
  FIELD(OptionalText, appReviewVersion);  // a higher one than the app's offers an update
  FIELD(OptionalText, shareTips);
  FIELD(OptionalText, appMinVersion);  // a higher one than the app's forces an update
  FIELD(OptionalText, inviteFriendsRewardMessage);
  FIELD(int, doubleOkDelayMillionSeconds);
  FIELD(OptionalText, inviteFriendsDialogMessage);
  FIELD(OptionalText, leaderboardTitle);
  FIELD(int, tokenStarThreshold);
  FIELD(int, cashStarThreshold);
  FIELD(int, starShowMinIntervalMillis);
  FIELD(OptionalText, appLink);
  FIELD(int, cashViewMin);
  FIELD(int, tokenViewMin);
  FIELD(bool, canRedeem);
  FIELD(bool, canBuyBall);
  FIELD(bool, canBuyProps);
  FIELD(bool, needReportCommonLog);
  FIELD(bool, canWatchAdsForBall);
  FIELD(bool, canWatchAdsForProps);
  FIELD(int, popUpsSkusInterval);
  FIELD(int, inviteFriendsMinIntervalMillionSeconds);
  FIELD(int, moreScratchCheckIntervalMillionSeconds);
  FIELD(int, specialRewordCheckIntervalMillionSeconds);
  FIELD(std::int64_t, logoTipsMinIntervalMillionSeconds);
  FIELD(int, specialRewordFetchIntervalMillionSeconds);
  FIELD(int, inviteFriendsDialogDelayMillionSeconds);
  FIELD(OptionalText, moreScratchTips);
  FIELD(OptionalText, leaderboardContent);
  FIELD(OptionalText, appUpdateTitle);
  FIELD(OptionalText, appUpdateMessage);
  FIELD(float, baseIntelligence);
  FIELD(std::int64_t, interstitialAdCheckMillionSeconds);
  FIELD(std::int64_t, starShowMinIntervalMillionSeconds);
  FIELD(std::int64_t, promoIntervalMillis);
  FIELD(int, againstLimitSeconds);
  FIELD(int, btnshinetimespace);
  FIELD(int, bomballerrors);
  FIELD(int, bombcontinueerrors);
  FIELD(int, bombstaytime);
  FIELD(int, bomblettertips);
  FIELD(int, rewardReportIntervalMillis);
  FIELD(std::vector<PushNotification>, notifications);
};

}  // namespace tumblo
