/*
 * Connects a pager to the "HowView" scroll view and answers its two signals. At the start of a
 * turn the marker moves to the new page, and on arrival the contents of the other pages go off.
 * Swipes come on when the "bg" animation completes and go off when the screen hides.
 */
#include "wordgame/challenge/how_challenge.h"

#include <fmt/format.h>

#include <array>

#include "engine/motion/animation.h"

namespace tumblo {
namespace {

constexpr std::array pagePosXs{0.f, -1070.f, -2140.f, -3200.f};
constexpr int kPages = pagePosXs.size();
constexpr int kEveryPage = -1;

}  // namespace

void HowChallenge::OnCreate() {
  layer = Layer::ChessPopLayer;
  Child<Animation>("bg")->completed.Add({this, [this] { pager_.TakeSwipes(true); }});
  OnClick("bg/Close", [] { HideScreen<HowChallenge>(); });
  pager_.Bind(Child<ScrollView>("HowView"), {pagePosXs.begin(), pagePosXs.end()}, 0);
  pager_.turning = {this, [this](int page) {
                      // Must come before the slide, because both the old page and the new one are
                      // in view while it runs.
                      SetAllStates(kEveryPage);
                      SetPage(page);
                    }};
  pager_.arrived = {this, &HowChallenge::SetAllStates};
  SetAllStates(0);
  SetPage(0);
}

void HowChallenge::OnShow(bool shown) {
  if (!shown) pager_.TakeSwipes(false);
}

void HowChallenge::SetPage(int page) {
  for (int k = 0; k < kPages; ++k) Child(fmt::format("Buttom/true{}", k + 1))->SetActive(k == page);
}

void HowChallenge::SetAllStates(int page) {
  const Ref<Node> viewContent = Child("HowView/Content");
  for (int k = 0; k < kPages; ++k) viewContent->ChildAt(k)->Child("All")->SetActive(page == kEveryPage || k == page);
}

}  // namespace tumblo
