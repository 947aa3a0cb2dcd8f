// A player who taps, drags, goes back, looks away and comes back, all at random, but never quits.
#pragma once

#include "engine/core/random.h"
#include "engine/ui/input_field.h"
#include "tests/support/app_test.h"

namespace tumblo {

class Monkey {
 public:
  // The choices come from one seeded stream, so a seed repeats them as long as the app behaves the
  // same. The run must outlive the monkey.
  Monkey(AppRun& run, std::uint64_t seed) : run_(run), random_(seed) {}

  void Act() {
    const int dice = random_.Range(0, 100);
    // Checked before the dice are used, so no random tap can agree to quit.
    if (IsAskedToQuit()) {
      Decline();
    } else if (dice < 78) {
      TapSomething();
    } else if (dice < 92) {
      // Values in braces are worked out from left to right, which keeps the random draws in a
      // fixed order.
      run_.driver.Drag({Anywhere(), Anywhere(), Anywhere()});
    } else if (dice < 95) {
      run_.driver.Back();
    } else if (InputField::Focused()) {
      run_.driver.Type("ada@test.com");
    } else {
      // Reached by 95 to 99 when no field has the focus. Only 99 brings the long absence.
      run_.Play(fmt::format("focus off\nwait 0.1\nskip {}\nfocus on", dice == 99 ? 50'000 : random_.Range(1, 600)));
    }
    run_.driver.Wait(random_.Range(0, 10) == 0 ? 3 : random_.Range(0.0f, 0.6f));
  }

 private:
  static std::vector<Ref<Node>> Tappable() {
    std::vector<Ref<Node>> nodes = VisibleObjects(Scene::Canvas());
    std::erase_if(nodes, [](Ref<Node> node) { return !IsTappable(*node); });
    return nodes;
  }

  static bool IsAskedToQuit() {
    return std::ranges::any_of(VisibleObjects(Scene::Canvas()),
                               [](Ref<Node> node) { return ShownText(*node).ends_with("want to log out?"); });
  }

  void Decline() {
    for (const Ref<Node>& node : Tappable()) {
      if (node->Name().ends_with("cancel")) return run_.driver.Tap(node);
    }
    // With no cancel button to be tapped yet, any tappable object will do.
    TapSomething();
  }

  void TapSomething() {
    const std::vector<Ref<Node>> nodes = Tappable();
    // A drag of a single point is a tap at the object's centre.
    if (!nodes.empty()) run_.driver.Drag({CentreOf(*nodes[random_.Range(0, static_cast<int>(nodes.size()))])});
  }

  Vec2 Anywhere() { return {random_.Range(-550.0f, 550.0f), random_.Range(-990.0f, 990.0f)}; }

  AppRun& run_;
  RandomStream random_;
};

}  // namespace tumblo
