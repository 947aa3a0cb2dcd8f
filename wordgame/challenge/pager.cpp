/*
 * Compares each scroll position with the last resting one to find the direction, then slides the
 * content to the neighbouring page. The view stays disabled from the swipe until a short rest
 * after arrival, so scroll reports from the slide itself start no second turn.
 */
#include "wordgame/challenge/pager.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kRestSeconds = 0.2f;
// Of the whole range. Less than this is rounding.
constexpr float kLeastSwipe = 0.001f;

}  // namespace

void Pager::Bind(Ref<ScrollView> view, std::vector<float> places, int page) {
  view_ = view;
  places_ = std::move(places);
  page_ = page;
  oldPos = places_[page] / places_.back();
  view_->SetNormalizedPosition({oldPos, 1});
  view_->scrolled.Add({this, &Pager::OnScrollDrag});
}

void Pager::OnScrollDrag(Vec2 pos) {
  if (!view_->IsEnabled() || std::abs(pos.x - oldPos) < kLeastSwipe) return;
  // A swipe past either end keeps the page, and the slide brings the content back.
  page_ = std::clamp(page_ + (pos.x < oldPos ? -1 : 1), 0, static_cast<int>(places_.size()) - 1);
  TakeSwipes(false);
  turning(page_);
  Tween::MoveAnchored(view_->Content(), {places_[page_], 0}, kTurnSeconds).OnComplete({this, &Pager::Arrive});
}

void Pager::Arrive() {
  oldPos = view_->NormalizedPosition().x;
  arrived(page_);
  GameUtil::Delay(kRestSeconds, {this, [this] { TakeSwipes(true); }});
}

}  // namespace tumblo
