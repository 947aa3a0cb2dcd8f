// What a player does with the sample video and the test store. Each fails the test when that is not on the screen,
// and returns once the game has heard the SDK's answer.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "platform/desktop/desktop_platform.h"

namespace tumblo {
namespace stand_in_detail {

constexpr int kFramesToAppear = 20;
constexpr int kFramesToAnswer = 5;

inline void RunFrames(Engine& engine, int count) {
  for (int i = 0; i < count; ++i) engine.Frame();
}

inline void Press(Engine& engine, std::string_view path) {
  RunFrames(engine, kFramesToAppear);
  const Ref<Node> button = Scene::Search(path);
  ASSERT_TRUE(button) << path << " is not on the screen";
  Input::PressPointer(button->CanvasBounds().Centre());
  engine.Frame();
  Input::ReleasePointer(button->CanvasBounds().Centre());
  RunFrames(engine, kFramesToAnswer);
  EXPECT_FALSE(button) << path << " did not take the tap";
}

}  // namespace stand_in_detail

inline void WatchVideo(Engine& engine) {
  const SampleVideo& video = DesktopPlatform::Instance().video;
  ASSERT_TRUE(video.IsPlaying()) << "no video is playing";
  while (video.IsPlaying() && !engine.HasQuit()) engine.Frame();
  stand_in_detail::RunFrames(engine, stand_in_detail::kFramesToAnswer);
}

inline void CloseVideoEarly(Engine& engine) { stand_in_detail::Press(engine, "SampleVideo/close"); }
inline void ConfirmPurchase(Engine& engine) { stand_in_detail::Press(engine, "PurchaseSheet/buy"); }
inline void CancelPurchase(Engine& engine) { stand_in_detail::Press(engine, "PurchaseSheet/cancel"); }

}  // namespace tumblo
