/*
 * Keeps the books on every placement and decides which network to ask next. LoadAds starts loads
 * through the sources in AllPlatform; their answers come back by placement id to the handlers
 * wired in the constructor, which adjust the counts and move waterfalls on. Parallel placements
 * load independently, while a group asks one placement at a time. ShowRewardAds takes videos off
 * the counts in list order. The placements must be set before loading, and a network takes part
 * only after its Start.
 */
#include "online/ads/rewrad_video_ads_manager.h"

#include "framework/config/game_config.h"
#include "framework/config/shared_config.h"
#include "framework/text/lanuage.h"
#include "online/analytics/attribution_event_report.h"
#include "online/events/tumblo_event_report.h"
#include "online/http/http_client.h"
#include "online/online_game.h"
#include "platform/ad_networks.h"

namespace tumblo {
namespace {

constexpr char kMopub[] = "mopub";
constexpr char kFacebook[] = "facebook";
constexpr char kAdmob[] = "admob";
constexpr char kAppLovin[] = "applovin";
constexpr char kIronSource[] = "ironsource";

}  // namespace

RewradVideoAdsManager::RewradVideoAdsManager() {
  using Self = RewradVideoAdsManager;
  // Wraps a member handler as a callback that takes an id. The status is looked up anew for each
  // answer, and an id that is not in the list is logged and dropped.
  const auto for_placement = [this](void (Self::*handler)(AdsStatus&)) -> Callback<const std::string&> {
    return {this, [this, handler](const std::string& id) {
              AdsStatus* status = FindStatus(id);
              if (!status) return Log::Warning("An ad network answered for the unknown placement \"{}\"", id);
              (this->*handler)(*status);
            }};
  };
  // An answer of "loaded" without a video moves the waterfall on like a failure, but skips
  // OnLoadFailed and so does not start the error wait.
  const VideoResults results{.loaded = for_placement(&Self::OnLoaded),
                             .loaded_nothing = for_placement(&Self::AdsLoadFailedCheckParallel),
                             .load_failed = for_placement(&Self::OnLoadFailed),
                             .rewarded = for_placement(&Self::ShowSuccessCall),
                             .lost = for_placement(&Self::RemoveVideo)};
  // The keys are matched against the platform text of the server's list, so a changed key would
  // make SetCofig ignore that network's placements.
  AllPlatform[kMopub] = std::make_unique<MopubSource>(results);
  AllPlatform[kFacebook] = std::make_unique<FacebookSource>(results);
  AllPlatform[kAdmob] = std::make_unique<AdmobSource>(results);
  AllPlatform[kAppLovin] = std::make_unique<AppLovinSource>(results);
  AllPlatform[kIronSource] = std::make_unique<IronSourceSource>(results);
}

void RewradVideoAdsManager::InitSDK() {
  for (const char* network : {kFacebook, kAppLovin, kIronSource}) AllPlatform.at(network)->Start();
}

void RewradVideoAdsManager::AddAdmobCallBack() { AllPlatform.at(kAdmob)->Start(); }

void RewradVideoAdsManager::AddMopubCallBack(const std::string&) { AllPlatform.at(kMopub)->Start(); }

// --- The placements

void RewradVideoAdsManager::SetCofig(const std::vector<AdsConfig>& allConfig) {
  Can_Parallel_AdsId.clear();
  std::vector<std::string> mopub_units;
  for (AdsConfig config : allConfig) {
    // Later lookups in AllPlatform use at(), which throws for a missing key; this check keeps such
    // placements out of the list.
    if (!AllPlatform.contains(config.platform)) continue;
    if (config.platform == kMopub) mopub_units.push_back(config.placement_id);
    if (config.adGroup.IsEmpty()) config.adGroup = "all";

    // A placement named again takes its new terms and keeps its videos: a fresh status would forget them while the
    // total still counts them, so they would never be shown and the total would hold back every later load.
    AdsStatus* known = FindStatus(config.placement_id);
    (known ? *known : Ads_Status_Dic.emplace_back()).adsConfig = config;
    if (config.ads_parallel) {
      Can_Parallel_AdsId.push_back(config.placement_id);
    } else {
      AddToGroup(config);
    }
  }
  if (!mopub_units.empty()) MopubNetwork::Instance().PreparePlugins(mopub_units);
}

void RewradVideoAdsManager::AddToGroup(const AdsConfig& config) {
  GroupAdsStatus* group = FindGroup(config.adGroup);
  // Adding at the end of a deque leaves references to its other elements valid, which the handlers
  // count on when they hold a group or status.
  if (!group) group = &Group_Status_Dic.emplace_back(GroupAdsStatus{.name = config.adGroup});
  group->groupAds.push_back(config.placement_id);
}

void RewradVideoAdsManager::LoadConfig() {
  // A failed request and a text that does not parse both give an empty list: the listener hears
  // false and the placements stay as they were. On success it hears true before they are set.
  const auto apply = [this](bool success, const std::string& text) {
    const std::optional<AllAdsConfig> list = success ? FromJson<AllAdsConfig>(text) : std::nullopt;
    LoadConfigState(list.has_value());
    if (list) SetCofig(list->all);
  };
  HTTPClient::Instance()->Get(GameConfig::settings.ads.test_list_url, {this, apply}, false);
}

AdsStatus* RewradVideoAdsManager::FindStatus(const std::string& id) {
  const auto found = std::ranges::find(Ads_Status_Dic, id, &AdsStatus::Id);
  return found == Ads_Status_Dic.end() ? nullptr : &*found;
}

GroupAdsStatus* RewradVideoAdsManager::FindGroup(const std::string& name) {
  const auto found = std::ranges::find(Group_Status_Dic, name, &GroupAdsStatus::name);
  return found == Group_Status_Dic.end() ? nullptr : &*found;
}

GroupAdsStatus* RewradVideoAdsManager::GroupOf(const AdsStatus& status) {
  return status.adsConfig.ads_parallel ? nullptr : FindGroup(status.adsConfig.adGroup);
}

// --- Loading

void RewradVideoAdsManager::LoadAds() {
  for (const std::string& id : Can_Parallel_AdsId) AdsCanParallel(*FindStatus(id));
  for (GroupAdsStatus& group : Group_Status_Dic) AdsNotParallel(group);
}

// The limit compares with the videos of all placements together: with ahead_cache_enough at 2, two
// videos loaded anywhere hold this placement back.
void RewradVideoAdsManager::AdsCanParallel(AdsStatus& status) {
  if (AllLoadSuccessCount < status.adsConfig.ahead_cache_enough && status.MayLoad()) StartLoad(status);
}

// Tries one placement of the waterfall. The limit counts placements of this group that hold a
// video, not the videos themselves. The index moves on even when MayLoad refuses, so a placement
// in its waiting time cannot block those below it.
void RewradVideoAdsManager::AdsNotParallel(GroupAdsStatus& group) {
  if (group.IsWaiting()) return;
  AdsStatus& status = *FindStatus(group.groupAds[group.GroupLoadIndex]);
  if (group.GetAllSuccessAdsCountNow() >= status.adsConfig.ahead_cache_enough) return;
  if (status.MayLoad()) StartLoad(status);
  group.RefreshLoadIndex();
}

void RewradVideoAdsManager::StartLoad(AdsStatus& status) {
  // The group is marked before the network is asked, so an answer that comes during the call finds
  // it waiting. If no answer ever comes, the wait ends by itself after Group_OUTTIME_SECOND.
  if (GroupAdsStatus* group = GroupOf(status)) {
    group->LOADING = true;
    group->LoadTime.Stamp();
  }
  status.LoadTime.Stamp();
  SourceOf(status).Load(status.Id());
  if (SharedConfig::CAN_SOME_EVENTS_REPORT) {
    TumbloEventReport::Instance().AddAdsLoadInfo(status.adsConfig.adGroup, status.Id());
  }
}

void RewradVideoAdsManager::StubAdsLoad(const AdsConfig& config) {
  // The cast holds because the constructor stores a MopubSource under this key. The result takes
  // the same way as a real load, so a ready video is counted.
  static_cast<MopubSource&>(*AllPlatform.at(kMopub)).OnAdsLoadSuccess(config.placement_id);
}

void RewradVideoAdsManager::OnLoaded(AdsStatus& status) {
  if (GroupAdsStatus* group = GroupOf(status)) {
    // A set, so two videos of one placement count once for the group but twice in
    // LoadSuccessCount.
    group->AddAdToSuccessAds(status.Id());
    group->ResetGroupLoad();  // the top of the list pays best
  }
  SetAdsCountDic(status, +1);
  TumbloEventReport::Instance().AdsLoadSuccess(status.Id());
}

void RewradVideoAdsManager::OnLoadFailed(AdsStatus& status) {
  // Stamped before the waterfall moves on, so MayLoad already sees the error wait of this
  // placement.
  status.LoadErrorTime.Stamp();
  AdsLoadFailedCheckParallel(status);
}

void RewradVideoAdsManager::AdsLoadFailedCheckParallel(AdsStatus& status) {
  GroupAdsStatus* group = GroupOf(status);
  if (!group) return;
  // Must be cleared first, or AdsNotParallel would return at once as still waiting. The index
  // already points to the next placement: of three, when the first fails it is 1 and the second is
  // tried; when that fails it is 2, the last, and the waterfall rests.
  group->LOADING = false;
  // The last placement waits for the next top-up, so a waterfall that fails throughout comes to rest.
  if (!group->IsLoadIndexMax()) AdsNotParallel(*group);
}

// --- Showing

bool RewradVideoAdsManager::ShowRewardAds() {
  for (AdsStatus& status : Ads_Status_Dic) {
    if (status.LoadSuccessCount == 0) continue;
    // The video is taken off the count before Show, whether or not the network then has it. A
    // placement that counted 2 but has nothing to show drops to 1, and the loop goes on to the
    // next placement.
    RemoveVideo(status);
    if (!SourceOf(status).Show(status.Id())) continue;
    // RemoveVideo keeps a placement in the group's set while it has further videos; after a show
    // it leaves in any case, which gives the waterfall room to load again.
    if (GroupAdsStatus* group = GroupOf(status)) group->RemoveAdFromSuccessAds(status.Id());
    return true;
  }
  OnlineGame::Current().ShowToast(Lanuage::getValue("Rewrad_TipNoAdvertising"));
  LoadAds();
  return false;
}

void RewradVideoAdsManager::ShowSuccessCall(AdsStatus& status) {
  // The reward is announced from here, not from the return value of ShowRewardAds, which only
  // tells that a show was started.
  AdsShowSuccessCall(status.Id());
  AttributionEventReport::GetInstance().AdsWatchEvent(status.Id(), status.adsConfig.ecpm);
}

void RewradVideoAdsManager::RemoveVideo(AdsStatus& status) {
  // A waterfall that still counted a placement with no video would think itself full for ever.
  GroupAdsStatus* group = GroupOf(status);
  // A count of 1 means that the last video goes, and 0 that none was left. At 0 the change is 0,
  // so the counts never turn negative, though HASAds is still told.
  if (group && status.LoadSuccessCount <= 1) group->RemoveAdFromSuccessAds(status.Id());
  SetAdsCountDic(status, status.LoadSuccessCount > 0 ? -1 : 0);
}

// The one place that changes the counts, which keeps the total equal to the sum over all
// placements. Both are updated before HASAds is called, so its listener sees the new total.
void RewradVideoAdsManager::SetAdsCountDic(AdsStatus& status, int change) {
  status.LoadSuccessCount += change;
  AllLoadSuccessCount += change;
  HASAds(AllLoadSuccessCount > 0);
}

}  // namespace tumblo
