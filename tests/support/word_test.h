// The word game, with an eye on its requests.
#pragma once

#include "server/core/game_content.h"
#include "tests/support/online_test.h"
#include "tests/support/stand_ins.h"
#include "wordgame/offers/reward_video.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/word_zone.h"

namespace tumblo {

class WordTest : public AppTest {
 protected:
  WordTest() : AppTest({.game = GameKind::Words}) {}

  // Runs to the home screen of a player who has passed that many levels, with videos loaded and no check-in due.
  void EnterAfter(int levels_passed) {
    app.Server().EditContent([=](server::GameContent& content) {
      content.word_game.levels_passed_at_start = levels_passed;
      content.word_progress.check_in_rewards.clear();
    });
    Play("until Home/GoGame");
    ASSERT_TRUE(RunUntil(HasRewardVideo));
  }

  static int Held(GameCurrencyType type) { return PlayerInfoManager::Instance().GetGameCurrency(type); }

  template <class Body>
  Body LastBody(const std::string& path) {
    const std::vector<std::string> bodies = traffic.Bodies(path);
    return FromJson<Body>(bodies.at(bodies.size() - 1)).value();
  }

  Traffic traffic{app.Server()};
};

}  // namespace tumblo
