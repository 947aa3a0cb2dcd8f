/*
 * Adapts five ad networks to the same Start, Load and Show, and passes their answers to the
 * callbacks in results_. Mopub, AppLovin and IronSource are used through one shared object each,
 * while Facebook and Admob get a wrapper for each load, kept in wrappers_ until its video is done
 * with. Where a network can be asked, a reported load is checked before it counts. A load on a
 * network that is not ready is dropped without an answer.
 */
#include "online/ads/video_source.h"

#include "framework/core/looper.h"
#include "online/ads/applovin_video_ads.h"
#include "online/ads/rewarded_ad_wrapper.h"
#include "platform/ad_networks.h"

namespace tumblo {
namespace {

// Fits a listener that takes only the id to an event that also brings an error, which is logged
// here and goes no further. The new callback has no owner; the inner listener keeps its own.
Answer<std::string, std::string> WithoutError(Callback<const std::string&> listener) {
  return {kNoOwner, [listener](const std::string& id, const std::string& error) {
            Looper::Log("{}: {}", id, error);
            listener(id);
          }};
}

}  // namespace

// --- "mopub"

void MopubSource::Start() {
  MopubNetwork::Instance().Subscribe({.loaded = {this, &MopubSource::OnAdsLoadSuccess},
                                      .load_failed = WithoutError(results_.load_failed),
                                      .rewarded = results_.rewarded});
}

void MopubSource::Load(const std::string& id) {
  if (MopubNetwork::Instance().IsInitialized()) MopubNetwork::Instance().Load(id);
}

// Also called by the mediation for a placement without an SDK of its own, so the network is asked
// again whether the video is really there.
void MopubSource::OnAdsLoadSuccess(const std::string& id) { ReportLoad(id, MopubNetwork::Instance().IsReady(id)); }

bool MopubSource::Show(const std::string& id) {
  if (!MopubNetwork::Instance().IsReady(id)) return false;
  MopubNetwork::Instance().Show(id);
  return true;
}

// --- "applovin"

void AppLovinSource::Start() {
  // The component of the first scene must have awoken by now, since Instance() is set there.
  ApplovinVideoAds& wrapper = *ApplovinVideoAds::Instance();
  wrapper.InitSDK();
  wrapper.LoadSuccess.Add({this, &AppLovinSource::OnAppLovinAdsLoadSuccess});
  wrapper.LoadFailed.Add(results_.load_failed);
  wrapper.ShowSuccess.Add(results_.rewarded);
}

void AppLovinSource::Load(const std::string& id) { ApplovinVideoAds::Instance()->LoadAds(id); }

void AppLovinSource::OnAppLovinAdsLoadSuccess(const std::string& id) {
  ReportLoad(id, ApplovinVideoAds::Instance()->IsAvailable(id));
}

bool AppLovinSource::Show(const std::string& id) {
  // Checked here because ShowAds would report a missing video through ShowFailed, which this class
  // does not listen to.
  if (!ApplovinVideoAds::Instance()->IsAvailable(id)) return false;
  ApplovinVideoAds::Instance()->ShowAds(id);
  return true;
}

// --- "ironsource", which cannot be asked about a single instance

void IronSourceSource::Start() {
  IronSourceNetwork::Instance().Initialize(GameConfig::IRONSOURCE_ANDROID_KEY);
  // The loaded event goes straight to the mediation, without the check that the other networks
  // get.
  IronSourceNetwork::Instance().Subscribe({.loaded = results_.loaded,
                                           .load_failed = WithoutError(results_.load_failed),
                                           .rewarded = results_.rewarded,
                                           .show_failed = WithoutError(results_.lost)});
  IronSource_Init = true;
}

void IronSourceSource::Load(const std::string& id) {
  if (IronSource_Init) IronSourceNetwork::Instance().Load(id);
}

// Returns true without knowing whether there is a video. A failure comes later as show_failed and
// reaches the mediation as a lost video.
bool IronSourceSource::Show(const std::string& id) {
  IronSourceNetwork::Instance().Show(id);
  return true;
}

// --- "facebook" and "admob"

void WrapperSource::Load(const std::string& id) {
  std::unique_ptr<AdSDK> made = MakeWrapper();
  if (!made) return;
  // The vector holds pointers, so the reference stays valid when later loads make it grow.
  AdSDK& wrapper = *wrappers_.emplace_back(std::move(made));
  wrapper.LoadSuccess = {this, &WrapperSource::OnAdsLoadSuccess};
  wrapper.LoadFailed = {this, &WrapperSource::OnAdsLoadFailed};
  wrapper.ShowSuccess = {this, &WrapperSource::OnAdsShowSuccess};
  wrapper.ShowFailed = {this, &WrapperSource::OnAdsShowFailed};
  wrapper.Closed = {this, &WrapperSource::AdsLoaderDispose};
  // The callbacks are set by now, as the answer may come during this call. It may also destroy the
  // wrapper, so nothing here uses it afterwards.
  wrapper.LoadAds(id);
}

bool WrapperSource::Show(const std::string& id) {
  std::deque<Ref<AdSDK>>& loaded = Ads_Loaders[id];
  if (loaded.empty()) return false;
  const Ref<AdSDK> wrapper = loaded.front();
  // Taken from the queue before it is shown, so no wrapper is shown twice. One that is no longer
  // available is disposed of, and the next in the queue waits for another call.
  loaded.pop_front();
  if (wrapper && wrapper->IsAvailable()) {
    wrapper->ShowAds(id);
    return true;
  }
  if (wrapper) AdsLoaderDispose(*wrapper);
  return false;
}

void WrapperSource::OnAdsLoadSuccess(AdsPlatform, std::string id, AdSDK& wrapper) {
  const bool available = wrapper.IsAvailable();
  if (available) {
    Ads_Loaders[id].push_back(wrapper);
  } else {
    AdsLoaderDispose(wrapper);
  }
  ReportLoad(id, available);
}

// The id is a copy, so it can still be reported after the wrapper is gone. Disposing comes first,
// because the report may start the next load.
void WrapperSource::OnAdsLoadFailed(AdsPlatform, std::string id, std::string error, AdSDK& wrapper) {
  Looper::Log("{}: {}", id, error);
  AdsLoaderDispose(wrapper);
  results_.load_failed(id);
}

void WrapperSource::OnAdsShowSuccess(AdsPlatform, std::string id, AdSDK& wrapper) {
  AdsLoaderDispose(wrapper);
  results_.rewarded(id);
}

// The text is the placement and the error run together, not an id that the mediation could look
// up, so it is only logged.
void WrapperSource::OnAdsShowFailed(AdsPlatform, std::string text, AdSDK& wrapper) {
  Looper::Log("{}", text);
  AdsLoaderDispose(wrapper);
}

// Dispose silences the SDK's events, then the erase destroys the wrapper. The reference must not
// be used after this call.
void WrapperSource::AdsLoaderDispose(AdSDK& wrapper) {
  wrapper.Dispose();
  std::erase_if(wrappers_, [&wrapper](const auto& owned) { return owned.get() == &wrapper; });
}

void FacebookSource::Start() {
  if (!FacebookNetwork::Instance().IsInitialized()) FacebookNetwork::Instance().Initialize();
}

// Gives null until the network is initialized; Load then returns without keeping a wrapper.
std::unique_ptr<AdSDK> FacebookSource::MakeWrapper() const {
  return FacebookNetwork::Instance().IsInitialized() ? std::make_unique<FacebookVideoAds>() : nullptr;
}

std::unique_ptr<AdSDK> AdmobSource::MakeWrapper() const {
  return ADMOB_Init ? std::make_unique<AdmobVideoAds>() : nullptr;
}

}  // namespace tumblo
