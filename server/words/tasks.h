// What other features tell the tasks.
#pragma once

#include <string_view>

namespace tumblo::server {

class Call;

void CountLevelForTasks(Call& call);
// The app reports a video that it has shown as an event; any other event counts for nothing.
void CountEventForTasks(Call& call, std::string_view event_type);

}  // namespace tumblo::server
