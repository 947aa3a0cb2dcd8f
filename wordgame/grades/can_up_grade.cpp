/*
 * Offers the player a newly reached grade beside the old one and tells the server when the offer
 * is answered. UpData fills in both grades while the screen is hidden and lets the new grade's
 * picture bring it up. Closing just reports the answer, while accepting also leads to the UpGrade
 * screen and its celebration.
 */
#include "wordgame/grades/can_up_grade.h"

#include "engine/graphics/text.h"
#include "framework/pictures/async_image_download.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/routes.h"
#include "wordgame/grades/up_grade.h"
#include "wordgame/home/home.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/win/win_show.h"

namespace tumblo {
namespace {

void ToServer() {
  Request<PlayerInfo>("/account/upgradeIdentity").Send([](const Outcome<PlayerInfo>& outcome) {
    // The answer is the updated player record; a failed request leaves the held one as it was.
    if (outcome.Ok()) PlayerInfoManager::Instance().RefreshPlayer(outcome.data);
  });
}

}  // namespace

void CanUpGrade::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("Close", {this, &CanUpGrade::ClickClose});
  OnClick("Upbtn", {this, &CanUpGrade::ClickUp});
}

void CanUpGrade::UpData(const PlayerInfo& userData) {
  HideScreen<CanUpGrade>();
  ShowGrade("nowgrade", "nowname", *userData.obtainedIdentity);
  ShowGrade("tograde", "toname", *userData.identity, [] { ShowScreen<CanUpGrade>(); });
}

void CanUpGrade::ShowGrade(const char* picture, const char* name, const UserIdentity& grade, Action loaded) {
  Child<Text>(name)->SetText(grade.name);
  const Ref<Image> image = Child<Image>(picture);
  AsyncImageDownload::Instance().SetAsyncHeadImage(grade.lgIcon, image, {image, [image, loaded] {
                                                                           image->SetNativeSize();
                                                                           loaded();
                                                                         }});
}

void CanUpGrade::ClickClose() {
  ToServer();
  LogEventManager::Instance().UIActionEvent(LogEventType::CanUpGender_Click_Close);
  HideScreen<CanUpGrade>();
}

void CanUpGrade::ClickUp() {
  LogEventManager::Instance().UIActionEvent(LogEventType::CanUpGender_Click_UpGrende);
  if (const Ref<Home> home = FindScreen<Home>()) home->CanUpGradeTip(false);
  const Ref<UpGrade> grades = ShowScreen<UpGrade>();
  // The order matters: RefreshProcess hides the celebration group and returns early while one is
  // running, so it has to come before UpToNextLevel. Passing false skips the check for a waiting
  // grade, which this tap is just settling.
  grades->RefreshProcess(false);
  grades->UpToNextLevel();
  HideScreen<CanUpGrade>();
  LeaveHome();
  HideScreen<WinShow>();
  ToServer();
}

}  // namespace tumblo
