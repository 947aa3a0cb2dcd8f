// The prop bubble: it offers the server's props one at a time, and counts down the one that is running.
#pragma once

#include <string>
#include <string_view>

#include "balldrop/board/server_queue.h"
#include "balldrop/themes/value_save_on_theme_change.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/motion/animation.h"
#include "engine/motion/routine.h"
#include "engine/ui/button.h"

namespace tumblo {

class FloatRewardCtrl : public Component {
 public:
  Callback<const std::string&> ClickThis;

  // Appends the props. A bubble that has run dry shows the first at once, as it does with `nowShow`.
  void SetBaseConfigData(const TumbloBaseData& baseData, bool nowShow);
  // Takes up where the last scene's bubble left off.
  void OnThemeChangeShow(bool showNormal);
  // Announces a prop that the player has taken, and starts it two seconds later.
  void GetFloatReward(std::string_view rewardType, Action RewardStart);
  void ReplaceSkin();

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ShowRewardType();
  void ShowFloatReward(std::string_view type);
  void SetRewardShow(std::string_view type, BubbleState state);
  void ShowBubble();
  void ClickBtn();
  // The bubble has one course at a time: a new one ends whatever the last was waiting for.
  void Follow(Routine course);
  Routine RunProp();
  Routine GoAway();
  void StartLeaving();
  void Gone();

  Ref<Node> normalTotal;
  Ref<Animation> totalShowAnimation;
  Ref<Text> time_left_;
  Ref<Image> icon_;
  Ref<Button> thisBtn;
  Ref<Node> particleObj;
  Ref<Node> getRewardBigIconObj;

  ServerQueue<int> queue_;
  Ref<RunningRoutine> course_;
  bool starved_ = false;
  std::string NOW_REWARD_TYPE;
  bool enable = false;  // the countdown runs
  float nowLeftTime = 0;
  int nowTimeTextShow = -1;
};

}  // namespace tumblo
