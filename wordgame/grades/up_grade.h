// The grade screen. It asks once for the player's gender, and from then on shows the grade and the way to the next.
#pragma once

#include "framework/screens/ui_service.h"
#include "online/http/request.h"
#include "wordgame/grades/idle_bubble.h"
#include "wordgame/grades/up_grade_success.h"
#include "wordgame/grades/up_grade_view.h"

namespace tumblo {

class UpGrade : public UIService::UI {
 public:
  // Whoever opens the screen calls this. With `checkCanUp`, a grade that is waiting is offered.
  void RefreshProcess(bool checkCanUp);

  // The celebration of a new grade.
  void UpToNextLevel();
  bool ISUping() const { return UpSuccess.IsUpingNow(); }

 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void OnUpdate() override;

  void GetServerIdentitysData(bool checkUpdata);
  void SetIdentitysData(const IdentitysData& data, bool checkCanUp);
  const OneGradeData* GetTheGradeData(int level) const;
  std::string GradeTitle(const UserIdentity& identity) const;
  void ShowGradePicture(const std::string& url);
  void PreLoadViewImg(std::vector<std::string> urls);
  void SetLevelShow(int passed);
  void Rotate(bool rotate) { Child("loading")->SetActive(rotate); }
  void NoDataUI();
  void UpComplete();

  void ShowSelectGender();
  void DoSelectGender(bool man);
  void SendGender(const char* gender);
  void EditGenderCall(const Outcome<PlayerInfo>& outcome);

  void GoStartGame();
  void HideGradeUI();
  void OpenSetting();
  void OpenTheme();

  IdleBubble bubble_;
  UpGradeView gradeUpView;
  UpGradeSuccess UpSuccess;
  Nullable<IdentitysData> serverDatas;
  bool identityMsging = false;
  bool EditMsging = false;
  bool loadViewUrl = false;
  bool preLoadOver = false;
};

}  // namespace tumblo
