/*
 * Drives rewarded videos straight through the network's SDK. MopubInitOK subscribes to the
 * notifications, and the handlers go through Note, which records for each ad unit whether a video
 * is ready and then tells the listener. MopubShowVideo picks from that record.
 */
#include "online/carried/ads/mopub_video_ads.h"

#include "framework/config/play_zone.h"
#include "platform/ad_networks.h"

namespace tumblo {

void MopubVideoAds::MopubInitOK() {
  using Words = const std::string&;
  const auto loaded = [this](Words id) {
    Note(id, true, OnRewardedVideoLoadSuccess, "RewardedVideo Loaded Success!!!");
  };
  const auto load_failed = [this](Words id, Words error) {
    Note(id, false, OnRewardedVideoLoadFailed, "RewardedVideo Loaded Failed!!!");
    on_debug_text("Loaded Error!!! :" + error);
  };
  const auto show_failed = [this](Words id, Words error) {
    Note(id, false, OnRewardedVideoPlayFailed, "RewardedVideo Play Failed!!!");
    on_debug_text("Play Error!!! :" + error);
  };
  const auto closed = [this](Words id) { Note(id, false, OnRewardedVideoClose, "RewardedVideo Closed!!!"); };
  MopubNetwork::Instance().Subscribe({.loaded = {this, loaded},
                                      .load_failed = {this, load_failed},
                                      .show_failed = {this, show_failed},
                                      .closed = {this, closed}});
  // Readiness recorded before this start is forgotten; a unit counts again after its next loaded
  // notification.
  LoadSuccessAds.clear();
}

void MopubVideoAds::MopubLoadVideo(const std::string& id) {
  MopubNetwork::Instance().Load(id);
  on_debug_text("Start Load Video : " + id);
}

void MopubVideoAds::MopubShowVideo() {
  // The map is sorted by id, so "a" is shown before "b" even if "b" loaded first. With nothing
  // loaded the call does nothing.
  for (auto& [id, loaded] : LoadSuccessAds) {
    // The mark is cleared before the video is shown, so one load allows one showing and a second
    // call moves on to the next unit.
    if (!std::exchange(loaded, false)) continue;
    MopubNetwork::Instance().Show(id);
    return on_debug_text("Show Video : " + id);
  }
}

// The state is written before the listener runs, so a listener that calls MopubShowVideo already
// finds the new video.
void MopubVideoAds::Note(const std::string& id, bool loaded, const Action& listener, const std::string& text) {
  LoadSuccessAds[id] = loaded;
  PlayZone::adsVideoLoaderOver = loaded;
  listener();
  on_debug_text(text);
}

}  // namespace tumblo
