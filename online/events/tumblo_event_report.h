// The reporter of the ball-drop game and of the services.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "online/events/event_reporter.h"
#include "online/events/tumblo_event_type.h"

namespace tumblo {

// A new event needs a constant in TumbloEventType and a method here that makes the Report call.
// One that goes to the attribution service under a token also needs an entry in the settings'
// event_tokens, keyed by the constant's text.
class TumbloEventReport : public Singleton<TumbloEventReport>, public EventReporter {
 public:
  TumbloEventReport() : EventReporter("Dovrin", 10) {}

  // The attribution service's token for an event; the name itself when it has none.
  static std::string ChangeAttribution_Code(std::string_view eventType);

  void AddOpenAppEvent();
  void btnClikPush();
  void btnClickRefresh();
  void AddPushEvent(std::string_view title, std::string_view body);
  void AddAttributionEvent(std::string_view data);
  void AddPaySuccess(std::string_view skuId, std::string_view purchaeReceipt);

  // The group is told here only, so matching a later AdsLoadSuccess to its group goes by the
  // placement id.
  void AddAdsLoadInfo(std::string_view adsGroup, std::string_view adsId);
  void AdsLoadSuccess(std::string_view placement_id);
  void SeeAdsEvent(std::string_view eventType, std::string_view adsId);
  void AddAdsAddBallsSuccess(std::string_view adsId);
  void AddAdsAddBallsFailed();
  void AddAdsUseToolsSuccess(std::string_view toolType, std::string_view adsId);
  void AddAdsUseToolsFailed(std::string_view toolType);

  void AddSlotsGameEvent(int slotsResult);
  void Slots_ShowUI();
  void AddDoExchangeEvent(std::string_view exchangeName);
  void AddDoCashOutEvent(std::string_view cashName);

 private:
  // Private, so code outside reports through the methods above; the base class reaches it by
  // virtual dispatch.
  void Forward(const std::string& eventType, const std::string& value) override;
};

}  // namespace tumblo
