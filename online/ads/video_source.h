// The five ad networks as the mediation sees them: each loads and shows by placement, and reports in the same words.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/ads/ad_sdk.h"

namespace tumblo {

// Each names its placement.
struct VideoResults {
  Callback<const std::string&> loaded;
  // The network called it loaded, yet has no video.
  Callback<const std::string&> loaded_nothing;
  Callback<const std::string&> load_failed;
  Callback<const std::string&> rewarded;
  // One more of the videos that were counted as loaded is not there.
  Callback<const std::string&> lost;
};

class VideoSource : public Tracked {
 public:
  explicit VideoSource(VideoResults results) : results_(std::move(results)) {}

  // Makes the network take part.
  virtual void Start() = 0;
  // A network that is not ready is not asked, and so never answers.
  virtual void Load(const std::string& id) = 0;
  // False when there is no video to ask for.
  virtual bool Show(const std::string& id) = 0;

 protected:
  void ReportLoad(const std::string& id, bool available) const {
    (available ? results_.loaded : results_.loaded_nothing)(id);
  }

  VideoResults results_;
};

class MopubSource final : public VideoSource {
 public:
  using VideoSource::VideoSource;

  void Start() override;
  void Load(const std::string& id) override;
  bool Show(const std::string& id) override;

  void OnAdsLoadSuccess(const std::string& id);
};

class AppLovinSource final : public VideoSource {
 public:
  using VideoSource::VideoSource;

  void Start() override;
  void Load(const std::string& id) override;
  bool Show(const std::string& id) override;

 private:
  void OnAppLovinAdsLoadSuccess(const std::string& id);
};

class IronSourceSource final : public VideoSource {
 public:
  using VideoSource::VideoSource;

  void Start() override;
  void Load(const std::string& id) override;
  bool Show(const std::string& id) override;

 private:
  bool IronSource_Init = false;
};

// A network with one wrapper for each video, which it owns from the load until the video is done with.
class WrapperSource : public VideoSource {
 public:
  using VideoSource::VideoSource;

  void Load(const std::string& id) final;
  bool Show(const std::string& id) final;

 private:
  // Nothing while the network is not ready.
  virtual std::unique_ptr<AdSDK> MakeWrapper() const = 0;

  void OnAdsLoadSuccess(AdsPlatform platform, std::string id, AdSDK& wrapper);
  void OnAdsLoadFailed(AdsPlatform platform, std::string id, std::string error, AdSDK& wrapper);
  void OnAdsShowSuccess(AdsPlatform platform, std::string id, AdSDK& wrapper);
  void OnAdsShowFailed(AdsPlatform platform, std::string text, AdSDK& wrapper);
  void AdsLoaderDispose(AdSDK& wrapper);

  std::vector<std::unique_ptr<AdSDK>> wrappers_;
  // The loaded ones by placement, oldest first.
  std::map<std::string, std::deque<Ref<AdSDK>>> Ads_Loaders;
};

class FacebookSource final : public WrapperSource {
 public:
  using WrapperSource::WrapperSource;

  void Start() override;

 private:
  std::unique_ptr<AdSDK> MakeWrapper() const override;
};

class AdmobSource final : public WrapperSource {
 public:
  using WrapperSource::WrapperSource;

  void Start() override { ADMOB_Init = true; }

 private:
  std::unique_ptr<AdSDK> MakeWrapper() const override;

  bool ADMOB_Init = false;
};

}  // namespace tumblo
