// Watching a rewarded video, which is the same for every offer of the word game.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tumblo {

bool HasRewardVideo();

// When a watched video is reported. An offer that pays for the video claims its reward before it reports it.
enum class VideoReport { AfterWatched, BeforeWatched };

// False when there is none to show. `watched` runs only for a video that was seen to its end, which is reported
// after it, or before it when asked.
bool ShowRewardVideo(Action watched, VideoReport report = VideoReport::AfterWatched);
// Sends the event of a watched video at once. When the server has it, the video counts for the daily tasks.
void AdsReport(const char* eventType, const std::string& adsId);

}  // namespace tumblo
