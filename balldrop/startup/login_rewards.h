// What the start-of-game data bring the player: purchases that have not been delivered yet, and the daily reward.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "protocol/commerce.h"

namespace tumblo {

class LoginRewards {
 public:
  // Today's VIP reward, from its grant until the welcome dialog takes it to show.
  static inline std::optional<ProduceReward> vipLoginRewardData;

  // Confirms and grants each purchase; a subscription pays once a day, and no order is given twice on this device.
  // A ball skin is only noted as owned.
  static void HandlePurchaseData(const Nullable<ProduceConfigurations>& produceConfigurations,
                                 const std::vector<PurchasedProductData>& purchasedDatas);
  // Once in a server day, but not on the very first start.
  static void SetDailyReward(std::string_view dailyReward);

 private:
  enum class Source { Purchases, DailyReward };
  static void AddUserAssets(const ProduceReward& reward, Source source);
};

}  // namespace tumblo
