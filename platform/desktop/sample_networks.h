// The five ad networks on a desktop: one implementation, and for each network the few calls that are its own.
#pragma once

#include <map>
#include <string>

#include "platform/ad_networks.h"
#include "platform/desktop/sample_video.h"
#include "platform/desktop/stand_in.h"

namespace tumblo {

// "Initialize", "Load" and "Show" are recorded and can be scripted, the last two by placement as well.
class SampleNetwork : public StandIn, public Tracked {
 public:
  SampleNetwork(std::string name, SampleVideo& video) : name_(std::move(name)), video_(video) {}

  // The placement's loaded videos go stale without a word, as real ones do after an hour or so.
  void Expire(const std::string& placement) { ready_.erase(placement); }

 protected:
  // Runs done whether or not the start succeeded; started_ tells which. The default is for
  // networks whose Initialize has no answer to give.
  void Start(std::function<void()> done = [] {});
  // Loading a placement twice stores two videos, which can be shown one after the other.
  void LoadVideo(const std::string& placement, const RewardedVideoEvents& events);
  // Relies on ready_ holding no entry with a count of zero.
  bool HasVideo(const std::string& placement) const { return ready_.contains(placement); }
  bool HasAnyVideo() const { return !ready_.empty(); }
  // Ends in show_failed, or in closed with rewarded before it if the video was watched.
  void ShowVideo(const std::string& placement, const RewardedVideoEvents& events);
  // The ad carries its own events and leaves events_ alone.
  std::unique_ptr<RewardedAd> CreateAd(const std::string& placement, RewardedVideoEvents events);

  // The outcome of the latest start. Loads and shows do not depend on it.
  bool started_ = false;
  // For networks with one listener for all placements. It has to be set before a load or show,
  // which take it as it is at that moment.
  RewardedVideoEvents events_;

 private:
  class Ad;

  std::string name_;
  // DesktopPlatform gives its five networks the same one, so a show fails while another network's
  // video is playing. It must outlive the network.
  SampleVideo& video_;
  // Loaded videos by placement. An entry is erased with its last video, so being in the map means
  // being ready.
  std::map<std::string, int> ready_;
};

class SampleFacebook final : public FacebookNetwork, public SampleNetwork {
 public:
  explicit SampleFacebook(SampleVideo& video) : SampleNetwork("facebook", video) {}

  // Nobody is called back when the start is over; IsInitialized turns true if it succeeded.
  void Initialize() override { Start(); }
  bool IsInitialized() const override { return started_; }
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& placement, RewardedVideoEvents events) override {
    return CreateAd(placement, std::move(events));
  }
  std::unique_ptr<RewardedAd> CreateBanner(const std::string& placement, int height,
                                           RewardedVideoEvents events) override;
};

class SampleAdmob final : public AdmobNetwork, public SampleNetwork {
 public:
  explicit SampleAdmob(SampleVideo& video) : SampleNetwork("admob", video) {}

  // The answer comes after a failed start as well, and does not say which it was.
  void Initialize(Answer<> done) override { Start(done); }
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& ad_unit, RewardedVideoEvents events) override {
    return CreateAd(ad_unit, std::move(events));
  }
};

class SampleMopub final : public MopubNetwork, public SampleNetwork {
 public:
  explicit SampleMopub(SampleVideo& video) : SampleNetwork("mopub", video) {}

  void Initialize(const std::string& ad_unit, Answer<std::string> done) override;
  bool IsInitialized() const override { return started_; }
  void Subscribe(RewardedVideoEvents events) override { events_ = std::move(events); }
  void PreparePlugins(const std::vector<std::string>& ad_units) override;
  // An ad unit serves as the placement, so loads, readiness and shows must name the same one to
  // share a count.
  void Load(const std::string& ad_unit) override { LoadVideo(ad_unit, events_); }
  bool IsReady(const std::string& ad_unit) const override { return HasVideo(ad_unit); }
  void Show(const std::string& ad_unit) override { ShowVideo(ad_unit, events_); }
};

class SampleAppLovin final : public AppLovinNetwork, public SampleNetwork {
 public:
  explicit SampleAppLovin(SampleVideo& video) : SampleNetwork("applovin", video) {}

  // The key is neither checked nor recorded.
  void Initialize(const std::string& /*sdk_key*/) override { Start(); }
  // Turns events into texts by replacing events_, so it belongs before the first Load.
  void SetListener(Answer<std::string> notified) override;
  void SetUserName(const std::string& name) override { Record("SetUserName", name); }
  void Load(const std::string& zone) override { LoadVideo(zone, events_); }
  bool IsReady(const std::string& zone) const override { return HasVideo(zone); }
  void Show(const std::string& zone) override { ShowVideo(zone, events_); }
};

class SampleIronSource final : public IronSourceNetwork, public SampleNetwork {
 public:
  explicit SampleIronSource(SampleVideo& video) : SampleNetwork("ironsource", video) {}

  void Initialize(const std::string& /*app_key*/) override { Start(); }
  void Subscribe(RewardedVideoEvents events) override { events_ = std::move(events); }
  void Load(const std::string& instance) override { LoadVideo(instance, events_); }
  // The question names no instance: with a video loaded for "a" alone this is true, yet Show("b")
  // ends in show_failed.
  bool IsRewardedVideoAvailable() const override { return HasAnyVideo(); }
  void Show(const std::string& instance) override { ShowVideo(instance, events_); }
  // Takes note and nothing more; a video that is playing goes on.
  void SetPaused(bool paused) override { Record("SetPaused", paused ? "true" : "false"); }
};

}  // namespace tumblo
