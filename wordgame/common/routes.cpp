/*
 * Moves the player between the home screen and a level. StartLevel goes straight to GoGame when
 * the level's config is loaded, and otherwise fetches it first. GoGame then waits for
 * DoubleManager's answer before it swaps the screens.
 */
#include "wordgame/common/routes.h"

#include "wordgame/home/home.h"
#include "wordgame/home/navigation.h"
#include "wordgame/offers/double_manager.h"
#include "wordgame/play/main_game.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/win/win_show.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

bool loadingLevel = false;

void GoGame(int level, Ref<Screen> from, Action starting) {
  const auto config = WordZone::MapConfigs.find(level);
  // Also reached after a fetch that did not bring the level.
  if (config == WordZone::MapConfigs.end()) return CurrencyTip::GetInstance()->SetTip("More levels are on their way!");
  const auto go = [=](bool canGo) {
    if (!canGo) return;
    starting();
    ShowScreen<MainGame>()->InitMap(WordZone::MapConfigs.at(level));
    LeaveHome();
    HideScreen<WinShow>();
    // The two calls above may already have hidden this screen, if it was one of theirs.
    if (from->IsShowing()) from->Show(false);
  };
  DoubleManager::BeforeGameCheckNeedSeeAds(config->second, {from, go});
}

}  // namespace

void StartLevel(int level, Ref<Screen> from, Action starting) {
  if (WordZone::MapConfigs.contains(level)) return GoGame(level, from, starting);
  // One flag serves all levels, so while a fetch runs, a request for any level that is not loaded
  // is dropped.
  if (std::exchange(loadingLevel, true)) return;
  const auto fetched = [=] {
    loadingLevel = false;
    // The player may have tired of waiting, and gone elsewhere.
    if (from && from->IsShowing()) GoGame(level, from, starting);
  };
  // Has no owner, so that the flag is cleared even if the screen has gone; otherwise no later
  // fetch could start.
  WordZone::LoadLevelConfig(WordZone::GetLevelLoadStartAndEnd(level - 1), {kNoOwner, fetched});
}

void ReturnHome() {
  ShowScreen<Home>();
  const Ref<Navigation> bar = ShowScreen<Navigation>();
  // It shares its layer with the pop-ups, and one of them may be open.
  bar->getThis()->MoveToBack();
  bar->ChangeNavigation(Navigation::NavigationState::HOME);
}

void ShowAgain(std::initializer_list<const char*> screens) {
  for (const char* name : screens) {
    if (const Ref<Screen> screen = UIService::Instance().Get<Screen>(name)) screen->Show(true);
  }
}

void LeaveHome() {
  HideScreen<Navigation>();
  HideScreen<Home>();
}

}  // namespace tumblo
