#include "platform/desktop/sample_video.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace tumblo {
namespace {

constexpr float kThanksSeconds = 0.7f;

}  // namespace

void SampleVideo::Play(std::string_view network, Callback<bool> ended) {
  ended_ = std::move(ended);
  watched_ = false;
  const Ref<Node> panel = overlay_.Open("sample_video", {this, &SampleVideo::Close});
  panel->OnClick("close", {this, &SampleVideo::Close});
  panel->Child<Text>("network")->SetText(fmt::format("Standing in for a video from {}", network));
  StartRoutine(panel, Run(panel));
}

Routine SampleVideo::Run(Ref<Node> panel) {
  const Ref<Image> progress = panel->Child<Image>("progress");
  const Ref<Text> countdown = panel->Child<Text>("countdown");
  for (float played = 0; played < kSeconds; played += Time::Delta()) {
    progress->SetFillAmount(played / kSeconds);
    countdown->SetText(fmt::format("Reward in {}", std::ceil(kSeconds - played)));
    co_await NextFrame();
  }
  watched_ = true;
  progress->SetFillAmount(1);
  panel->Child("playing")->SetActive(false);
  panel->Child("earned")->SetActive(true);
  // The game runs on behind the panel, so the panel leaves by itself and only then pays.
  co_await Seconds(kThanksSeconds);
  Close();
}

void SampleVideo::Close() {
  overlay_.Close();
  std::exchange(ended_, {})(watched_);
}

}  // namespace tumblo
