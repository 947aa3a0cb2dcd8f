// Watching a rewarded video, which is the same for every offer of the word game.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tumblo {

bool HasRewardVideo();
// False when there is none to show. `watched` runs only for a video that was seen to its end, which is then reported.
bool ShowRewardVideo(Action watched);
// Sends the event of a watched video at once. When the server has it, the video counts for the daily tasks.
void AdsReport(const char* eventType, const std::string& adsId);

}  // namespace tumblo
