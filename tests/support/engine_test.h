// A fixture with the real engine, an empty scene and a fresh data folder, on simulated time.
#pragma once

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "tests/support/log_watch.h"
#include "tests/support/temporary_folder.h"

namespace tumblo {

class EngineTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }
  void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / Time::kFixedStep))); }

  // Makes the objects of a template's content, and returns the first.
  static Ref<Node> Make(const std::string& objects) {
    return Template::Parse("<template>" + objects + "</template>", "test").Instantiate();
  }

  LogWatch log;
  TemporaryFolder folder;
  Engine engine{{.display = {.headless = true}, .data_folder = folder.Path(), .seed = 1, .simulated = true}};
};

}  // namespace tumblo
