// The base of a wrapper that is made for one load of one ad.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tumblo {

enum class AdsPlatform { Mopub, Facebook, Admob, AppLovin, IronSource, StubAds, FacebookBanner, NONE };

class AdSDK : public Tracked {
 public:
  // A listener may destroy the wrapper.
  Callback<AdsPlatform, std::string, AdSDK&> LoadSuccess;
  Callback<AdsPlatform, std::string, std::string, AdSDK&> LoadFailed;  // the placement and the error
  Callback<AdsPlatform, std::string, AdSDK&> ShowSuccess;
  Callback<AdsPlatform, std::string, AdSDK&> ShowFailed;  // the placement and the error, in one text
  Callback<AdSDK&> Closed;

  virtual bool IsAvailable() const { return true; }
  virtual AdsPlatform GetPlatform() const { return platform; }
  virtual void LoadAds(const std::string& /*adUnitId*/) {}
  virtual void ShowAds(const std::string& /*adUnitId*/) {}
  virtual void Dispose() {}

 protected:
  AdsPlatform platform = AdsPlatform::NONE;
};

}  // namespace tumblo
