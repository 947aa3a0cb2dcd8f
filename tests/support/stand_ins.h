// What a player does with the sample video and the test store. Each fails the test when that is not on the screen,
// and returns once the game has heard the SDK's answer. `app` is the Application, or a bare Engine.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "platform/desktop/desktop_platform.h"

namespace tumblo {
namespace stand_in_detail {

constexpr int kFramesToAppear = 20;
constexpr int kFramesToAnswer = 5;

void RunFrames(auto& app, int count) {
  for (int i = 0; i < count; ++i) app.Frame();
}

void Press(auto& app, std::string_view path) {
  RunFrames(app, kFramesToAppear);
  const Ref<Node> button = Scene::Search(path);
  ASSERT_TRUE(button) << path << " is not on the screen";
  Input::PressPointer(button->CanvasBounds().Centre());
  app.Frame();
  Input::ReleasePointer(button->CanvasBounds().Centre());
  RunFrames(app, kFramesToAnswer);
  EXPECT_FALSE(button) << path << " did not take the tap";
}

}  // namespace stand_in_detail

void WatchVideo(auto& app) {
  const SampleVideo& video = DesktopPlatform::Instance().video;
  ASSERT_TRUE(video.IsPlaying()) << "no video is playing";
  while (video.IsPlaying() && !app.HasQuit()) app.Frame();
  stand_in_detail::RunFrames(app, stand_in_detail::kFramesToAnswer);
}

void CloseVideoEarly(auto& app) { stand_in_detail::Press(app, "SampleVideo/close"); }
void ConfirmPurchase(auto& app) { stand_in_detail::Press(app, "PurchaseSheet/buy"); }
void CancelPurchase(auto& app) { stand_in_detail::Press(app, "PurchaseSheet/cancel"); }

}  // namespace tumblo
