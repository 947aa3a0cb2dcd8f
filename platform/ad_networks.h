// The rewarded-video SDKs of the five ad networks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/answer.h"
#include "platform/provided.h"

namespace tumblo {

// Each names its placement; a failure adds the SDK's error text. A reward comes before the closing.
struct RewardedVideoEvents {
  Answer<std::string> loaded;
  Answer<std::string, std::string> load_failed;
  Answer<std::string> rewarded;
  Answer<std::string, std::string> show_failed;
  Answer<std::string> closed;
};

// One video of a network that hands them out as objects. It is loaded once and shown once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

class FacebookNetwork : public Provided<FacebookNetwork> {
 public:
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& placement, RewardedVideoEvents events) = 0;
  // It pays no reward. Once shown, it stays in the middle of the screen for as long as the object exists.
  virtual std::unique_ptr<RewardedAd> CreateBanner(const std::string& placement, int height,
                                                   RewardedVideoEvents events) = 0;
};

class AdmobNetwork : public Provided<AdmobNetwork> {
 public:
  // Answers whatever the outcome.
  virtual void Initialize(Answer<> done) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& ad_unit, RewardedVideoEvents events) = 0;
};

class MopubNetwork : public Provided<MopubNetwork> {
 public:
  // Answers with the ad unit that it was started with.
  virtual void Initialize(const std::string& ad_unit, Answer<std::string> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Subscribe(RewardedVideoEvents events) = 0;
  virtual void PreparePlugins(const std::vector<std::string>& ad_units) = 0;
  virtual void Load(const std::string& ad_unit) = 0;
  virtual bool IsReady(const std::string& ad_unit) const = 0;
  virtual void Show(const std::string& ad_unit) = 0;
};

class AppLovinNetwork : public Provided<AppLovinNetwork> {
 public:
  // Its notifications are texts that contain these words, and name no zone.
  static constexpr char kLoaded[] = "LOADEDREWARDED";
  static constexpr char kLoadFailed[] = "LOADREWARDEDFAILED";
  static constexpr char kRewarded[] = "REWARDAPPROVEDINFO";

  virtual void Initialize(const std::string& sdk_key) = 0;
  virtual void SetListener(Answer<std::string> notified) = 0;
  virtual void SetUserName(const std::string& name) = 0;
  virtual void Load(const std::string& zone) = 0;
  virtual bool IsReady(const std::string& zone) const = 0;
  virtual void Show(const std::string& zone) = 0;
};

// Used in its demand-only mode, in which the app names each instance that it wants.
class IronSourceNetwork : public Provided<IronSourceNetwork> {
 public:
  virtual void Initialize(const std::string& app_key) = 0;
  virtual void Subscribe(RewardedVideoEvents events) = 0;
  virtual void Load(const std::string& instance) = 0;
  // Of any instance.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void Show(const std::string& instance) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace tumblo
