/*
 * Answers loads and shows as an ad network would. A successful load adds one video to its
 * placement's count; a show takes one away and plays it on the shared SampleVideo. The outcome
 * goes to the events passed in with the call, which belong either to a single ad object or to the
 * network's one listener.
 */
#include "platform/desktop/sample_networks.h"

#include <fmt/format.h>

#include "platform/desktop/overlay.h"

namespace tumblo {
namespace {

// Loads as a video does, and shows as a plate.
class SampleBanner final : public RewardedAd {
 public:
  SampleBanner(std::unique_ptr<RewardedAd> loader, int height) : loader_(std::move(loader)), height_(height) {}
  // The plate is a node of its own and would stay on screen without this.
  ~SampleBanner() override {
    if (plate_) plate_->Destroy();
  }

  void Load() override { loader_->Load(); }
  bool IsReady() const override { return loader_->IsReady(); }
  void Show() override {
    // Showing again reuses the plate. The loader's Show is not called, so no video plays and the
    // loaded count stays as it is.
    if (!plate_) plate_ = ShowOverlay("sample_banner");
    plate_->SetHeight(static_cast<float>(height_));
  }

 private:
  std::unique_ptr<RewardedAd> loader_;
  int height_;
  Ref<Node> plate_;
};

}  // namespace

// Ties one placement and its events to the network, which must still exist when the ad is used.
// The counts lie with the network, so two ads for one placement share its loaded videos.
class SampleNetwork::Ad final : public RewardedAd {
 public:
  Ad(SampleNetwork& network, std::string placement, RewardedVideoEvents events)
      : network_(network), placement_(std::move(placement)), events_(std::move(events)) {}

  void Load() override { network_->LoadVideo(placement_, events_); }
  bool IsReady() const override { return network_->HasVideo(placement_); }
  void Show() override { network_->ShowVideo(placement_, events_); }

 private:
  Ref<SampleNetwork> network_;
  std::string placement_;
  RewardedVideoEvents events_;
};

void SampleNetwork::Start(std::function<void()> done) {
  Serve("Initialize", {}, [this, done = std::move(done)](bool ok) {
    // Set before done runs, since done may look at it, as MoPub's does; done also runs after a
    // failure.
    started_ = ok;
    done();
  });
}

void SampleNetwork::LoadVideo(const std::string& placement, const RewardedVideoEvents& events) {
  // The events are copied, so a load answers the listener it began with even if another has
  // subscribed since.
  Serve("Load", placement, [this, placement, events](bool ok) {
    if (!ok) return events.load_failed(placement, "No fill");
    ++ready_[placement];
    events.loaded(placement);
  });
}

void SampleNetwork::ShowVideo(const std::string& placement, const RewardedVideoEvents& events) {
  Record("Show", placement);
  // The script is asked for directly and not through Serve, because a show that plays is answered
  // after its video.
  const Behaviour behaviour = Scripted("Show", placement);
  const bool had_video = HasVideo(placement);
  // From 2 the count falls to 1 and the entry stays; from 1 it falls to 0 and the entry goes, as
  // HasVideo looks for the entry alone. The video is spent even if the show then fails.
  if (had_video && --ready_[placement] == 0) Expire(placement);
  if (!had_video || behaviour.fail || video_.IsPlaying()) {
    Respond(behaviour, [placement, events] { events.show_failed(placement, "The video cannot be played"); });
    return;
  }
  video_.Play(name_, {this, [this, behaviour, placement, events](bool watched) {
                        Respond(behaviour, [watched, placement, events] {
                          // The reward comes before the closing; a video that was not watched
                          // brings the closing alone.
                          if (watched) events.rewarded(placement);
                          events.closed(placement);
                        });
                      }});
}

std::unique_ptr<RewardedAd> SampleNetwork::CreateAd(const std::string& placement, RewardedVideoEvents events) {
  return std::make_unique<Ad>(*this, placement, std::move(events));
}

std::unique_ptr<RewardedAd> SampleFacebook::CreateBanner(const std::string& placement, int height,
                                                         RewardedVideoEvents events) {
  return std::make_unique<SampleBanner>(CreateAd(placement, std::move(events)), height);
}

void SampleMopub::Initialize(const std::string& ad_unit, Answer<std::string> done) {
  Start([this, ad_unit, done] {
    // A failed start stays silent here, and the caller can learn of it through IsInitialized.
    if (started_) done(ad_unit);
  });
}

void SampleMopub::PreparePlugins(const std::vector<std::string>& ad_units) {
  Record("PreparePlugins", fmt::format("{}", fmt::join(ad_units, ", ")));
}

void SampleAppLovin::SetListener(Answer<std::string> notified) {
  // The inner lambda takes whatever arguments an event brings and drops them, so one helper fits
  // events of different shapes and the listener hears just the text.
  const auto say = [notified](std::string text) { return [notified, text](const auto&...) { notified(text); }; };
  events_ = {.loaded = {this, say(kLoaded)},
             .load_failed = {this, say(kLoadFailed)},
             .rewarded = {this, say(std::string(kRewarded) + "|1|reward")},
             .closed = {this, say("CLOSED")}};
}

}  // namespace tumblo
