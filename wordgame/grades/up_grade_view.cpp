/*
 * Shows the grades as a list of rows and explains a tapped one in a bubble. Show stores the grades
 * and sets the row count; the list view then has OnGetItemByIndex fill a row's cells and point
 * their taps at ShowGradeDecribe. One bubble serves all cells, and it goes away after three
 * seconds, on scrolling, or when the list is shown anew.
 */
#include "wordgame/grades/up_grade_view.h"

#include <array>
#include <cctype>

#include "engine/core/clock.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "framework/pictures/photo_load.h"
#include "online/events/log_event_manager.h"
#include "wordgame/grades/grade_look.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

// By column: the bubble's tail, and its place below the cell, moved inwards to stay on the screen.
struct BubbleSide {
  const char* tail;
  Vec2 offset;
};
// Indexed by column, so it needs one entry for each of the mItemCountPerRow cells; at() would
// throw on a missing one.
constexpr std::array<BubbleSide, 3> kBubbleSides = {
    {{"left", {90, -200}}, {"middle", {0, -200}}, {"right", {-90, -200}}}};

int PlayerGrade() { return PlayerInfoManager::Instance().GetPlayer().identity.OrDefault().level; }

std::string Comment(const OneGradeData& grade) {
  if (PlayerGrade() < grade.level) return "Sorry, you are not on the title, continue the game to get the title";
  std::string name = GradeName(grade);
  // The unsigned char parameter matters: tolower is undefined for most negative values, which a
  // plain char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return fmt::format("Congratulations on completing the title of {0}, continue to get more titles", name);
}

}  // namespace

TEMPLATE_COMPONENT(GradeViewItem);

void GradeViewItem::OnAwake() { Object().Get<Button>()->clicked.Add({this, &GradeViewItem::ClickThis}); }

void GradeViewItem::SetData(const OneGradeData& oneData, int column) {
  data = oneData;
  itemIndex = column;
  Object().Child<Text>("name")->SetText(GradeName(data));
  Object().Child("userin")->SetActive(data.level == PlayerGrade());
  const Ref<PhotoLoad> icon = Object().Child<PhotoLoad>("icon");
  icon->SetPhoto(GradeIcon(data), true, false);
  icon->SetPhotoColor(PlayerGrade() >= data.level);
}

void GradeViewItem::ClickThis() {
  LogEventManager::Instance().UIActionEvent(LogEventType::GenderView_Click_SeeOneGender, std::to_string(data.level));
  ClickItem(Object(), itemIndex, data);
}

void UpGradeView::Init(Ref<Node> group) {
  group_ = group;
  GradeDescribe = group->Child("GradeDescribe");
  group->OnClick("closeview", {this, &UpGradeView::ClickClose});
  const Ref<ListView> list = group->Child<ListView>("GradeView");
  list->Init("ItemGrid", {this, &UpGradeView::OnGetItemByIndex});
  // The bubble is placed where the cell was at the tap and does not move with the rows, so
  // scrolling closes it.
  list->scrolled.Add({this, [this](Vec2) { CloseDescribe(); }});
}

void UpGradeView::Show(std::vector<OneGradeData> grades) {
  mItemDataList = std::move(grades);
  CloseDescribe();
  group_->SetActive(true);
  const int count = static_cast<int>(mItemDataList.size());
  // Rounds up to whole rows: 7 grades give (7 + 2) / 3 = 3 rows, and none give 0.
  group_->Child<ListView>("GradeView")->SetCount((count + mItemCountPerRow - 1) / mItemCountPerRow);
}

void UpGradeView::OnGetItemByIndex(Node& row, int index) {
  for (int column = 0; column < mItemCountPerRow; ++column) {
    const int grade = index * mItemCountPerRow + column;
    const Ref<Node> cell = row.ChildAt(column);
    // With 7 grades, row 2 covers positions 6 to 8; only 6 exists, so its other two cells are
    // hidden.
    cell->SetActive(grade < std::ssize(mItemDataList));
    if (!cell->IsActive()) continue;
    const Ref<GradeViewItem> item = cell->Get<GradeViewItem>();
    item->SetData(mItemDataList[grade], column);
    // Assigned, not added, so filling the same cell again leaves a single callback.
    item->ClickItem = {this, &UpGradeView::ShowGradeDecribe};
  }
}

void UpGradeView::ShowGradeDecribe(Ref<Node> cell, int column, const OneGradeData& grade) {
  nowDescrible_left = DESCRIBE_TIME;
  const BubbleSide& side = kBubbleSides.at(column);
  // Comparing addresses works because both references are to elements of kBubbleSides.
  for (const BubbleSide& other : kBubbleSides) GradeDescribe->Child(other.tail)->SetActive(&other == &side);
  GradeDescribe->Child<Text>("destext")->SetText(Comment(grade));
  GradeDescribe->SetCanvasPosition(cell->CanvasPosition() + side.offset);
  GradeDescribe->SetActive(true);
}

void UpGradeView::DescribeTimeDown() {
  if (!GradeDescribe->IsActive()) return;
  nowDescrible_left -= Time::Delta();
  if (nowDescrible_left <= 0) CloseDescribe();
}

void UpGradeView::ClickClose() {
  LogEventManager::Instance().UIActionEvent(LogEventType::GenderView_Click_CloseAllGenders);
  Hide();
}

}  // namespace tumblo
