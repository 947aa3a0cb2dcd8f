/*
 * Plays through the level data, the rewards and the dictionary as a client sees them. Levels
 * fetches what the server offers, Claims asks for a reward, and Define looks up a word with a key.
 * The reward checks depend on their order, because each accepted claim or level report changes
 * what the server allows next.
 */
#include <gmock/gmock.h>

#include "protocol/dictionary.h"
#include "tests/support/server_test.h"

namespace tumblo::server {
namespace {

class LevelsTest : public ServerTest {
 protected:
  std::vector<MapConfig> Levels(int first, int last) {
    return Post<LevelsData>("/level/levelsData", LevelBody{.startLevel = first, .endLevel = last}).data->questionDatas;
  }
  // The tokens are the caller's own figure, so a test can ask for more than the reward lists.
  bool Claims(const MapReward& reward, std::int64_t tokens) {
    const RewardAction action{.uid = caller.uid, .type = reward.type, .name = reward.name, .tokenIncome = tokens};
    return Post("/reward/add", AddActionBody{.action = action}).code == 0;
  }
  httplib::Result Define(const std::string& word, const std::string& key) {
    return client->Get("/v4/word.json/" + word + "/definitions?api_key=" + key);
  }
};

TEST_F(LevelsTest, ThePacksCoverEveryLevelAndHaveTheirPictures) {
  // Bounds outside the range are cut to the levels that exist, so this asks for all of them.
  const std::vector<MapConfig> levels = Levels(-5, std::numeric_limits<int>::max());
  ASSERT_GE(levels.size(), 300u);
  EXPECT_EQ(levels.front().answers, "CAT-0C0-0T0");

  int next = 1;
  // The start data is kept in a variable of the loop, since series refers into it.
  for (const BaseData start = StartData(); const ThemeSeries& series : start.categories->easy) {
    for (const SingleTheme& pack : series.sub_categories) {
      // Compares with the expected start and sets the next one in a single step: a pack that ends
      // at 20 must be followed by one that starts at 21.
      EXPECT_EQ(pack.start_level, std::exchange(next, pack.end_level + 1));
      for (const std::string& url : {pack.bgurl.Str(), pack.theme_url.Str(), series.theme_icon.Str()}) {
        // The client already knows the host, so the base address is cut off to leave the path.
        EXPECT_EQ(client->Get(url.substr(server->Settings().base_url.size()))->status, 200) << url;
      }
    }
  }
  EXPECT_EQ(next - 1, std::ssize(levels));
}

TEST_F(LevelsTest, EachRewardIsClaimedOnceWhenDueAndForWhatItIsWorth) {
  const MapReward level = Levels(1, 1).at(0).reward;
  EXPECT_FALSE(Claims(level, 1'000'000));
  // A level may bring 10 more than its listed income, but not a million. The refused claim before
  // did not use the reward up.
  EXPECT_TRUE(Claims(level, level.income.number + 10));
  EXPECT_FALSE(Claims(level, level.income.number));

  const SingleTheme second = StartData().categories->easy.at(0).sub_categories.at(1);
  EXPECT_FALSE(Claims(second.reward, second.reward.income.number));
  // The second pack's reward falls due once the level just before its start has been reported.
  Post<LevelReportBackData>("/level/report", LevelReportBody{.level = second.start_level - 1});
  EXPECT_TRUE(Claims(second.reward, second.reward.income.number));
  EXPECT_FALSE(Claims(second.reward, second.reward.income.number));

  const MapReward video = *Post<AdsVideoRewardData>("/reward/watchVideoReward").data->reward;
  // Unlike a level, a video allows no surplus: even one token more is refused.
  EXPECT_FALSE(Claims(video, video.income.number + 1));
  EXPECT_TRUE(Claims(video, video.income.number));
  EXPECT_FALSE(Claims(video, video.income.number));
  EXPECT_FALSE(Claims({.type = "invented"}, 1));
}

TEST_F(LevelsTest, TheDictionaryKnowsInflectedFormsAndWantsItsKey) {
  const std::string key = server->Settings().dictionary_key;
  // Each is an inflected form, two of them irregular, and must lead to the meaning of its base
  // word.
  for (const auto& [word, meaning] : {std::pair{"cats", "feline"}, {"ran", "move fast"}, {"geese", "web-footed"}}) {
    const auto definitions = FromJson<std::vector<OneWordnikData>>(Define(word, key)->body).value();
    EXPECT_THAT(definitions.at(0).text.Str(), testing::HasSubstr(meaning));
  }
  // An unknown word is no error, just an empty list, while a wrong key is refused even for a
  // common word.
  EXPECT_EQ(Define("zzz", key)->body, "[]");
  EXPECT_EQ(Define("cat", "guess")->status, 401);
}

}  // namespace
}  // namespace tumblo::server
