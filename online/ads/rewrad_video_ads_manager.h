// The mediation: it keeps rewarded videos of the server's placements loaded ahead of need, and shows the first of them.
//
//   RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
//   ads.AdsShowSuccessCall = {this, &Offer::OnWatched};
//   if (!ads.ShowRewardAds()) ReportNoVideo();
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "online/ads/ads_status.h"
#include "online/ads/video_source.h"

namespace tumblo {

class RewradVideoAdsManager : public Singleton<RewradVideoAdsManager> {
 public:
  static RewradVideoAdsManager& GetInstance() { return Instance(); }

  // One slot for the whole app: whoever set it last hears of every reward, with the placement's id.
  Callback<const std::string&> AdsShowSuccessCall;
  // After every change of the counts: whether any video is loaded.
  Callback<bool> HASAds;
  // Whether LoadConfig got its list.
  Callback<bool> LoadConfigState;

  RewradVideoAdsManager();

  // Starts three of the networks; the other two are started by components of the first scene, which report here.
  void InitSDK();
  void AddAdmobCallBack();
  void AddMopubCallBack(const std::string& initAdsId);

  // Once in a run. Placements of unknown networks are ignored.
  void SetCofig(const std::vector<AdsConfig>& allConfig);
  // Takes a developers' list from the address in the settings instead.
  void LoadConfig();

  // Tops up every placement and waterfall whose turn has come.
  void LoadAds();
  // With no video to show it tells the player so, tops up and returns false. Of a video that fails or is closed
  // early, nothing is heard.
  bool ShowRewardAds();
  // For the sixth network, which has no SDK: the "mopub" one is asked whether it holds the placement's video.
  void StubAdsLoad(const AdsConfig& config);
  int GetAllLoadSuccessCount() const { return AllLoadSuccessCount; }

 private:
  void AddToGroup(const AdsConfig& config);
  void AdsCanParallel(AdsStatus& status);
  void AdsNotParallel(GroupAdsStatus& group);
  void StartLoad(AdsStatus& status);

  void OnLoaded(AdsStatus& status);
  void OnLoadFailed(AdsStatus& status);
  void AdsLoadFailedCheckParallel(AdsStatus& status);
  void ShowSuccessCall(AdsStatus& status);
  void RemoveVideo(AdsStatus& status);
  void SetAdsCountDic(AdsStatus& status, int change);

  AdsStatus* FindStatus(const std::string& id);
  GroupAdsStatus* FindGroup(const std::string& name);
  // Null for a parallel placement.
  GroupAdsStatus* GroupOf(const AdsStatus& status);
  VideoSource& SourceOf(const AdsStatus& status) { return *AllPlatform.at(status.adsConfig.platform); }

  std::map<std::string, std::unique_ptr<VideoSource>> AllPlatform;
  // In the order of the server's list.
  std::deque<AdsStatus> Ads_Status_Dic;
  std::deque<GroupAdsStatus> Group_Status_Dic;
  std::vector<std::string> Can_Parallel_AdsId;
  int AllLoadSuccessCount = 0;
};

}  // namespace tumblo
