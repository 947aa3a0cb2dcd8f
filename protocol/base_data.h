// The start-of-game data: the reply of "/index/baseData".
#pragma once

#include "protocol/account.h"
#include "protocol/ads.h"
#include "protocol/app_config.h"
#include "protocol/ball_drop.h"
#include "protocol/check_in.h"
#include "protocol/commerce.h"
#include "protocol/levels.h"

namespace tumblo {

struct BaseData {
  RECORD;
  FIELD(Nullable<AllAdsConfig>, ads);
  FIELD(Nullable<WholeTheme>, categories);
  FIELD(Nullable<CheckInData>, checkInData);
  FIELD(Nullable<AppConfig>, conf);
  FIELD(std::vector<LevelInfo>, glevels);
  FIELD(Nullable<PassLevelWorth>, passKeyWorth);
  FIELD(Nullable<TumbloBaseData>, tumbloBaseData);
  FIELD(int, adTokenWorth);
  FIELD(bool, showFiveStars);
  FIELD(std::int64_t, timestamp);
  FIELD(OptionalText, today);
  FIELD(std::int64_t, todayLeftTime);
  FIELD(bool, showTablePlaque);
  FIELD(bool, showMiddleAds);
  FIELD(bool, showTopBannerAds);
  FIELD(bool, showButtomBannerAds);
  FIELD(bool, showPromo);
  FIELD(bool, bombAdsFirst);
  FIELD(std::vector<std::string>, themes);  // the board themes that the player owns
  FIELD(int, fruitCashWorth);
  FIELD(std::vector<GameGoldState>, themeWorthList);
  FIELD(std::vector<PurchasedProductData>, skuRewards);
  FIELD(bool, devVersion);
  FIELD(bool, vip);
  FIELD(OptionalText, vipEndDate);
  FIELD(OptionalText, vipSkuId);
  FIELD(Nullable<ProduceConfigurations>, skuData);
  FIELD(Nullable<ProductData>, dailyReward);
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using BaseDataBody = Reply<BaseData>;

}  // namespace tumblo
