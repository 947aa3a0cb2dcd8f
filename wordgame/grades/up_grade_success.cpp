/*
 * Plays the celebration of a new grade. Celebrate shows the group bare, starts the three fireworks
 * after one second and reveals the button three seconds later. Each firework loops by itself, its
 * flight's end starting the burst and the burst's end starting the next flight. ISUping stays true
 * until the button is tapped.
 */
#include "wordgame/grades/up_grade_success.h"

#include "engine/motion/animation.h"
#include "framework/sound/sound_manager.h"

namespace tumblo {

void DGFirework::InitPrefab(Ref<Node> object) {
  _this = object;
  moveObj = object->Child("Move");
  bombObj = object->Child("Bomb");
  object->Get<Animation>()->completed.Add({this, &DGFirework::MoveComplete});
  bombObj->Get<Animation>()->completed.Add({this, &DGFirework::BombOver});
}

void DGFirework::DoAnimation() {
  moveObj->SetActive(true);
  bombObj->SetActive(false);
  _this->Get<Animation>()->Restart();
  _this->SetActive(true);
}

void DGFirework::MoveComplete() {
  moveObj->SetActive(false);
  bombObj->Get<Animation>()->Restart();
  bombObj->SetActive(true);
}

void DGFirework::BombOver() { ContinueRestartAnimation ? DoAnimation() : Hide(); }

void DGFirework::Hide() { _this->SetActive(false); }

void UpGradeSuccess::InitPrefab(Ref<Node> group) {
  _this = group;
  nextlevel = group->OnClick("nextlevel", {this, &UpGradeSuccess::ClickNext});
  for (std::size_t i = 0; const char* name : {"BlueFire", "RedFire", "SmallFire"}) {
    fireworks_[i++].InitPrefab(group->Child(name));
  }
}

Routine UpGradeSuccess::Celebrate() {
  ISUping = true;
  SoundManager::inst().PlaySound("com", "UserUp");
  for (DGFirework& firework : fireworks_) firework.Hide();
  nextlevel->SetActive(false);
  _this->SetActive(true);

  co_await Seconds(1);
  for (DGFirework& firework : fireworks_) {
    firework.DoAnimation();
    // ClickNext of an earlier celebration may have cleared this, so it has to be set again for the
    // fireworks to loop.
    firework.ContinueRestartAnimation = true;
  }

  co_await Seconds(3);
  nextlevel->SetActive(true);
}

void UpGradeSuccess::ClickNext() {
  // Cleared before the callback, because UpGrade's RefreshProcess, which that callback runs,
  // returns early while it is set.
  ISUping = false;
  for (DGFirework& firework : fireworks_) firework.ContinueRestartAnimation = false;
  UpCpmplete();
}

}  // namespace tumblo
