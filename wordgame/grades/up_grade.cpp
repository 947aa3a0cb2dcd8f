/*
 * Runs the grade screen, from the choice of gender to the progress towards the next grade.
 * RefreshProcess is the centre: it requests the grade list when there is none, sends a player of
 * unknown gender to the choice, and otherwise draws the player's standing. The answers to both
 * requests come back into it through SetIdentitysData, so it may run several times for one
 * opening. UpToNextLevel clears the screen for the celebration, during which RefreshProcess does
 * nothing, and UpComplete brings the normal view back.
 */
#include "wordgame/grades/up_grade.h"

#include "engine/graphics/text.h"
#include "framework/core/saturate.h"
#include "framework/pictures/async_image_download.h"
#include "online/events/log_event_manager.h"
#include "protocol/profile.h"
#include "wordgame/common/notch.h"
#include "wordgame/common/progress_share.h"
#include "wordgame/common/routes.h"
#include "wordgame/common/tip.h"
#include "wordgame/grades/grade_look.h"
#include "wordgame/packs/theme.h"
#include "wordgame/play/main_game.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/settings/setting.h"
#include "wordgame/win/win_show.h"

namespace tumblo {
namespace {

void LogTap(const char* event, OptionalText name = {}) {
  LogEventManager::Instance().UIActionEvent(event, std::move(name));
}

}  // namespace

void UpGrade::OnCreate() {
  layer = Layer::ChessUILayer;
  bubble_.Init(Child("saywords"));
  gradeUpView.Init(Child("GradeView"));
  UpSuccess.InitPrefab(Child("UpSuccess"));
  UpSuccess.UpCpmplete = {this, &UpGrade::UpComplete};

  OnClick("Top/close", {this, &UpGrade::HideGradeUI});
  OnClick("Top/setting", {this, &UpGrade::OpenSetting});
  OnClick("Top/moretheme", {this, &UpGrade::OpenTheme});
  OnClick("Buttom/levelbtn", {this, &UpGrade::GoStartGame});
  OnClick("gradeimg", {this, [this] {
                         LogTap(LogEventType::GenderView_Click_Grender);
                         bubble_.ShowSayWords();
                       }});
  OnClick("Buttom/gradleProBtn", {this, [this] {
                                    LogTap(LogEventType::GenderView_Click_SeeAllGenders);
                                    // RefreshProcess keeps this button hidden until the pictures
                                    // are preloaded, and that starts only once serverDatas is
                                    // filled, so the list exists when a tap arrives.
                                    gradeUpView.Show(serverDatas->identityList);
                                  }});
  OnClick("SelectGender/man", {this, [this] { DoSelectGender(true); }});
  OnClick("SelectGender/woman", {this, [this] { DoSelectGender(false); }});
  OnClick("SelectGender/closeview", {this, [this] {
                                       LogTap(LogEventType::GenderView_Click_SelectGenderClose);
                                       Child("SelectGender")->SetActive(false);
                                     }});

  PlayerInfoManager& player = PlayerInfoManager::Instance();
  SetLevelShow(player.GetGameCurrency(GameCurrencyType::Level));
  player.RegistChangeAction(GameCurrencyType::Level, {this, &UpGrade::SetLevelShow});
  MoveBelowNotch(Child("Top"));
}

void UpGrade::OnShow(bool shown) {
  if (!shown) Rotate(false);
}

void UpGrade::OnUpdate() {
  bubble_.SayWordsTimeDown();
  gradeUpView.DescribeTimeDown();
}

void UpGrade::RefreshProcess(bool checkCanUp) {
  if (ISUping()) return;
  UpSuccess.Hide();
  if (!serverDatas) {
    // The check for a waiting grade is carried along and made when the answer leads back here.
    GetServerIdentitysData(checkCanUp);
  } else if (checkCanUp) {
    PlayerInfoManager::Instance().CheckCanUpGrende();
  }
  if (WordZone::UserGender == IdentityGender::unkown) return ShowSelectGender();

  const UserIdentity identity = PlayerInfoManager::Instance().GetPlayer().identity.OrDefault();
  ShowGradePicture(identity.lgIcon);
  Child<Text>("gradeshow")->SetText(GradeTitle(identity));
  Child<Text>("nowshow")->SetText(fmt::format("{0}/{1}", identity.currentScore, identity.endScore));
  // The bar measures progress within the grade, not from zero: with a start of 100, an end of 200
  // and a score of 130, it gets 30 out of 100. Subtracting in 64 bits keeps extreme scores from
  // overflowing.
  Child<Image>("processnow")
      ->SetFillAmount(ProgressShare(Saturate(std::int64_t{identity.currentScore} - identity.startScore),
                                    Saturate(std::int64_t{identity.endScore} - identity.startScore)));
  Child("nowprocess")->SetActive(true);
  Child("Buttom")->SetActive(true);
  Child("SelectGender")->SetActive(false);
  Child("gradleProBtn")->SetActive(preLoadOver);
  if (!serverDatas) return;

  const std::vector<OneGradeData>& grades = serverDatas->identityList;
  Child<Image>("gradeshowprocess")->SetFillAmount(ProgressShare(identity.level, static_cast<int>(grades.size())));
  // The pictures are preloaded once per screen object, however many refreshes follow.
  if (std::exchange(loadViewUrl, true)) return;
  std::vector<std::string> icons;
  for (const OneGradeData& grade : grades) icons.push_back(GradeIcon(grade));
  PreLoadViewImg(std::move(icons));
}

void UpGrade::GetServerIdentitysData(bool checkUpdata) {
  // One request at a time; the flag passed by the call that sent it is the one that counts.
  if (std::exchange(identityMsging, true)) return;
  const auto answered = [this, checkUpdata](const Outcome<IdentitysData>& outcome) {
    identityMsging = false;
    if (!outcome.Ok()) return;
    // The player record goes first, because SetIdentitysData ends in a redraw that reads it.
    if (outcome.data.userBaseInfo) PlayerInfoManager::Instance().RefreshPlayer(*outcome.data.userBaseInfo);
    SetIdentitysData(outcome.data, checkUpdata);
  };
  Request<IdentitysData>("/account/identity").Send({this, answered});
}

void UpGrade::SetIdentitysData(const IdentitysData& data, bool checkCanUp) {
  // The list is not kept while the gender is unknown, so EditGenderCall will ask for it again.
  if (WordZone::UserGender == IdentityGender::unkown) return;
  Rotate(false);
  serverDatas = data;
  RefreshProcess(checkCanUp);
}

// The pointer leads into serverDatas and holds only until SetIdentitysData replaces the list. It
// is null when there is no list or no grade of that level.
const OneGradeData* UpGrade::GetTheGradeData(int level) const {
  if (!serverDatas) return nullptr;
  const auto found = std::ranges::find(serverDatas->identityList, level, &OneGradeData::level);
  return found == serverDatas->identityList.end() ? nullptr : &*found;
}

// With grades 4 and 5 in the list, a player at 4 sees both names with an arrow between; at the
// last grade, just its own. Until the list has arrived, the name in the player's record stands in.
std::string UpGrade::GradeTitle(const UserIdentity& identity) const {
  const OneGradeData* current = GetTheGradeData(identity.level);
  if (!current) return identity.name;
  // A grade numbered at the very top has none above it.
  const OneGradeData* next = identity.level < INT32_MAX ? GetTheGradeData(identity.level + 1) : nullptr;
  return next ? fmt::format("{0} → {1}", GradeName(*current), GradeName(*next)) : GradeName(*current);
}

void UpGrade::ShowGradePicture(const std::string& url) {
  AsyncImageDownload& pictures = AsyncImageDownload::Instance();
  const Ref<Image> gradeimg = Child<Image>("gradeimg");
  // A picture that still has to be fetched is hidden meanwhile, so the former grade's does not
  // show beside the new title.
  if (!pictures.LocalHasUrl(url)) gradeimg->Object().SetActive(false);
  pictures.SetAsyncHeadImage(url, gradeimg, {gradeimg, [gradeimg] {
                                               gradeimg->SetNativeSize();
                                               gradeimg->Object().SetActive(true);
                                             }});
}

// Loads one picture after another: each callback calls this again with the remaining ones. For
// three pictures it runs four times, and the last call, with an empty list, reveals the button to
// all grades. preLoadOver then keeps it visible through later refreshes.
void UpGrade::PreLoadViewImg(std::vector<std::string> urls) {
  if (urls.empty()) {
    preLoadOver = true;
    return Child("gradleProBtn")->SetActive(true);
  }
  const std::vector rest(urls.begin() + 1, urls.end());
  AsyncImageDownload::Instance().SetAsyncHeadImage(urls.front(), {}, {this, [this, rest] { PreLoadViewImg(rest); }});
}

void UpGrade::SetLevelShow(int passed) { Child<Text>("levelshow")->SetText(fmt::format("LEVEL {0}", passed + 1)); }

void UpGrade::NoDataUI() {
  // The bubble stays paused until UpComplete or HideGradeUI resets it.
  bubble_.NotShowSayWords();
  gradeUpView.Hide();
  Child("Buttom")->SetActive(false);
  Child("nowprocess")->SetActive(false);
}

void UpGrade::UpToNextLevel() {
  NoDataUI();
  Child("SelectGender")->SetActive(false);
  Child("gradeimg")->SetActive(true);
  UpSuccess.ShowUpSuccess();
}

void UpGrade::UpComplete() {
  RefreshProcess(true);
  bubble_.ResetSayWords();
}

void UpGrade::ShowSelectGender() {
  Child("SelectGender")->SetActive(true);
  Child("gradeimg")->SetActive(false);
  NoDataUI();
}

void UpGrade::DoSelectGender(bool man) {
  // No new choice is taken while an earlier one is on its way to the server.
  if (EditMsging) return;
  const char* gender = man ? "male" : "female";
  LogTap(LogEventType::GenderView_Click_SelectGender, gender);
  Child("mantrue")->SetActive(man);
  Child("womantrue")->SetActive(!man);
  const auto answered = [this, gender](bool sure) {
    if (sure) SendGender(gender);
  };
  Tip::getInstance()->SetMsg("Are you sure you choose this gender?", {this, answered}, false);
}

void UpGrade::SendGender(const char* gender) {
  Rotate(true);
  LogEventManager::Instance().AddSelectGender(gender);
  EditMsging = true;
  Request<PlayerInfo>("/account/modify", EditProfileBody{.gender = gender}).Send({this, &UpGrade::EditGenderCall});
  Child("SelectGender")->SetActive(false);
}

void UpGrade::EditGenderCall(const Outcome<PlayerInfo>& outcome) {
  EditMsging = false;
  if (!outcome.Ok()) return;
  PlayerInfoManager::Instance().RefreshPlayer(outcome.data);
  // A list already held needs just a redraw with the names for this gender; otherwise it is
  // requested now.
  serverDatas ? SetIdentitysData(*serverDatas, true) : GetServerIdentitysData(true);
}

void UpGrade::GoStartGame() {
  const int level = WordZone::PassLevel + 1;
  LogTap(LogEventType::GenderView_Click_GoGame, std::to_string(level));
  StartLevel(level, this);
}

void UpGrade::HideGradeUI() {
  LogTap(LogEventType::GenderView_Click_Close);
  bubble_.ResetSayWords();
  // Home comes back only if neither the win screen nor a game is still showing.
  if (!IsScreenShowing<WinShow>() && !IsScreenShowing<MainGame>()) ReturnHome();
  HideScreen<UpGrade>();
}

void UpGrade::OpenSetting() {
  LogTap(LogEventType::GenderView_Click_Setting);
  ShowScreen<Setting>()->OpenSetting(Setting::From::Grades);
}

void UpGrade::OpenTheme() {
  LogTap(LogEventType::GenderView_Click_More);
  ShowScreen<Theme>()->SetData(Theme::From::Grades);
  HideScreen<UpGrade>();
}

}  // namespace tumblo
