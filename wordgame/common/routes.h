// The ways that many screens share: into a level, and to and from the home screen.
#pragma once

#include "framework/screens/ui_service.h"

namespace tumblo {

// Starts a normal level in place of the screen `from`. The level is fetched first if it has to be, and may ask for a
// video; `starting` runs once nothing is in the way any more.
void StartLevel(int level, Ref<Screen> from, Action starting = {});

// Shows the home screen with the tab bar on its tab.
void ReturnHome();
// Hides those two, for a screen that takes their place.
void LeaveHome();
// Brings screens back by their names, in that order, as they were left.
void ShowAgain(std::initializer_list<const char*> screens);

}  // namespace tumblo
