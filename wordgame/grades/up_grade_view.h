// The list of all grades, three to a row, with a bubble that comments on the one that is tapped.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "protocol/grades.h"

namespace tumblo {

// One cell. A grade that the player has not reached shows only its outline.
class GradeViewItem : public Component {
 public:
  Callback<Ref<Node>, int, const OneGradeData&> ClickItem;

  void SetData(const OneGradeData& oneData, int column);

 private:
  void OnAwake() override;
  void ClickThis();

  OneGradeData data;
  int itemIndex = 0;
};

class UpGradeView : public Tracked {
 public:
  void Init(Ref<Node> group);
  void Show(std::vector<OneGradeData> grades);
  void Hide() { group_->SetActive(false); }
  // Every frame.
  void DescribeTimeDown();

 private:
  static constexpr int mItemCountPerRow = 3;
  static constexpr float DESCRIBE_TIME = 3;

  void OnGetItemByIndex(Node& row, int index);
  void ShowGradeDecribe(Ref<Node> cell, int column, const OneGradeData& grade);
  void CloseDescribe() { GradeDescribe->SetActive(false); }
  void ClickClose();

  Ref<Node> group_;
  Ref<Node> GradeDescribe;
  std::vector<OneGradeData> mItemDataList;
  float nowDescrible_left = 0;
};

}  // namespace tumblo
