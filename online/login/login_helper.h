// From the launcher to a full loading bar: the device login, and the start-of-game data handed to their owners.
#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "online/http/request.h"
#include "protocol/account.h"
#include "protocol/base_data.h"

namespace tumblo {

class LoginHelper : public Singleton<LoginHelper> {
 public:
  // The product type of a subscription.
  static constexpr char PRODUCT_TYPE_SUB[] = "cycle";

  // Start-of-game data have arrived.
  bool BASEDATA_SUCCEED = false;

  // Starts the loading bar.
  void Init();
  // Logs the device in, however many attempts that takes, and goes on to LoadConfig.
  void DoLogin();
  // Asks for the start-of-game data and applies them; a refusal leads to a fresh login.
  void LoadConfig();
  // The purchase service has finished starting, successfully or not.
  void IapInitComplete();

  // Makes that account the one of every later request and of the next start.
  static void AdoptAccount(const PlayerInfo& account);
  static void SetServerTime(std::int64_t timestamp, std::string_view today, std::int64_t todayLeftTime);
  // Tells the server that a purchase's rewards have arrived.
  static void PurchaseRewardReport(OptionalText skuId, OptionalText purchaseToken, OptionalText orderId);
  // Whether `appVersion` is not lower than `minVersion`.
  static bool AppVersionCanGame(std::string_view appVersion, std::string_view minVersion);
  static void SetUpdateTip(std::string_view updataMsg, std::string_view updataUrl, bool canClose);
  // Starts the keep-alive service.
  static void RefreshLivingPush();

 private:
  void OnLogin(const Outcome<PlayerInfo>& outcome);
  void LoadData();
  void OnBaseData(const Outcome<BaseData>& outcome);
  void Apply(const BaseData& data);
  void CheckGoGame();

  bool iapComplete = false;
  bool baseDataSetComplete = false;
};

}  // namespace tumblo
