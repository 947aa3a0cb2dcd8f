// The ad placements that the server chooses, and the reward for a watched video.
#pragma once

#include "protocol/rewards.h"

namespace tumblo {

struct AdsConfig {
  RECORD;
  FIELD(OptionalText, platform);  // the network's name
  FIELD(OptionalText, placement_id);
  FIELD(int, cache_count);
  FIELD(OptionalText, adGroup);  // empty means "all"
  FIELD(int, ahead_cache_enough);
  FIELD(int, request_interval_ms);
  FIELD(int, request_error_wait_ms);
  FIELD(OptionalText, remark);
  FIELD(bool, ads_parallel);  // loaded on its own, not through its group's waterfall
  FIELD(float, ecpm);         // dollars for a thousand views
};

struct AllAdsConfig {
  RECORD;
  FIELD(std::vector<AdsConfig>, all);
  FIELD(std::vector<AdsConfig>, interstitial);
  FIELD(std::vector<AdsConfig>, banner);
  FIELD(std::vector<AdsConfig>, offerWall);
  FIELD(std::vector<AdsConfig>, banne_max);
};

// "/reward/watchVideoReward"
struct AdsVideoRewardData {
  RECORD;
  FIELD(Nullable<MapReward>, reward);
};
using AdsVideoRewardBack = Reply<AdsVideoRewardData>;

}  // namespace tumblo
